#pragma once

#include "engine/ecs/World.h"
#include "game/components/AnalyticsComponents.h"
#include "game/economy/rewards/RewardData.h"
#include "game/services/Service.h"

namespace Quillmere {

// Decides what a chest holds: a fixed chest has its contents listed, a chest type is rolled. The roll is seeded with
// the chest's entity, so every preview of it and its grant agree.
class ChestService final : public IService {
public:
    bool IsRandomChestType(std::string_view chestId) const;
    // The chest of gates also brings the two perks, unless it names perks of its own.
    RewardData CreateRewardFromChest(std::string_view chestId, Entity chestEntity) const;
    RewardData CreateFixedChestReward(std::string_view chestId) const;
    // Re-seeds the game's shared generator.
    RewardData CreateGeneratedChestReward(std::string_view chestType, int seed) const;
};

// Names where a free chest came from, for the reports of its contents.
ChestAnalyticsDataComponent DescribeFreeChest(std::string source, std::string_view chestId);
// Makes the chest of a building or of gates a reward that waits for its claim.
void OfferOwnChest(World& world, Entity owner);

} // namespace Quillmere
