/*
 * Gives tests a battle with the developer tools attached and helpers that work the menu through
 * simulated input. A caption leads to its label, from there up to the enclosing DDMControl and
 * down to the widget wanted, which Tap scrolls into view and presses. StartAttached or Attach
 * comes first, then Open; the helpers that look something up in the menu throw when it is not
 * open.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/devtools/DebugService.h"
#include "game/devtools/cheats/CheatsSystem.h"
#include "game/devtools/menu/DDMMain.h"
#include "game/services/Timer.h"
#include "support/CombatTest.h"

namespace Quillmere {

// For scenarios with the developer tools attached. Controls are named by their captions, and worked with the pointer.
class DeveloperMenuTest : public Testing::CombatTest {
protected:
    static constexpr std::string_view TwoStages = R"({
        "biome": "Meadow",
        "legend": {"H": {"object": "House", "fixedChest": "house_chest"},
                   "G": {"object": "Gates", "fixedChest": "gates_first"}},
        "map": ["+ + + G + + +",
                ". . . . . s .",
                "+ + + G + + +",
                ". . . . s . .",
                "+ + . . . . .",
                "H + . . . . .",
                ". . . . . . .",
                "+ + . . . . .",
                "T + . . . . ."]})";
    // Cells are {row, column}, with row 0 as the last line of the map. The gates are on rows 6 and
    // 8, so NearEnemy stands before the first of them and FarEnemy between the two.
    static constexpr Vector2Int Tent{0, 0}, House{3, 0}, NearEnemy{5, 4}, FarEnemy{7, 5};

    void StartAttached() {
        SetLevel(TwoStages, "Level_2");
        StartBattle(TwoStages);
        Attach();
    }
    // For the current scene only.
    void Attach() {
        Service::Register<DebugService>();
        _cheats = std::make_unique<CheatsSystem>();
        _cheats->Init(BattleWorld());
        // The listener reaches the system through the fixture, so after another Attach it runs the
        // new one and holds no pointer to the old.
        Service::Timer().AddUpdateListener({BattleWorld(), [this] { _cheats->Run(BattleWorld()); }});
    }

    static DDMMain* Menu() { return Scene::Current().Find<DDMMain>(); }
    void TapCorner(int times) {
        for (int i = 0; i < times; ++i)
            Game().Tap(Screen::Size() - 3.0f);
    }
    void Open(std::string_view page = {}) {
        TapCorner(3);
        if (!page.empty())
            Click(fmt::format("> {}", page));
    }
    void Back() { Tap(*Page().FindDescendant("BackButton")); }
    void Close() { Tap(*Page().FindDescendant("CloseButton")); }

    // Null when no active label of the menu has that text.
    static Label* Text(std::string_view text) {
        const std::vector<Label*> labels = MenuObject().GetComponentsInChildren<Label>();
        // Searching from the back makes the last match win when several labels share a text.
        const auto found = std::find_if(labels.rbegin(), labels.rend(), [&](Label* it) { return it->Text() == text; });
        return found != labels.rend() ? *found : nullptr;
    }
    // The caption must belong to a DDMControl that contains a Widget. If there are several, the
    // first one is returned.
    template <class Widget>
    static Widget& Of(std::string_view caption) {
        return *Need(Text(caption), caption)
                    .Object()
                    .GetComponentInParent<DDMControl>()
                    ->Object()
                    .template GetComponentInChildren<Widget>();
    }

    void Click(std::string_view caption) { Tap(Of<Button>(caption).Object()); }
    void Flip(std::string_view caption) { Tap(Of<Toggle>(caption).Object()); }
    void Type(std::string_view caption, std::string_view text) {
        InputField& field = Of<InputField>(caption);
        Tap(field.Object());
        // Emptied after the tap has given it the focus, so that the typed text replaces the old
        // instead of joining it.
        field.SetText("");
        Input::PushText(text);
        Game().Frames(2);
    }
    void Submit(std::string_view caption, std::string_view text) {
        Type(caption, text);
        Click(caption);
    }
    void Choose(std::string_view caption, std::string_view option) {
        Tap(Of<Dropdown>(caption).Object());
        Tap(Need(Text(option), option).Object());
    }

    // Scrolls to it first.
    void Tap(const GameObject& object) {
        const auto middle = [](const GameObject& of) { return Ui::ScreenRect(of).value().Center(); };
        Ui::ForceLayout();
        if (auto* list = object.GetComponentInParent<ScrollView>()) {
            // Screen pixels become canvas units: with a canvas half as wide as the screen, an
            // object 200 pixels below the middle of the list needs 100 more of offset. The clamp
            // keeps objects near either end from scrolling past it.
            const float below = (middle(list->Object()).y - middle(object).y) * Canvas::Size().x / Screen::Size().x;
            list->SetOffset(std::clamp(list->Offset() + below, 0.0f, list->Range()));
            Game().Frames(1);
        }
        // The position is measured again here because scrolling has moved the object.
        Game().Tap(Drive::Session::Flip(middle(object)));
        Game().Frames(2);
    }

private:
    // Ends the test with the name of what was sought instead of following a null pointer.
    template <class T>
    static T& Need(T* found, std::string_view name) {
        if (!found)
            throw std::runtime_error(fmt::format("\"{}\" is not shown", name));
        return *found;
    }
    static GameObject& MenuObject() { return Need(Menu(), "The menu").Object(); }
    static GameObject& Page() { return MenuObject().GetComponentInChildren<DDMPage>()->Object(); }

    std::unique_ptr<CheatsSystem> _cheats;
};

} // namespace Quillmere
