/*
 * Puts the main screen together from subpanels, which then run themselves, and keeps only the
 * warriors counter up to date itself. The handles stored during OnInit serve the getters that
 * other code uses to find counters, the buy button and the tutorial box, so those getters need an
 * initialised screen.
 */
#include "game/ui/hud/MainScreen.h"

#include "engine/scene/GameObject.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Data.h"
#include "game/field/units/UnitService.h"
#include "game/sdk/AnalyticsNames.h"
#include "game/services/Timer.h"
#include "game/ui/framework/Panels.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/DoubleIncome.h"
#include "game/ui/hud/MainScreenTabs.h"
#include "game/ui/hud/ResourcesTopPanel.h"
#include "game/ui/hud/WarriorButtonSubpanel.h"
#include "game/ui/meta/offers/OffersPanel.h"

namespace Quillmere {

Handle<MainScreen> MainScreen::Shown() {
    return Service::UiManager().TryGet<MainScreen>(Panels::MainScreen);
}

void MainScreen::OnInit() {
    // Kept for LibraryTutorialBox; the other two tabs are not needed again here.
    _libraryButton = AddSubpanel<MainScreenLibraryButton>("UpgradeBuildingsButton");
    AddSubpanel<MainScreenBankButton>("BankButton");
    AddSubpanel<MainScreenFortuneWheelButton>("FortuneWheelButton");
    // Written once, so a level change shows only after the screen is initialised anew.
    Localise("CurrentLevelText", "UI.Main.LevelSign", Data::Meta().CurrentLevel.Value());
    _warriorsCountText = Bind("WarriorsCounterText");
    _warriorButton = AddSubpanel<WarriorButtonSubpanel>("BuyWarriorButton");
    _resourcesTopPanel = AddSubpanel<ResourcesTopPanel>("TopPanel", AnalyticsUiConstants::MainScreen);
    AddSubpanel<OffersPanel>("OffersPanel")->Setup();
    AddSubpanel<DoubleIncomeButtonSubpanel>("DoubleIncomeButton");
    // Both numbers are asked for on each update, so neither a new warrior nor a changed limit has
    // to notify the screen.
    Service::Timer().AddUpdateListener({this, &MainScreen::UpdateWarriorsCounter});
}

GameObject& MainScreen::LibraryTutorialBox() const {
    return _libraryButton->TutorialBox();
}

int MainScreen::CurrentWarriorsCount() const {
    return Service::UnitService().GetCurrentWarriorCount();
}

int MainScreen::MaxWarriorsCount() const {
    return RemoteConfigWrapper::MaxUnits();
}

void MainScreen::UpdateWarriorsCounter() const {
    _warriorsCountText.SetText(fmt::format("{}/{}", CurrentWarriorsCount(), MaxWarriorsCount()));
}

} // namespace Quillmere
