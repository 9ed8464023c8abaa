/*
 * Runs the popups that sell hammers and time skips for crystals, and the one that sends a player
 * short of crystals to the bank. In the two that sell, OnInit sets up the fixed texts and the
 * button, Setup stores the chosen goods and shows their price, and a press of the button pays
 * through TryPay before anything is given. The third has no goods to show and does without Setup.
 */
#include "game/ui/meta/bank/PurchasePopups.h"

#include "game/data/Commands.h"
#include "game/economy/skip/TimeSkipperService.h"
#include "game/economy/skip/TimeSkipperSystems.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/ui/meta/bank/BankAccess.h"
#include "game/ui/meta/bank/BankCards.h"
#include "game/ui/meta/bank/BankScreen.h"
#include "game/ui/meta/bank/TimeSkipperScreen.h"

namespace Quillmere {
namespace {

enum class Currency { Crystals, Hammers };

// The popups of hammers and of missing crystals share a template, which has a picture and a button for each.
void ShowCurrency(const Panel& popup, Currency currency, std::string_view headerKey) {
    // Each element is switched on or off outright, so the outcome does not depend on how the
    // template was left.
    for (const char* element : {"IconCrystals", "ButtonCrystals"})
        popup.Bind<GameObjectBind>(element).SetActive(currency == Currency::Crystals);
    for (const char* element : {"IconHammers", "ButtonHammers"})
        popup.Bind<GameObjectBind>(element).SetActive(currency == Currency::Hammers);
    popup.Bind<LocalisedLabelBind>("Header").SetLocalisation(headerKey);
    popup.Bind<LocalisedLabelBind>("ButtonCrystalsText").SetLocalisation("UI.Bank.DirectButton");
}

// On false a caller must grant nothing; both return at once and leave their popup open.
bool TryPay(int crystals, std::string_view place) {
    return Data::Meta().Crystals.TrySpendCrystals(crystals, place, BankOpenReason::NotEnoughCrystals);
}

} // namespace

void BuyHammersPopup::OnInit() {
    ShowCurrency(Panel(), Currency::Hammers, "UI.Popup.Title.BuyHammers");
    BindButton("ButtonHammers", "BuyHammers_Buy", &BuyHammersPopup::OnBuyClick);
    HideWhenBankOpens(*this);
}

void BuyHammersPopup::Setup(const BankHammersData& data) {
    _data = &data;
    Localise("CountText", data.HammersLocaleKey);
    Bind<LabelBind>("HeaderText").SetText(std::to_string(data.HammersAmount));
    // The colour reflects the balance at this moment, but it is the spending on the press that
    // decides.
    Bind<LabelBind>("PriceText").SetText(CrystalPriceText(data.CrystalsCost));
    Bind<ImageBind>("HammerIcon").SetSprite(BankIcon(data.Icon));
    StartShowAnimation();
}

void BuyHammersPopup::OnBuyClick() {
    if (!TryPay(_data->CrystalsCost, _data->AnalyticsPlace))
        return;
    Service::UiManager().Hide(PopupName());
    // The hammers are given only after the payment went through, and are booked under the same
    // analytics place as the spending.
    SoftChangeCommand(_data->HammersAmount, _data->AnalyticsPlace, CurrencyActionType::Increase).Execute();
}

void BuyTimeSkipperPopup::OnInit() {
    Localise("Header", "UI.TimerSkipper.Header");
    Localise("DescriptionText", "UI.TimerSkipper.Description1");
    Localise("PriceDescriptionText", "UI.TimerSkipper.Description2");
    BindButton("BuyButton", "TimeSkipper_BuyButton", &BuyTimeSkipperPopup::OnBuyClick);
    HideWhenBankOpens(*this);
}

void BuyTimeSkipperPopup::Setup(const BankTimeSkipper& data) {
    _data = &data;
    Bind<ImageBind>("Icon").SetSprite(BankIcon(data.Icon));
    Bind<LabelBind>("Price").SetText(CrystalPriceText(data.TimeSkipperPrice));
    // The income is worked out when the popup is set up, so it can differ from the figure on a
    // card that was filled in earlier.
    Bind<LabelBind>("RewardText").SetText("<sprite=4> " + IncomeOf(data).ToString());
    Bind<LabelBind>("TimeHeader").SetText(Service::TimeSkipperService().GetPopupLocale(data.TimeSkipperActivationTime));
    StartShowAnimation();
}

void BuyTimeSkipperPopup::OnBuyClick() {
    const int minutes = _data->TimeSkipperActivationTime;
    // The analytics place names the skip in seconds, so 30 minutes give timeskip_1800, while the
    // time stored below stays in minutes.
    if (!TryPay(_data->TimeSkipperPrice, fmt::format("timeskip_{0}", minutes * std::int64_t{60})))
        return;
    // Only one skip can be stored as pending, and an earlier one has been paid for too.
    ActivatePendingTimeSkip();
    // Stored before the skip's screen opens, so that the paid skip is already pending by then.
    Data::Meta().TimeSkipperTimeToActivate.Set(minutes);
    Service::UiManager().Hide(PopupName());
    Service::UiManager().Show<TimeSkipperScreen>(Panels::TimeSkipperScreen)->Setup(*_data);
}

void NotEnoughCrystalsPopup::OnInit() {
    ShowCurrency(Panel(), Currency::Crystals, "UI.Popup.Title.NotEnoughGems");
    Localise("TextCrystals", "UI.PopUp.Description.NotEnoughGems");
    BindButton("ButtonCrystals", "NotEnoughCrystal_Bank", &NotEnoughCrystalsPopup::OnBankClick);
    // Started here because this popup has no Setup in which to do it.
    StartShowAnimation();
}

void NotEnoughCrystalsPopup::OnBankClick() {
    // Does nothing while the bank is still locked, but the click is sent and the popup closes all
    // the same.
    BankScreen::Show(BankShelfType::Crystals, _bankOpenReason);
    Service::AnalyticsService().SendClick(AnalyticsUiConstants::NotEnoughCrystalsPopup,
                                          AnalyticsUiConstants::BankNotEnoughCrystals);
    // This popup does not use HideWhenBankOpens, so it has to close itself.
    Service::UiManager().Hide(PopupName());
}

} // namespace Quillmere
