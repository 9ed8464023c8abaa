/*
 * Fills the two popups that explain a single reward of an offer, a chest or a card. Each Setup
 * stores the offer's id first, which the base class compares when an offer ends, then fills the
 * template from config and player data, and starts the show animation last. The card's level is
 * read once, so a later change of it does not reach the texts of an open popup.
 */
#include "game/ui/meta/offers/OfferInfoPopups.h"

#include "game/config/ChestVisualConfig.h"
#include "game/config/offers/OfferRewards.h"
#include "game/data/Data.h"
#include "game/economy/chests/ChestService.h"
#include "game/ui/meta/cards/CardProgress.h"
#include "game/ui/meta/cards/CardViews.h"
#include "game/ui/meta/chests/ChestRewardAppearance.h"

namespace Quillmere {

void ChestInfoPopup::Setup(ChestOfferReward& reward, std::string_view offerId) {
    _offerId = offerId;
    const ChestVisualData& visual = Data::Configs().ChestVisualConfig->GetVisualForChest(reward.ChestId);
    Localise("Header", visual.LocalisationKey);
    Bind<ImageBind>("Icon").SetSprite(visual.UiSprite);
    AddSubpanel<ChestRewardAppearance>("RewardRoot")
        ->Setup(Service::ChestService().CreateRewardFromChest(reward.ChestId, reward.ReserveEntity()));
    StartShowAnimation();
}

void CardInfoPopup::OnInit() {
    // The base call ties the popup to the end of its offer; without it this override would leave
    // the popup open.
    OfferBoundPopup::OnInit();
    BindButton("CloseButtonAlternative", "BasePopup_CloseButtonAlternative", &BasePopup::Close);
}

void CardInfoPopup::Setup(const CardOfferReward& reward, std::string_view offerId) {
    _offerId = offerId;
    const CardInfo& card = RequireCard(reward.CardId);
    // The shelf card's template depends on the card, so the old one is removed, not refilled.
    DeInitSubpanel(_card);
    _card = CreateSubpanel<LibraryShelfCard>(LibraryShelfCard::TemplateFor(card.Id), Element("CardRoot"));
    _card->SetupCard(card.Id, false);
    AddSubpanel<RarityHeader>("RarirtyHeader")->Setup(card.RarityType, RarityHeader::PopupKeys);

    const int level = Data::Meta().Cards.GetCardLevel(card.Id).Value();
    Localise("DescriptionText", card.Description);
    Localise("BoostedText", card.EffectTitle, card.CurrencyIcon);
    Bind<LabelBind>("IncomeText").SetText(EffectValueText(card, level));
    if (Data::Meta().Cards.IsCardUnlocked(card.Id))
        Localise("LevelText", "UI.CardsUpgrade.SubTitle", level);
    else
        Localise("LevelText", "UI.CardFound.Description");
    StartShowAnimation();
}

} // namespace Quillmere
