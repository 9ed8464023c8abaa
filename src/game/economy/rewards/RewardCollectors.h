#pragma once

#include "engine/ecs/World.h"
#include "engine/scene/GameObject.h"
#include "game/services/Prelude.h"

namespace Quillmere {

class MainScreen;

// How one kind of field reward reaches the player.
struct RewardCollector {
    void (*GiveReward)(World& world, Entity reward);
    // The pooled icon that flies to the reward's counter; empty when nothing flies.
    std::string_view PoolItem;
    GameObject& (MainScreen::*FlyTarget)() const = nullptr;
    bool PreventInterstitial = false;
};

// Null, and logged, for an entity that holds no known kind of reward, or an unknown chest.
const RewardCollector* FindRewardCollector(const World& world, Entity reward);

} // namespace Quillmere
