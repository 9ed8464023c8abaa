#pragma once

#include "game/config/ObjectLink.h"
#include "game/config/offers/OfferRewardType.h"

namespace Quillmere {

enum class BackgroundType { Green, Purple };
EnumNames NamesOf(BackgroundType);

// The side of the main screen that holds the offer's button.
enum class ContainerType { Left, Right };
EnumNames NamesOf(ContainerType);

struct OfferVisualItemData {
    SpriteLink MainUiSprite;
    float MainSpriteScaleMultiplier = 0;
    Quillmere::BackgroundType BackgroundType = Quillmere::BackgroundType::Green;
    Quillmere::ContainerType ContainerType = Quillmere::ContainerType::Left;
    std::string SaleFormat;
    RECORD_FIELDS(MainUiSprite, MainSpriteScaleMultiplier, BackgroundType, ContainerType, SaleFormat)
};

struct OfferRewardVisualData {
    std::string TitleLocalization;
    std::string RewardDescriptionLocalization;
    SpriteLink RewardSprite;
    bool ShowDescriptionInsteadOfAmount = false;
    RECORD_FIELDS(TitleLocalization, RewardDescriptionLocalization, RewardSprite, ShowDescriptionInsteadOfAmount)
};

// The keys of an offer's texts.
struct OfferLocalizationData {
    std::string Header;
    std::string Description;
    std::string Additional;
    RECORD_FIELDS(Header, Description, Additional)
};

// How offers look: their pictures, texts and panels. What is missing is logged and comes back blank.
struct OffersVisualConfig {
    // Panel ids by offer id. All card packs share the entry "card_pack".
    using PanelIds = OrderedMap<std::string, std::string>;
    static PanelIds DefaultPanels();

    OrderedMap<std::string, OfferVisualItemData> OffersData;
    OrderedMap<OfferRewardType, OfferRewardVisualData> OffersRewardsVisualData;
    OrderedMap<std::string, OfferLocalizationData> OfferLocalizations;
    PanelIds OfferTypePopup = DefaultPanels();
    PanelIds OfferSubPanelsTypePopup = DefaultPanels();
    RECORD_FIELDS(OffersData, OffersRewardsVisualData, OfferLocalizations, OfferTypePopup, OfferSubPanelsTypePopup)

    const OfferVisualItemData& GetVisual(std::string_view visualId) const;
    const OfferRewardVisualData& GetRewardVisualData(OfferRewardType type) const;
    const OfferLocalizationData& GetOfferLocalization(std::string_view offerId) const;
    const std::string& GetPanelNameByOfferId(std::string_view offerId) const;
    const std::string& GetSubPanelNameByOfferId(std::string_view offerId) const;
};

void FromJson(const Json& json, OffersVisualConfig& config);

} // namespace Quillmere
