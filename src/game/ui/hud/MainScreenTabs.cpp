/*
 * Runs the tabs at the bottom of the main screen. The base class binds the elements and redraws
 * them on timer updates, asking the derived tab whether it is unlocked, whether it deserves a mark
 * and what its label says. A press goes the same way: the base checks the lock, then the tab
 * reports the click and opens its screen.
 */
#include "game/ui/hud/MainScreenTabs.h"

#include "game/config/BuildingConfig.h"
#include "game/config/CardsConfig.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Data.h"
#include "game/economy/wheel/FortuneWheelService.h"
#include "game/sdk/AnalyticsNames.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/services/Timer.h"
#include "game/ui/framework/Panels.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/MainScreen.h"
#include "game/ui/meta/bank/BankAccess.h"
#include "game/ui/meta/bank/BankScreen.h"
#include "game/ui/meta/cards/CardProgress.h"
#include "game/ui/meta/wheel/FortuneWheelScreen.h"

#include <algorithm>

namespace Quillmere {

void MainScreenBottomButton::OnInit() {
    BindButton("Button", _buttonId, [this] {
        // Asked at the moment of the press, so a locked tab does nothing even if its button still
        // receives clicks.
        if (IsButtonEnabled())
            OnButtonPressed();
    });
    _buttonText = Bind("Text");
    // A tab with an empty key writes its own label in UpdateText, as the wheel does.
    if (!_localisationKey.empty())
        _buttonText.SetLocalisation(_localisationKey);
    _lockState = Bind("LockIcon");
    _contentState = Bind("Content");
    _exclamation = Bind("Exclamation");
    _tutorialBox = Element("TutorialBox");
    Refresh();
    Service::Timer().AddUpdateListener({this, [this] {
                                            // Without a battle world the tab keeps the state it
                                            // last showed.
                                            if (Data::Battle().Empty.World)
                                                Refresh();
                                        }});
}

// Runs on each update, so the checks of the derived tabs should stay cheap and free of side
// effects.
void MainScreenBottomButton::Refresh() {
    _exclamation.SetActive(ShouldShowExclamation());
    const bool enabled = IsButtonEnabled();
    _contentState.SetActive(enabled);
    _lockState.SetActive(!enabled);
    UpdateText();
}

// The base keeps only views of both strings, so they must outlive the tab, as literals do. The
// list of buildings is taken once, at construction.
MainScreenLibraryButton::MainScreenLibraryButton()
    : MainScreenBottomButton("MainScreen_Library", "UI.Main.Tab.Library"),
      _buildings(Data::Configs().BuildingConfig->AllBuildings()) {}

void MainScreenLibraryButton::OnButtonPressed() {
    Service::AnalyticsService().SendClick(AnalyticsUiConstants::MainScreen, AnalyticsUiConstants::LibraryEnter);
    Service::UiManager().Show(Panels::UpgradeBuildingsScreen);
}

bool MainScreenLibraryButton::ShouldShowExclamation() const {
    // A locked library shows no mark, and its cards are not even looked at. Ids without a card are
    // passed over, and the first upgradable card settles it.
    return IsButtonEnabled() && std::ranges::any_of(_buildings, [](const std::string& id) {
               const CardInfo* card = Data::Configs().CardsConfig->GetCardInfoById(id);
               return card && CardProgress(*card).IsUpgradable();
           });
}

bool MainScreenLibraryButton::IsButtonEnabled() const {
    return !Data::Battle().UiButtons.LibraryButtonDisabled;
}

void MainScreenBankButton::OnButtonPressed() {
    Service::AnalyticsService().SendClick(AnalyticsUiConstants::MainScreen, AnalyticsUiConstants::BankBottomMenu);
    BankScreen::Show(BankShelfType::Chests, BankOpenReason::BottomMenuButton);
}

bool MainScreenBankButton::ShouldShowExclamation() const {
    // Depends on the count of ready chests alone.
    return Data::Meta().ReadyChestInBank.Value() > 0;
}

bool MainScreenBankButton::IsButtonEnabled() const {
    return IsBankEnabled();
}

void MainScreenFortuneWheelButton::OnButtonPressed() {
    Service::AnalyticsService().SendClick(AnalyticsUiConstants::MainScreen, AnalyticsUiConstants::FortuneWheel);
    Service::UiManager().Show(Panels::FortuneWheelScreen);
}

bool MainScreenFortuneWheelButton::ShouldShowExclamation() const {
    return Service::FortuneWheel().IsFreeSpinAvailable();
}

bool MainScreenFortuneWheelButton::IsButtonEnabled() const {
    // The remote switch and the level must both allow it. The unlock level itself is enough: with
    // 5 configured, level 5 opens the wheel.
    return RemoteConfigWrapper::FortuneWheelEnabled() &&
           Data::Meta().CurrentLevel.Value() >= RemoteConfigWrapper::FortuneWheelUnlockLevel();
}

void MainScreenFortuneWheelButton::UpdateText() {
    // A free spin takes the place of the count. Otherwise 2 spins left out of 5 read as 2/5.
    if (Service::FortuneWheel().IsFreeSpinAvailable())
        _buttonText.SetLocalisation("UI.SpinningWheel.Navbar.Button.FreeSpin");
    else
        _buttonText.SetText(fmt::format("{}/{}", Data::Meta().FortuneWheel.AvailableSpinsCount.Value(),
                                        RemoteConfigWrapper::FortuneWheelSpinTotalAmount()));
}

} // namespace Quillmere
