/*
 * Fills the root page: the links to the other pages, then the rows for level, time, language and
 * resets, and the version labels at the bottom. Actions that need a fresh scene mark a restart on
 * DDMMain, which acts on it when the menu closes. Only going to a level closes the menu by itself.
 */
#include "engine/core/Text.h"
#include "engine/storage/Storage.h"
#include "game/devtools/DeveloperConsole.h"
#include "game/devtools/cheats/CheatComponents.h"
#include "game/devtools/pages/PageTools.h"
#include "game/devtools/pages/Pages.h"
#include "game/level/LevelService.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/ReturnPopups.h"
#include "publisher/Sdk.h"

namespace Quillmere {
namespace {

using enum InputField::ContentType;
using Publisher::Language;
using Publisher::Sdk;

constexpr float MaxTimeScale = 100;

void GotoLevel(DDMMain& menu, int level) {
    Storage::Current().DeleteSave();
    const int levelsCount = Data::Configs().LevelConfig->GetLevelsCount();
    Data::Meta().CurrentLevelIndx.Set(Service::LevelService().GetLevelIndex(level, levelsCount));
    Data::Meta().CurrentLevel.Set(level);
    // The mark has to be set before the menu closes, because CloseMenu reads it and then destroys
    // the menu.
    menu.SetRestart(true);
    menu.CloseMenu();
}

// Called on every edit, so text that is no number or lies outside 0 to 100 leaves the last scale
// in force: "2.5" is taken, "250" is not. NaN fails the comparisons too.
void SetTimeScale(const std::string& text) {
    if (const auto scale = ParseNumber<float>(text); scale && *scale >= 0 && *scale <= MaxTimeScale) {
        Time::SetScale(*scale);
        Request(IncreaseBuildingProduceSpeedCheatComponent{*scale});
    }
}

void SetupLanguageDropdown(const DDMContext& context) {
    using enum Language;
    // The order matters: the dropdown reports an index, which is used to look up the language in
    // this same list.
    const std::vector<std::pair<std::string, Language>> languages = {
        {"Default", Sdk::Current().getConfig().OverrideLanguage},
        {"English", English},
        {"Russian", Russian},
        {"German", German},
        {"French", French},
        {"Spanish", Spanish},
        {"Italian", Italian},
        {"Portuguese", Portuguese},
        {"Japanese", Japanese},
        {"Chinese", ChineseSimplified},
        {"Korean", Korean},
        {"Ukrainian", Ukrainian},
    };
    DDMControl::Options names;
    std::optional<int> current;
    for (const auto& [name, language] : languages) {
        // The first match wins. If the configured override is the current language, "Default" is
        // chosen at 0 even though the language has its own entry further down; otherwise German,
        // for example, gives 3. With no match the dropdown falls back to 0.
        if (!current && language == Sdk::Current().getCurrentLanguage())
            current = static_cast<int>(names.size());
        names.push_back(name);
    }
    // The list is copied into the callback, which runs long after this local one is gone.
    DDMDropdown::Create(context, "Language", names, current.value_or(0), [context, languages](int index) {
        Sdk::Current().changeLanguage(languages[index].second);
        context.Main.SetRestart(true);
    });
}

void ShowReturnPopup() {
    if (const auto popup = Service::UiManager().Show<ReturnPopup>(Panels::ReturnScreen))
        popup->Setup(1e9, 1'000'000'000);
}

// Clears both the preferences and the save, then raises DisableSave. It marks no restart, unlike
// the reset of the level progress below.
void ResetProgress() {
    Storage::Current().Prefs().DeleteAll();
    Storage::Current().DeleteSave();
    Data::Debug().DisableSave = true;
}

std::string PremiumMark() {
    return Sdk::Current().isPremium() ? "p" : "";
}

// A segment of 0 is left out: runtime version "1.2" stays "1.2", while segment 3 on a premium
// build gives "1.2.3p".
std::string GetAppVersion() {
    const int segment = Sdk::Current().getConfigSegment();
    return Sdk::Current().getRuntimeVersion() + (segment != 0 ? fmt::format(".{}", segment) : "") + PremiumMark();
}

std::string GetBuildVersion() {
    return "Version : " + GetAppVersion();
}

} // namespace

void MainMenuContent(const DDMContext& context) {
    CheatsSubmenu::Create(context);
    SpawnSubmenu::Create(context);
    BafferSubmenu::Create(context);
    OffersSubmenu::Create(context);
    PerformanceSubmenu::Create(context);
    CardsSubmenu::Create(context);

    // The field starts with the current level, so confirming it untouched starts that level
    // afresh.
    DDMInputButton::Create(context, "Goto level: ", "Ok", IntegerNumber,
                           std::to_string(Data::Meta().CurrentLevel.Value()),
                           OnInteger([context](int level) { GotoLevel(context.Main, level); }, 1));
    DDMInput::Create(context, "Timescale", DecimalNumber, fmt::format("{}", Time::Scale()), SetTimeScale);
    SetupLanguageDropdown(context);
    AddSwitch(context, "Fps On/Off", Data::Settings().FpsCounterEnabled);

    DDMButton::Create(context, "Return x2 popup", ShowReturnPopup);
    DDMButton::Create(context, "Console", DeveloperConsole::Show);
    DDMButton::Create(context, "Reset Progress", ResetProgress);
    // Deletes only the save; the preferences stay, which ResetProgress would clear as well.
    DDMButton::Create(context, "Reset level progress", [context] {
        Storage::Current().DeleteSave();
        context.Main.SetRestart(true);
    });

    DDMLabel::Create(context, GetBuildVersion() + PremiumMark());
    DDMLabel::Create(context, "LevelName: " + Data::Battle().LoadedLevelName);
}

} // namespace Quillmere
