/*
 * Draws an offer's rewards: a view for the main one and two slots for the others. Each view gets
 * what it draws through Setup and joins it with the pictures, text keys and player data that it
 * looks up. The card and chest views go through MainReward and throw on a reward of the wrong
 * kind, whereas the crystal and no-ads views use whatever main type the offer names.
 */
#include "game/ui/meta/offers/OfferRewardViews.h"

#include "game/config/ChestVisualConfig.h"
#include "game/config/OfferConfig.h"
#include "game/config/OffersVisualConfig.h"
#include "game/data/Data.h"
#include "game/ui/meta/cards/CardProgress.h"

namespace Quillmere {
namespace {

const OfferRewardVisualData& VisualOf(OfferRewardType type) {
    return Data::Configs().OffersVisualConfig->GetRewardVisualData(type);
}

// Throws when the offer's main reward is of another kind.
template <class Reward>
const Reward& MainReward(const OfferItemData& offer) {
    // The cast gives null both for a missing reward and for one of another class, so the check
    // below covers the two cases.
    const auto* reward = dynamic_cast<const Reward*>(offer.GetRewardByType(offer.GetMainRewardType()));
    if (!reward)
        throw std::logic_error(fmt::format("The main reward of {} does not suit its view", offer.Id));
    return *reward;
}

} // namespace

void MainRewardAppearance::Setup(const OfferItemData& offer) {
    if (offer.GetMainRewardType() == OfferRewardType::Cards)
        AddSubpanel<CardMainRewardAppearance>("Root")->Setup(offer);
}

void CardMainRewardAppearance::OnInit() {
    // This caption does not depend on the offer, so it is set once; Setup writes the number into a
    // label of its own.
    Localise("CardLevelText2", "UI.Cards.Level");
}

void CardMainRewardAppearance::Setup(const OfferItemData& offer) {
    const auto& reward = MainReward<CardOfferReward>(offer);
    const CardInfo& card = RequireCard(reward.CardId);
    Bind<LabelBind>("CardsCount").SetText(fmt::format("x{0}", reward.Amount));
    Localise("CardTitle", card.Title);
    Bind<LabelBind>("CardLevelText").SetText(std::to_string(Data::Meta().Cards.GetCardLevel(card.Id).Value()));

    constexpr std::pair<RarityType, std::string_view> frames[] = {{RarityType::Common, "BlueState"},
                                                                  {RarityType::Rare, "PurpleState"},
                                                                  {RarityType::Epic, "GoldState"},
                                                                  {RarityType::Mythic, "PinkState"}};
    // Every frame is switched, not just the right one, so a repeated Setup leaves no old frame on.
    // An Epic card turns GoldState on and the other three off. A rarity outside the table would
    // leave all four off and draw no picture.
    for (const auto& [rarity, frame] : frames) {
        Bind<GameObjectBind>(frame).SetActive(rarity == card.RarityType);
        if (rarity == card.RarityType)
            AddSubpanel<OfferCardAppearance>(frame)->Setup(card);
    }
}

void ChestMainRewardAppearance::Setup(const OfferItemData& offer) {
    const ChestVisualData& visual =
        Data::Configs().ChestVisualConfig->GetVisualForChest(MainReward<ChestOfferReward>(offer).ChestId);
    Bind<ImageBind>("Icon").SetSprite(visual.UiSprite);
    Localise("Title", visual.LocalisationKey);
}

void CrystalsMainRewardAppearance::Setup(const OfferItemData& offer) {
    const OfferRewardType type = offer.GetMainRewardType();
    Localise("Title", VisualOf(type).TitleLocalization);
    Bind<LabelBind>("TextCount").SetText(std::to_string(offer.GetRewardAmount(type)));
}

void NoAdsMainAppearance::Setup(const OfferItemData& offer) {
    const OfferRewardVisualData& visual = VisualOf(offer.GetMainRewardType());
    Localise("Description", visual.RewardDescriptionLocalization);
    Localise("Title", visual.TitleLocalization);
}

void OfferCardAppearance::Setup(const CardInfo& card) const {
    Bind<ImageBind>("Icon").SetSprite(card.IconPath());
}

void AdditionalRewardsAppearance::Setup(const OfferItemData& offer) {
    constexpr std::string_view slots[] = {"Slot1", "Slot2"};
    const std::vector<OfferRewardType> types = offer.GetAdditionalRewardsTypes();
    // With one type Slot1 is filled and Slot2 hidden; with three, the third gets no slot. The size
    // check must come before types[i], which does no range check of its own.
    for (std::size_t i = 0; i < std::size(slots); ++i) {
        Bind<GameObjectBind>(slots[i]).SetActive(i < types.size());
        if (i < types.size())
            AddSubpanel<AdditionalRewardAppearance>(slots[i])->Setup(offer, types[i]);
    }
}

void AdditionalRewardAppearance::Setup(const OfferItemData& offer, OfferRewardType type) const {
    Bind<ImageBind>("Icon").SetSprite(VisualOf(type).RewardSprite);
    Bind<LabelBind>("CountText").SetText(std::to_string(offer.GetRewardAmount(type)));
}

} // namespace Quillmere
