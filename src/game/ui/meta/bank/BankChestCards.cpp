/*
 * Shows the bank's chests on their cards and hands the rolled chest to a popup at a tap. A premium
 * card keeps one roll and replaces it when a chest screen is shown. The free chest's card owns a
 * state subpanel, chosen by whether a chest is waiting; the state has its own roll and keeps its
 * countdown current through the timer service. A locked card has neither a roll nor a popup.
 */
#include "game/ui/meta/bank/BankChestCards.h"

#include "game/config/ChestVisualConfig.h"
#include "game/data/Data.h"
#include "game/services/GlobalEvents.h"
#include "game/services/Timer.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/meta/bank/BankChestPopups.h"

namespace Quillmere {
namespace {

void ShowChest(const Panel& card, const BankChestsData& chest) {
    const ChestVisualData& visual = VisualOf(chest);
    card.Bind<LocalisedLabelBind>("HeaderText").SetLocalisation(visual.LocalisationKey);
    card.Bind<ImageBind>("Icon").SetSprite(visual.UiSprite);
}

} // namespace

void BankChestCardBase::Setup(const BankChestsData& data) {
    ShowChest(Panel(), data);
    Bind<GameObjectBind>("TextNext").SetActive(false);
    Bind<LabelBind>("PriceText").SetText(DescriptionText(data));
}

void PremiumChestCard::Setup(const BankChestsData& data) {
    BankChestCardBase::Setup(data);
    // The lambda refers to the config entry itself, so the entry must live as long as the
    // listener. An open popup has its own copy of the chest, which a new roll leaves alone.
    const auto roll = [this, &data] { _chest = BankChest::Roll(data); };
    roll();
    Service::GlobalEvent().AddListener<ChestScreenShown>({this, roll});
}

std::string PremiumChestCard::DescriptionText(const BankChestsData& data) const {
    return fmt::format("<sprite=2> {0}", data.CrystalsCost);
}

void PremiumChestCard::OnClick() {
    Service::UiManager().Show<BankPremiumChestPopup>(Panels::ChestPopup)->Setup(_chest);
}

std::string LockedChestCard::DescriptionText(const BankChestsData&) const {
    return Locale::GetLocalisedString("UI.Bank.ChestUnaviableButton");
}

void BaseFreeChestCardState::Setup(const BankChestsData& data) {
    ShowChest(Panel(), data);
    _chest = BankChest::Roll(data);
    _textNext = Bind("TextNext");
    // Comes after the label is bound, as it writes to it, and fills in the text without waiting
    // for the timer. This call and the listener both reach the rewarded state's override.
    OnUpdate();
    Service::Timer().AddUpdateListener({this, &BaseFreeChestCardState::OnUpdate});
}

void BaseFreeChestCardState::OnClick() {
    Service::UiManager().Show<BankFreeChestPopup>(Panels::FreeChestPopup)->Setup(_chest);
}

void BaseFreeChestCardState::OnUpdate() {
    const FreeChestCountdown now = FreeChestCountdown::Now();
    // The optional starts empty and so differs from any countdown, which makes the first update
    // write the text. Later ones write only on a change.
    if (std::exchange(_countdown, now) != now)
        _textNext.SetText(now.CardText());
}

void ChestCardFreeState::OnInit() {
    Localise("PriceText", "UI.Bank.FreeButton");
}

void ChestCardRewardedState::OnClick() {
    // Once the ad's chest has been taken, a tap does nothing until the flag is cleared.
    if (!Data::Meta().BankTimer.RewardShown.Value())
        BaseFreeChestCardState::OnClick();
}

void ChestCardRewardedState::OnUpdate() {
    BaseFreeChestCardState::OnUpdate();
    const bool taken = Data::Meta().BankTimer.RewardShown.Value();
    if (std::exchange(_rewardShown, taken) == taken)
        return;
    if (taken)
        Localise("PriceText", "UI.Bank.Disable");
    else
        Localise("PriceText", "UI.Popup.OpenNow", "<sprite=8>");
}

void FreeChestCard::Setup(const BankChestsData& data) {
    _chestConfigData = &data;
    UpdateState();
    Service::GlobalEvent().AddListener<ChestScreenShown>({this, &FreeChestCard::UpdateState});
    Service::GlobalEvent().AddListener<BankScreenShownEvent>({this, &FreeChestCard::UpdateState});
}

void FreeChestCard::UpdateState() {
    // The old state goes even if the same face is chosen again, since only a new one brings a new
    // roll. Otherwise the card would go on offering a chest that has been granted.
    DeInitSubpanel(_currentState);
    const bool isWaiting = Data::Meta().ReadyChestInBank.Value() > 0;
    Bind<GameObjectBind>("FreeState").SetActive(isWaiting);
    Bind<GameObjectBind>("RewardedState").SetActive(!isWaiting);
    if (isWaiting)
        _currentState = AddSubpanel<ChestCardFreeState>("FreeState");
    else
        _currentState = AddSubpanel<ChestCardRewardedState>("RewardedState");
    _currentState->Setup(*_chestConfigData);
}

} // namespace Quillmere
