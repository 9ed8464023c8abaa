#pragma once

#include "game/services/LargeNumber.h"
#include "game/services/Prelude.h"

#include <string>
#include <vector>

namespace Quillmere {

// The contents of an opened chest.
struct RewardData {
    // From a card's id to its copies.
    OrderedMap<std::string, int> Cards;
    std::vector<std::string> Perks;
    // The gold.
    LargeNumber Soft;
    LargeNumber Hammer;
    std::string ChestVisualId;
};

} // namespace Quillmere
