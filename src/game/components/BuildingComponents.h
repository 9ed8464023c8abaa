#pragma once

#include "game/components/SceneHandles.h"
#include "game/data/Observable.h"

#include <cstdint>
#include <vector>

// Buildings and their income.
namespace Quillmere {

struct BuildingComponent {
    bool Owned = false;
    Observable<int> LocalLevel{1}; // the upgrades bought in this battle
};

struct TowerComponent {};

// The building from which bought warriors and warrior boxes come.
struct TentComponent {};

// The parts shown while the building is the player's, and their counterparts while it is the enemy's.
struct BuildingAppearanceComponent {
    std::vector<Handle<GameObject>> OwnedAppearances;
    std::vector<Handle<GameObject>> EnemyAppearances;
};

// The card level from which the building can be automated, and its place among the buildings by row and then column,
// counted from 1. The tent has 0 for both, and towers have none.
struct BuildingIncomeSettingsComponent {
    int AutomationLevel = 0;
    int BuildingDistanceFromTentOrder = 0;
};

struct CanProduceComponent {};

// The income is paid without a tap.
struct AutomatedProduceComponent {};

struct BuildingProduceSpeedComponent {
    float TimestampDivider = 1;
};

// The running cycle: when it is complete, in UTC milliseconds, and its length in seconds.
struct BuildingProduceComponent {
    std::int64_t ProduceTimestamp = 0;
    double ProduceTimeout = 0;
};

// The cycle is over and its gold waits for the player's tap.
struct ConfirmRewardComponent {
    bool Confirmed = false;
};

} // namespace Quillmere
