/*
 * Takes a price for an offer, either a watched ad or an amount of a currency, and tells the owner
 * through one callback how it went. Setup stores that callback and registers UpdateLook with the
 * timer, so the look follows the balance or the supply of ads without any change event. A click
 * asks about the price afresh, as the look dates from the last update.
 */
#include "game/ui/hud/PriceButtons.h"

#include "game/data/BankOpenReason.h"
#include "game/data/Commands.h"
#include "game/data/Data.h"
#include "game/sdk/LumoraService.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/services/GlobalEvents.h"
#include "game/services/Timer.h"

namespace Quillmere {

void PriceButton::OnInit() {
    _button = BindButton("ButtonObj", _buttonId, &PriceButton::OnClick);
    _disabledObject = Bind("DisabledObject");
    _enabledText = Bind("EnabledText");
    _disabledText = Bind("DisabledText");
}

void PriceButton::Offer(std::string_view textEnabled, std::string_view textDisabled, Delegate<bool> finishedCallback) {
    _finishedCallback = std::move(finishedCallback);
    SetEnabledText(textEnabled);
    SetDisabledText(textDisabled);
    Service::Timer().AddUpdateListener({this, &PriceButton::UpdateLook});
}

void PriceButton::ShowPayable(bool payable) const {
    _button.SetInteractable(payable);
    _disabledObject.SetActive(!payable);
}

void AdsPriceButton::Setup(std::string_view placement, std::string_view textEnabled, std::string_view textDisabled,
                           Delegate<bool> adsFinishedCallback) {
    _placement = placement;
    // _enabled stays false until UpdateLook first runs, so a click before that does nothing.
    Offer(textEnabled, textDisabled, std::move(adsFinishedCallback));
    Service::AnalyticsService().SendRewardedOffer(placement);
}

void AdsPriceButton::UpdateLook() {
    _enabled = Service::LumoraService().CanShowRewarded(_placement);
    ShowPayable(_enabled);
}

void AdsPriceButton::OnClick() {
    // An ad that is not shown never reports its end, and would leave the button waiting for ever.
    if (!_enabled || _adIsRunning || !Service::LumoraService().CanShowRewarded(_placement))
        return;
    // Set before the call, since an end reported from within ShowRewarded would otherwise be
    // overwritten and leave the button locked.
    _adIsRunning = true;
    Service::LumoraService().ShowRewarded(_placement, {this, &AdsPriceButton::OnAdsFinished});
}

void AdsPriceButton::OnAdsFinished(bool rewarded) {
    // Cleared before the callback, so that the owner finds the button ready for another try, also
    // after an ad that was cut short.
    _adIsRunning = false;
    _finishedCallback(rewarded);
}

void CurrencyPriceButton::Setup(int price, std::string_view analyticsPlace, std::string_view textEnabled,
                                std::string_view textDisabled, Delegate<bool> purchaseFinishedCallback) {
    _price = price;
    _analyticsPlace = analyticsPlace;
    Offer(textEnabled, textDisabled, std::move(purchaseFinishedCallback));
    UpdateLook();
}

void CurrencyPriceButton::OnClick() {
    // A refused payment is not reported: for a currency the callback only ever gets true.
    if (TryPay())
        _finishedCallback(true);
}

void CrystalsPriceButton::UpdateLook() {
    ShowPayable(true);
    _enabledText.SetColor(IsPayable() ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1});
}

bool CrystalsPriceButton::IsPayable() const {
    return Data::Meta().Crystals.HasEnoughCrystals(_price);
}

bool CrystalsPriceButton::TryPay() {
    return Data::Meta().Crystals.TrySpendCrystals(_price, _analyticsPlace, BankOpenReason::NotEnoughCrystals);
}

bool HammersPriceButton::IsPayable() const {
    return Data::Meta().HammersCount.Value() >= LargeNumber(_price);
}

bool HammersPriceButton::TryPay() {
    if (!IsPayable())
        return false;
    SoftChangeCommand payment(_price, _analyticsPlace, CurrencyActionType::Decrease);
    payment.Execute();
    return payment.Result();
}

bool SoftPriceButton::IsPayable() const {
    return Data::Battle().Empty.MoneyCount.Value() >= LargeNumber(_price);
}

bool SoftPriceButton::TryPay() {
    // The look can be older than the last spending, so the amount is checked again. With 50 gold a
    // price of 20 leaves 30, while a price of 60 changes nothing and returns false.
    if (!IsPayable())
        return false;
    Observable<LargeNumber>& gold = Data::Battle().Empty.MoneyCount;
    gold.Set(gold.Value() - _price);
    return true;
}

} // namespace Quillmere
