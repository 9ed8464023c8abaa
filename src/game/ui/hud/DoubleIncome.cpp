/*
 * Shows the state of the income booster in two places, a button on the main screen and the popup
 * it opens. Neither keeps a state of its own: each asks the booster service again once per
 * interval and redraws from the answers. The popup's ad button extends the booster through the
 * same service, and its result leads back into the same redraw.
 */
#include "game/ui/hud/DoubleIncome.h"

#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Data.h"
#include "game/economy/income/DoubleIncomeService.h"
#include "game/sdk/LumoraService.h"
#include "game/services/Locale.h"
#include "game/services/Timer.h"
#include "game/ui/framework/Binds.h"
#include "game/ui/framework/Panels.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/PriceButtons.h"

namespace Quillmere {
namespace {

// Leftover seconds are dropped: 90 gives 1m and 5400 gives 1h30m. Hours stand alone only for an
// exact multiple of 3600, so 7200 gives 2h.
std::string AddedTimeText(int seconds) {
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 % 60;
    if (hours == 0)
        return fmt::format("{}m", minutes);
    return seconds % 3600 == 0 ? fmt::format("{}h", hours) : fmt::format("{}h{}m", hours, minutes);
}

} // namespace

void DoubleIncomeButtonSubpanel::OnInit() {
    // Returns before the labels are bound and the listener is added, so Refresh never meets
    // unbound fields. The level is read only here; this class does not bring a hidden button back
    // later.
    if (Data::Meta().CurrentLevel.Value() < RemoteConfigWrapper::DoubleIncomeUnlockLevel()) {
        Bind<GameObjectBind>("Button").SetActive(false);
        return;
    }
    BindButton("Button", "DoubleIncomeButton", [] { Service::UiManager().Show(Panels::DoubleIncomePopup); });
    _disabledState = Bind("DisabledState");
    _activeState = Bind("ActiveState");
    _timerText = Bind("TimerText");
    Service::Timer().AddIntervalListener({this, &DoubleIncomeButtonSubpanel::Refresh}, 1);
    // Sets the right state at once instead of leaving it to the first tick.
    Refresh();
}

void DoubleIncomeButtonSubpanel::Refresh() const {
    const DoubleIncomeService& booster = Service::DoubleIncome();
    const bool active = booster.IsDoubleIncomeActive();
    _activeState.SetActive(active);
    _disabledState.SetActive(!active);
    if (active)
        _timerText.SetText("<color=#FFE818>" + booster.GetDoubleIncomeTimeLeftText());
}

void DoubleIncomePopup::OnInit() {
    _descriptionText = Bind("DescriptionText");
    _progressTimeText = Bind("ProgressTimeText");
    _progressFill = Bind("ProgressFill");
    _maxedButtonState = Bind("MaxedButtonState");
    _adsPriceButton = AddSubpanel<AdsPriceButton>("AdsButton");
    // The empty texts are filled in by Refresh, which uses this button and so must come after it
    // is added.
    _adsPriceButton->Setup(LumoraService::RewardedDoubleIncome, "", "", {this, &DoubleIncomePopup::OnAdsFinished});
    Refresh();
    Service::Timer().AddIntervalListener({this, &DoubleIncomePopup::Refresh}, 1);
    Bind<LabelBind>("MultiplierText").SetText(fmt::format("X{}", Service::DoubleIncome().GetDoubleIncomeMultiplier()));
    StartShowAnimation();
}

void DoubleIncomePopup::Refresh() const {
    const DoubleIncomeService& booster = Service::DoubleIncome();
    const bool active = booster.IsDoubleIncomeActive();
    std::string buttonText = "<sprite=8> ";
    if (active) {
        _descriptionText.SetLocalisation("UI.DoubleIncome.Description2", "");
        _progressTimeText.SetText(booster.GetDoubleIncomeTimeLeftText());
        // Measured against the longest time the booster can hold, not against what one ad adds.
        _progressFill.SetFillAmount(Share(booster.GetDoubleIncomeSecondsLeft(), booster.GetLimitSeconds()));
        buttonText += Locale::GetLocalisedString("UI.DoubleIncome.Button.AddTime",
                                                 AddedTimeText(booster.GetIncreaseTimeSeconds()));
    } else {
        _descriptionText.SetLocalisation("UI.DoubleIncome.Description1", RemoteConfigWrapper::DoubleIncomeTime());
        _progressFill.SetFillAmount(0);
        buttonText += Locale::GetLocalisedString("UI.DoubleIncome.Button.FirstWatch");
    }
    _progressTimeText.SetActive(active);

    // An inactive booster never counts as maxed, so the first ad can be offered whatever the
    // service says about increasing.
    const bool maxed = active && !booster.CanIncreaseDoubleIncomeTime();
    _maxedButtonState.SetActive(maxed);
    _adsPriceButton->Object().SetActive(!maxed);
    _adsPriceButton->SetEnabledText(buttonText);
    _adsPriceButton->SetDisabledText(buttonText);
}

void DoubleIncomePopup::OnAdsFinished(bool rewarded) const {
    // An ad that was not rewarded adds no time, but the popup is redrawn either way.
    if (rewarded)
        Service::DoubleIncome().IncreaseDoubleIncomeTime();
    Refresh();
}

} // namespace Quillmere
