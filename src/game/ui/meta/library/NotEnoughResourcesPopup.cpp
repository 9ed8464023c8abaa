/*
 * Works out what a card's next level still lacks, prices it in crystals and, when paid, fills the
 * stock up to the need. The popup stores the full needs and derives the shortfall from the
 * player's current stock on every call, so price, plates and purchase all rest on the same
 * calculation. Two free functions serve the popups that raise cards: they open this popup, or play
 * a short notice when the bank is not enabled.
 */
#include "game/ui/meta/library/NotEnoughResourcesPopup.h"

#include "game/config/BankConfig.h"
#include "game/config/IconConfigs.h"
#include "game/ui/meta/bank/BankAccess.h"
#include "game/ui/meta/cards/CardProgress.h"
#include "game/ui/meta/cards/CardViews.h"

namespace Quillmere {

void NotEnoughResourcesPopupPlateItem::Setup(std::string_view iconId, std::string_view amount,
                                             std::string_view descriptionKey) const {
    Bind<ImageBind>("Icon").SetSprite(Data::Configs().BankConfig->IconsConfig.GetBankIconWithId(iconId));
    Bind<LabelBind>("TextCount").SetText(fmt::format("+{}", amount));
    Localise("TextDescription", descriptionKey);
}

// Missing things fill the places from the left without gaps. If only 3 copies are missing, they
// take Reward_1, and the other places and both pluses go off. If hammers are missing too, they
// take Reward_1, the copies Reward_2, and Plus_1 comes on.
void NotEnoughResourcesPopupRewardsPlate::Setup(LargeNumber missingHammers, int missingCards) {
    constexpr int RewardsCount = 3;
    int shown = 0;
    const auto nextItem = [&] {
        return AddSubpanel<NotEnoughResourcesPopupPlateItem>(fmt::format("Reward_{}", ++shown));
    };
    if (missingHammers > LargeNumber())
        nextItem()->Setup("not_enough_hammer", missingHammers.ToString(), "UI.Popup.Description.Hammers");
    if (missingCards > 0)
        nextItem()->Setup("not_enough_card", fmt::to_string(missingCards), "UI.Popup.Description.Cards");

    for (int place = 1; place <= RewardsCount; ++place) {
        Bind<GameObjectBind>(fmt::format("Reward_{}", place)).SetActive(place <= shown);
        if (place > 1)
            Bind<GameObjectBind>(fmt::format("Plus_{}", place - 1)).SetActive(place <= shown);
    }
}

void NotEnoughResourcesPopup::OnInit() {
    Localise("HeaderText", "UI.Popup.Title.NotEnoughResources");
    Localise("DescriptionText", "UI.Popup.Description.NotEnoughResources");
    BindButton("ClaimButton", "NotEnoughResources_Bank", &NotEnoughResourcesPopup::OnBuy);
    HideWhenBankOpens(*this);
}

void NotEnoughResourcesPopup::OnDeInit() {
    // Sent however the popup ends, after a purchase or without one, so that the popups which show
    // a price can refresh it.
    Service::GlobalEvent().Dispatch(NotEnoughResourcesPopupClosed{});
}

// Both needs are the full cost of the next level, not the shortfall: with a need of 10 copies and
// 7 in stock, pass 10.
void NotEnoughResourcesPopup::Setup(std::string_view cardId, int cardsNeed, LargeNumber hammersNeed) {
    _card = &RequireCard(cardId);
    _cardsNeed = cardsNeed;
    _hammersNeed = hammersNeed;
    AddSubpanel<NotEnoughResourcesPopupRewardsPlate>("RewardsPlate")->Setup(MissingHammers(), MissingCards());
    const int price = GetCrystalsNeed();
    ShowPrice(Bind("TextCrystalsWhite"), Bind("TextCrystalsRed"), fmt::format("<sprite=2>{}", price),
              Data::Meta().Crystals.HasEnoughCrystals(price));
}

LargeNumber NotEnoughResourcesPopup::MissingHammers() const {
    // Clamped at zero, so a stock of 14 against a need of 10 counts as nothing missing rather than
    // as minus 4.
    return std::max(_hammersNeed - Data::Meta().HammersCount.Value(), LargeNumber());
}

int NotEnoughResourcesPopup::MissingCards() const {
    return std::max(_cardsNeed - Data::Meta().Cards.GetCardsCount(_card->Id), 0);
}

int NotEnoughResourcesPopup::GetCrystalsNeed() const {
    const double forHammers = Saturate(MissingHammers().Value() * Data::Configs().BankConfig->Data.HammerCrystalPrice);
    const double forCards = NotEnoughCards() ? Saturate(GetCardCrystalPrice() * static_cast<float>(MissingCards())) : 0;
    // At a hammer price of 0.5 and a card price of 10, 30 missing hammers and 4 missing copies
    // cost 15 + 40 = 55 crystals. A very cheap shortfall, or none at all, still costs 1.
    return std::max(Saturate(forHammers + forCards), 1);
}

float NotEnoughResourcesPopup::GetCardCrystalPrice() const {
    const BankConfigData& bank = Data::Configs().BankConfig->Data;
    switch (_card->RarityType) {
    case RarityType::Common:
        return bank.CardCrystalPriceCommon;
    case RarityType::Rare:
        return bank.CardCrystalPriceRare;
    case RarityType::Epic:
        return bank.CardCrystalPriceEpic;
    case RarityType::Mythic:
        return bank.CardCrystalPriceMythic;
    }
    Log::Error("Unsupported card rarity");
    return 0;
}

BankOpenReason NotEnoughResourcesPopup::GetBankOpenReason() const {
    if (NotEnoughHammers())
        return NotEnoughCards() ? BankOpenReason::NotEnoughCardsAndHammers : BankOpenReason::NotEnoughHammers;
    // With neither cards nor hammers missing, the reason falls back to crystals.
    return NotEnoughCards() ? BankOpenReason::NotEnoughCards : BankOpenReason::NotEnoughCrystals;
}

void NotEnoughResourcesPopup::OnBuy() {
    Meta& meta = Data::Meta();
    // A failed payment grants nothing and leaves the popup open.
    if (!meta.Crystals.TrySpendCrystals(GetCrystalsNeed(), _card->Id, GetBankOpenReason()))
        return;
    // Hammers are set to the need while copies are added by the shortfall, and both end exactly at
    // the need: 7 of 10 copies get 3 more.
    if (NotEnoughHammers())
        meta.HammersCount.Set(_hammersNeed);
    if (NotEnoughCards())
        meta.Cards.AddCards(_card->Id, MissingCards());
    Close();
}

void PrepareShortageNotice(const Panel& popup) {
    const auto notice = popup.Bind<LocalisedLabelBind>("Animator");
    notice.SetLocalisation("UI.Popup.Title.NotEnoughResources");
    notice.SetActive(false);
}

void ReportShortage(const Panel& popup, const CardProgress& progress) {
    if (IsBankEnabled()) {
        Service::UiManager()
            .Show<NotEnoughResourcesPopup>(Panels::NotEnoughResourcesPopup)
            ->Setup(progress.Card.Id, progress.CostCards, progress.CostHammers);
        return;
    }
    const auto notice = popup.Bind<GameObjectBind>("Animator");
    // The notice plays on being switched on, so it is switched off first; otherwise a second press
    // while it is still on would not restart it.
    notice.SetActive(false);
    notice.SetActive(true);
}

} // namespace Quillmere
