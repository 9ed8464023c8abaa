/*
 * Declares the menu's pages as types without state: each has a caption for the button that leads
 * to it, a title for the page itself and a static function that fills it. The base Submenu takes
 * the page as its template argument and reads these three by name, so a page needs no virtual
 * methods and no object. A parent page calls Create on the child, and the child's content function
 * is handed to the main menu when the button's action runs.
 */
#pragma once

#include "game/devtools/menu/DDMMain.h"

// The pages of the developer menu. A page shows the values that it found when it was built.
namespace Quillmere {

void MainMenuContent(const DDMContext& context);

// `Create` adds to the calling page the button that opens this one.
template <class Page>
struct Submenu {
    // The action keeps a reference to the main menu, not the context, so that menu must still
    // exist when the button is pressed. Page may be incomplete where it names its base, because
    // this body is compiled only once it is used.
    static void Create(const DDMContext& context) {
        DDMSubmenu::Create(context, Page::Caption,
                           [&menu = context.Main] { menu.CreatePage(Page::Title, Page::GenerateContent, false); });
    }

private:
    // With a private constructor and Page as the friend, a struct that derives from another page's
    // Submenu by mistake cannot be constructed.
    Submenu() = default;
    friend Page;
};

struct CheatsSubmenu : Submenu<CheatsSubmenu> {
    static constexpr std::string_view Caption = "Cheats", Title = Caption;
    static void GenerateContent(const DDMContext& context);
};

struct SpawnSubmenu : Submenu<SpawnSubmenu> {
    static constexpr std::string_view Caption = "Spawn", Title = Caption;
    static void GenerateContent(const DDMContext& context);
};

struct BafferSubmenu : Submenu<BafferSubmenu> {
    static constexpr std::string_view Caption = "Baffer", Title = Caption;
    static void GenerateContent(const DDMContext& context);
};

struct OffersSubmenu : Submenu<OffersSubmenu> {
    static constexpr std::string_view Caption = "Offers", Title = Caption;
    static void GenerateContent(const DDMContext& context);
};

struct PerformanceSubmenu : Submenu<PerformanceSubmenu> {
    static constexpr std::string_view Caption = "Performance", Title = Caption;
    static void GenerateContent(const DDMContext& context);
};

struct CardsSubmenu : Submenu<CardsSubmenu> {
    static constexpr std::string_view Caption = "Cards", Title = Caption;
    static void GenerateContent(const DDMContext& context);
};

// No page leads to the last two.

struct CameraDragSubmenu : Submenu<CameraDragSubmenu> {
    static constexpr std::string_view Caption = "Camera", Title = Caption;
    static void GenerateContent(const DDMContext&) {}
};

struct EmptySubmenu : Submenu<EmptySubmenu> {
    // Here the two texts differ: the button reads "Test submenu", the page it opens "HUD".
    static constexpr std::string_view Caption = "Test submenu", Title = "HUD";
    static void GenerateContent(const DDMContext& context) {
        DDMButton::Create(context, "Do nothing", [] { Log::Info("nothing"); });
    }
};

} // namespace Quillmere
