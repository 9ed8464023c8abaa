/*
 * Names the reward types by number, with a blank at 0 because Crystals starts at 1.
 */
#include "game/config/offers/OfferRewardType.h"

namespace Quillmere {

EnumNames NamesOf(OfferRewardType) {
    static constexpr std::string_view Names[] = {"", "Crystals", "Hammers", "Chest", "NoAds", "Cards"};
    return Names;
}

} // namespace Quillmere
