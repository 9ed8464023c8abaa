/*
 * Answers how an offer is shown by looking up its picture, reward, text and panel entries in maps
 * read from one asset. The getters share one pattern: Tables::Lookup searches the map, and
 * Tables::OrBlank turns a miss into a blank entry, so callers get a reference and need no null
 * check.
 */
#include "game/config/OffersVisualConfig.h"

#include "game/config/reading/RecordReader.h"
#include "game/config/reading/Tables.h"

namespace Quillmere {

namespace {

constexpr std::string_view CardPack = "card_pack";

// Any id that begins with "card_pack" is cut down to that key, so "card_pack_2" finds the panel
// "OfferCardPack". Other ids must match an entry exactly.
const std::string& PanelOf(const OffersVisualConfig::PanelIds& panels, std::string_view offerId) {
    return Tables::OrBlank(Tables::Lookup(panels, offerId.starts_with(CardPack) ? CardPack : offerId, "offer panel"));
}

} // namespace

// The names stand in the order of the enumerators; keep both lists in step when adding a value.
EnumNames NamesOf(BackgroundType) {
    static constexpr std::string_view Names[] = {"Green", "Purple"};
    return Names;
}

EnumNames NamesOf(ContainerType) {
    static constexpr std::string_view Names[] = {"Left", "Right"};
    return Names;
}

OffersVisualConfig::PanelIds OffersVisualConfig::DefaultPanels() {
    return {{std::string(CardPack), "OfferCardPack"},
            {"daily_pack", "OfferSupplyPack"},
            {"no_ads", "OfferNoAdsPack"},
            {"starter_pack", "OfferBeginnerPack"}};
}

const OfferVisualItemData& OffersVisualConfig::GetVisual(std::string_view visualId) const {
    return Tables::OrBlank(Tables::Lookup(OffersData, visualId, "offer visual"));
}

const OfferRewardVisualData& OffersVisualConfig::GetRewardVisualData(OfferRewardType type) const {
    return Tables::OrBlank(Tables::Lookup(OffersRewardsVisualData, type, "offer reward visual"));
}

// The full id is the key here, unlike for panels: "card_pack_2" needs an entry of its own.
const OfferLocalizationData& OffersVisualConfig::GetOfferLocalization(std::string_view offerId) const {
    return Tables::OrBlank(Tables::Lookup(OfferLocalizations, offerId, "offer localization"));
}

const std::string& OffersVisualConfig::GetPanelNameByOfferId(std::string_view offerId) const {
    return PanelOf(OfferTypePopup, offerId);
}

const std::string& OffersVisualConfig::GetSubPanelNameByOfferId(std::string_view offerId) const {
    return PanelOf(OfferSubPanelsTypePopup, offerId);
}

void FromJson(const Json& json, OffersVisualConfig& config) {
    ReadAsset(json, config);
}

} // namespace Quillmere
