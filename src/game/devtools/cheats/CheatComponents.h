#pragma once

#include "game/services/Prelude.h"

#include <span>

// What the developer menu asks of the CheatsSystem, each on an entity of its own.
namespace Quillmere {

enum class UnlockNextStageSteps { DestroyEverythnig, CollectReward };

// Clear the current stage and defeat its gates.
struct UnlockNextStageCheatComponent {
    UnlockNextStageSteps Step = UnlockNextStageSteps::DestroyEverythnig;
};

enum class UnlockLevelCheatSteps { DestroyGatesUi, DestroyGateBuildings, CollectRewardFromGate, MoveToNextGate };

// Clear one stage after another, and defeat the last gates.
struct UnlockNextLevelCheatComponent {
    UnlockLevelCheatSteps Step = UnlockLevelCheatSteps::DestroyGatesUi;
};

// Grant the hammers and cards that the earlier levels hold.
struct CollectAllCardsCheatCompnent {};

// Give every princess this mask, which must outlive the request.
struct BafferCheatComponent {
    std::span<const Vector2Int> BaffMask;
};

struct IncreaseBuildingProduceSpeedCheatComponent {
    float Speed = 1;
};

// No request, but a switch that lasts for the battle: every hit kills.
struct KillImmediatelyCheatComponent {
    bool Enabled = false;
};

struct GetAllBuildingsOnStageCheatComponent {};

// Set the local level of every producing building. Without `Local` it does nothing.
struct ChangeBuildingLevelCheatComponent {
    int Level = 0;
    bool Local = false;
};

// Show or hide the panels over warriors, enemies, gates and owned buildings.
struct DisableDamageUiComponent {
    bool Enable = false;
};

// Show or hide the health numbers.
struct EnableDebugUiComponent {
    bool Enable = false;
};

} // namespace Quillmere
