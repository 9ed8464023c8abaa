#pragma once

#include "engine/ecs/Entity.h"
#include "game/config/BankConfig.h"
#include "game/economy/rewards/RewardData.h"

namespace Quillmere {

struct ChestVisualData;

// A chest of the bank, rolled before it is claimed. Its entity seeds the roll, so the grant equals what was shown.
struct BankChest {
    // On a new entity. That of an unclaimed roll stays in the world, so that no later roll gets the same seed.
    static BankChest Roll(const BankChestsData& data);

    const BankChestsData* Config = nullptr;
    Entity Carrier;
    RewardData Reward;
};

const ChestVisualData& VisualOf(const BankChestsData& chest);

// The wait for the next free chest, in its two largest units.
struct FreeChestCountdown {
    static FreeChestCountdown Now();
    bool operator==(const FreeChestCountdown&) const = default;

    std::string CardText() const;
    // The colour, of the numbers, is a tag.
    std::string PopupText(std::string_view colour) const;

    // No more chests come until one is taken.
    bool IsFull = false;
    bool InHours = false;
    int Larger = 0;
    int Smaller = 0;
};

} // namespace Quillmere
