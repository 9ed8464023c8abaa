/*
 * Groups the cards by rarity and sorts each group.
 */
#include "game/ui/meta/cards/CardsService.h"

#include "game/data/Data.h"

#include <algorithm>

namespace Quillmere {

OrderedMap<RarityType, CardsConfig::CardList> CardsService::GetSortedCards() const {
    OrderedMap<RarityType, CardsConfig::CardList> groups;
    for (const CardInfo& card : Data::Configs().CardsConfig->AllCards())
        if (card.Id != "tower")
            groups[card.RarityType].push_back(&card);
    // A stable sort keeps cards that compare equal in the configuration's order.
    for (auto& [rarity, cards] : groups)
        std::ranges::stable_sort(cards, [](const CardInfo* x, const CardInfo* y) { return Comparison(*x, *y) < 0; });
    return groups;
}

// If just `x` is owned, the result is 0 - 1 = -1; two owned cards tie whatever their levels.
int CardsService::Comparison(const CardInfo& x, const CardInfo& y) {
    if (x.IsOwned() || y.IsOwned())
        return y.IsOwned() - x.IsOwned();
    return (x.OpenLevel > y.OpenLevel) - (x.OpenLevel < y.OpenLevel);
}

} // namespace Quillmere
