#pragma once

#include "game/components/SceneHandles.h"

#include <cstdint>
#include <vector>

// The gates that close each stage of a level.
namespace Quillmere {

// In the order in which gates pass through them. The numbers are kept in battle saves.
enum class GatesUnlockStage : std::int32_t {
    Locked = 0,
    RewardGiven = 1,
    UnlockAnimationStart = 2,
    UnlockAnimationInProgress = 3,
    RewardPopup = 4,
    RewardWillBeClaimed = 6,
    RewardClaimed = 5,
};

struct GatesComponent {
    GatesUnlockStage UnlockStage = GatesUnlockStage::Locked;
};

struct GatesBossComponent {};

// For one frame: the player has started the fall of these gates.
struct GatesUnlockAnimationStarted {};

// What goes away with these gates.
struct ClearOnStageCompleteComponent {
    std::vector<Vector2Int> TilePositions;
    std::vector<Handle<GameObject>> DecorObjects;
    std::vector<Handle<Animator>> DeathAnimators;
};

// The object follows the front into each new stage.
struct MoveOnStageUnlockComponent {};

} // namespace Quillmere
