/*
 * Fills the tiles of the bank and answers the taps on them. BankCard shows one of the looks in its
 * template, puts the matching appearance on it and returns that, and the caller then gives the
 * appearance its goods through Setup. A tap runs from the card's button to the appearance kept in
 * _cardAppearance. The appearances here keep a pointer to their config entry, which OnClick
 * dereferences, so Setup must come before a tap and the entry must outlive the card.
 */
#include "game/ui/meta/bank/BankCards.h"

#include "game/data/Data.h"
#include "game/economy/income/BuildingIncomeService.h"
#include "game/economy/offers/PurchaseRewardLogic.h"
#include "game/economy/skip/TimeSkipperService.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/meta/bank/BankChestCards.h"
#include "game/ui/meta/bank/PurchasePopups.h"
#include "publisher/Sdk.h"

namespace Quillmere {

const SpriteLink& BankIcon(std::string_view iconId) {
    return Data::Configs().BankConfig->IconsConfig.GetBankIconWithId(iconId);
}

// The skip's time is in minutes but the service is asked in seconds: 30 becomes 30 * 60 = 1800.
// The 64-bit factor widens the product before it can overflow an int.
LargeNumber IncomeOf(const BankTimeSkipper& skip) {
    return Service::BuildingIncomeService().GetBuildingsIncome(skip.TimeSkipperActivationTime * std::int64_t{60});
}

// The colour is picked when the text is built, so it stays as it was until a caller builds the
// text again.
std::string CrystalPriceText(int price) {
    const char* colour = Data::Meta().Crystals.HasEnoughCrystals(price) ? "<color=white>" : "<color=red>";
    return fmt::format("<sprite=2>{0} {1}", colour, price);
}

void BankCardCrystals::Setup(const BankCrystalsInappData& data) {
    _data = &data;
    Localise("HeaderText", data.Title);
    Bind<LabelBind>("CountText").SetText(std::to_string(data.CrystalsCount));
    Bind<LabelBind>("PriceText").SetText(Publisher::Sdk::Current().getPriceText(data.ProductId));
    Bind<ImageBind>("Icon").SetSprite(BankIcon(data.Icon));
}

void BankCardCrystals::OnClick() {
    PurchaseRewardLogic::RequestPurchase(_data->ProductId);
}

void BankHammersCard::Setup(const BankHammersData& data) {
    _data = &data;
    Localise("CountText", data.HammersLocaleKey);
    Bind<LabelBind>("HeaderText").SetText(std::to_string(data.HammersAmount));
    Bind<LabelBind>("PriceText").SetText(fmt::format("<sprite=2>{0}", data.CrystalsCost));
    Bind<ImageBind>("Icon").SetSprite(BankIcon(data.Icon));
}

void BankHammersCard::OnClick() {
    Service::UiManager().Show<BuyHammersPopup>(Panels::BuyHammersPopup)->Setup(*_data);
}

void BankTimeSkipperCard::Setup(const BankTimeSkipper& data) {
    _data = &data;
    Bind<LabelBind>("HeaderText").SetText("+<sprite=4>" + IncomeOf(data).ToString());
    Bind<LabelBind>("PriceText").SetText(fmt::format("<sprite=2>{0}", data.TimeSkipperPrice));
    Bind<LabelBind>("CountText").SetText(Service::TimeSkipperService().GetPopupLocale(data.TimeSkipperActivationTime));
    Bind<ImageBind>("Icon").SetSprite(BankIcon(data.Icon));
}

void BankTimeSkipperCard::OnClick() {
    Service::UiManager().Show<BuyTimeSkipperPopup>(Panels::TimeSkipperPopup)->Setup(*_data);
}

void BankCard::OnInit() {
    // The appearance is looked up at the tap, not here, because a look is only chosen once the
    // card exists.
    BindButton("Button", "BankButton", [this] { _cardAppearance->OnClick(); });
}

template <class Appearance>
Appearance& BankCard::ShowState(std::string_view state) {
    // Compares by content, as state is a string_view. The name must be one of these five, or all
    // the looks are switched off.
    for (const char* root : {"ChestState", "ChestFreeState", "HammersState", "CrystalsState", "TimeSkipperState"})
        Bind<GameObjectBind>(root).SetActive(root == state);
    const Handle<Appearance> appearance = AddSubpanel<Appearance>(state);
    _cardAppearance = appearance;
    return *appearance;
}

BankCardCrystals& BankCard::SetupCrystals() {
    return ShowState<BankCardCrystals>("CrystalsState");
}

BankChestCardBase& BankCard::SetupChest(BankChestType type) {
    // Both looks share one root and differ in the class put on it. A free chest would become a
    // premium card here, so the caller has to send it to SetupFreeChestCard.
    if (type == BankChestType::Unavailable)
        return ShowState<LockedChestCard>("ChestState");
    return ShowState<PremiumChestCard>("ChestState");
}

FreeChestCard& BankCard::SetupFreeChestCard() {
    return ShowState<FreeChestCard>("ChestFreeState");
}

BankHammersCard& BankCard::SetupHammers() {
    return ShowState<BankHammersCard>("HammersState");
}

BankTimeSkipperCard& BankCard::SetupTimeSkipper() {
    return ShowState<BankTimeSkipperCard>("TimeSkipperState");
}

} // namespace Quillmere
