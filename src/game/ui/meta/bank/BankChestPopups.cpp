/*
 * Shows what a rolled chest holds and grants it once its price is settled. OnInit binds the
 * buttons before a chest is known; Setup then stores the chest, fills in the common parts and
 * calls the subclass's SetupButtons. The free popup takes a waiting chest or an ad as its price
 * and the premium one takes crystals, and both end in ApplyChestReward. The popup is hidden when a
 * chest screen is shown or the bank is asked for.
 */
#include "game/ui/meta/bank/BankChestPopups.h"

#include "game/config/ChestVisualConfig.h"
#include "game/config/GameConfig.h"
#include "game/config/offers/OfferRewards.h"
#include "game/sdk/AnalyticsNames.h"
#include "game/sdk/LumoraService.h"
#include "game/services/Timer.h"
#include "game/ui/hud/PriceButtons.h"
#include "game/ui/meta/bank/BankAccess.h"
#include "game/ui/meta/bank/BankCards.h"
#include "game/ui/meta/chests/ChestRewardAppearance.h"
#include "game/ui/meta/chests/RewardChestScreen.h"

namespace Quillmere {
namespace {

std::string ColourTag(Color colour) {
    // Clamping keeps each channel within two hex digits. Channels of 1, 0.5 and 0 give 255, 128
    // and 0, which is written as FF8000.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>", byte(colour.R), byte(colour.G), byte(colour.B));
}

} // namespace

void BankChestPopupBase::OnInit() {
    HideWhenBankOpens(*this);
    Service::GlobalEvent().AddListener<ChestScreenShown>({this, [this] { Service::UiManager().Hide(PopupName()); }});
}

void BankChestPopupBase::Setup(const BankChest& chest) {
    // Has to come first, as Config() reads the entry through it, both here and in SetupButtons.
    _chest = chest;
    const ChestVisualData& visual = VisualOf(Config());
    Localise("Title", visual.LocalisationKey);
    Localise("Header", HeaderLocale());
    Bind<ImageBind>("Icon").SetSprite(visual.UiSprite);
    AddSubpanel<ChestRewardAppearance>("RewardRoot")->Setup(chest.Reward);
    SetupButtons();
    StartShowAnimation();
}

// Takes no payment itself, so a caller must first lower the count, set the flag or spend the
// crystals.
void BankChestPopupBase::ApplyChestReward(Publisher::SourceType analyticsSourceType) {
    ClaimChestOutsideTheField(_chest.Carrier, Config().ChestId, ItemsSourcesNames::Bank, Config().AnalyticsPlace,
                              analyticsSourceType);
    Service::UiManager().Show<RewardChestScreen>(Panels::RewardScreen)->Setup(_chest.Reward, false, "", false);
}

void BankFreeChestPopup::OnInit() {
    BankChestPopupBase::OnInit();
    BindButton("FreeButton", "FreeChestPopup_Free", &BankFreeChestPopup::OnFreeClick);
    Localise("FreeButtonText", "UI.Bank.FreeButton");
    Localise("DisableButtonText", "UI.Bank.NotReadyButton");
    _nextInText = Bind("NextInText");
    _nextInColor = ColourTag(Data::Configs().GameConfig->NextInColor);
    // Needs the label and the colour set just above.
    OnUpdate();
    Service::Timer().AddUpdateListener({this, &BankFreeChestPopup::OnUpdate});
}

void BankFreeChestPopup::SetupButtons() {
    const bool isFree = Data::Meta().ReadyChestInBank.Value() > 0;
    // A waiting chest goes before an ad, so exactly one of the three buttons is on: with 2 waiting
    // it is the free one, with 0 the ad's, and with 0 and the ad's chest already taken the
    // disabled one.
    const bool isForAd = !isFree && !Data::Meta().BankTimer.RewardShown.Value();
    Bind<GameObjectBind>("FreeButton").SetActive(isFree);
    Bind<GameObjectBind>("ButtonObj").SetActive(isForAd);
    Bind<GameObjectBind>("DisableButton").SetActive(!isFree && !isForAd);
    // The ad button is added when first needed and then kept, so that a second Setup does not add
    // another.
    if (!isForAd || _adsPriceButton)
        return;
    const std::string text = Locale::GetLocalisedString("UI.Popup.OpenNow", "<sprite=8>");
    _adsPriceButton = AddSubpanel<AdsPriceButton>("ButtonObj");
    _adsPriceButton->Setup(LumoraService::FreeChest, text, text, {this, &BankFreeChestPopup::OnAdsFinished});
}

void BankFreeChestPopup::OnUpdate() {
    const FreeChestCountdown now = FreeChestCountdown::Now();
    if (std::exchange(_countdown, now) != now)
        _nextInText.SetText(now.PopupText(_nextInColor));
}

void BankFreeChestPopup::OnFreeClick() {
    PlayerPrefsInt& waiting = Data::Meta().ReadyChestInBank;
    // Lowered before the chest screen comes up, because the free chest's card reads the count to
    // choose its face when that screen is shown.
    waiting.Set(waiting.Value() - 1);
    ApplyChestReward(Publisher::SourceType::Free);
}

void BankFreeChestPopup::OnAdsFinished(bool rewarded) {
    // An ad without a reward leaves the flag as it was and grants nothing.
    if (!rewarded)
        return;
    Data::Meta().BankTimer.RewardShown.Set(true);
    ApplyChestReward(Publisher::SourceType::Ads);
}

void BankPremiumChestPopup::OnInit() {
    BankChestPopupBase::OnInit();
    BindButton("ClaimButton", "ChestPopup_Claim", &BankPremiumChestPopup::OnClaimClick);
}

void BankPremiumChestPopup::SetupButtons() {
    Bind<LabelBind>("ClaimButtonText").SetText(CrystalPriceText(Config().CrystalsCost));
}

void BankPremiumChestPopup::OnClaimClick() {
    if (Data::Meta().Crystals.TrySpendCrystals(Config().CrystalsCost, Config().AnalyticsPlace,
                                               BankOpenReason::NotEnoughCrystals))
        ApplyChestReward(Publisher::SourceType::HardCurrency);
}

} // namespace Quillmere
