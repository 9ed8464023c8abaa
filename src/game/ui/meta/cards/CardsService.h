#pragma once

#include "game/config/CardsConfig.h"
#include "game/services/Service.h"

namespace Quillmere {

// Puts the cards in the order in which the library shows them.
class CardsService final : public IService {
public:
    // Every card but the tower's, with the rarities in the order in which the configuration first names them.
    OrderedMap<RarityType, CardsConfig::CardList> GetSortedCards() const;
    // Negative when `x` comes first: owned cards lead, and the others follow by the level that opens them.
    static int Comparison(const CardInfo& x, const CardInfo& y);
};

} // namespace Quillmere
