#pragma once

#include "game/components/SceneHandles.h"
#include "game/config/UnitType.h"

#include <string>
#include <vector>

// The player's units: warriors, the princess (the "baffer") and dynamite. Masks are (row, column) offsets.
namespace Quillmere {

struct UnitTypeComponent {
    Quillmere::UnitType UnitType{};
};

// On an entity of its own, which also carries what is wanted: a type and a level for a warrior, BafferRequestFlag for a
// princess, DynamiteRewardComponent for dynamite; and perhaps a position and a persistent id.
struct CreateUnitRequestComponent {
    bool FromShop = false; // it flies in from the tent instead of appearing at once
};

struct BafferRequestFlag {};

// For one frame: a princess or a portal box was created.
struct JustSpawnedComponent {};

struct MergeableComponent {};

// For one frame, on the unit that stays.
struct MergedComponent {};

struct CanPlaceOnBuildingsComponent {};

// A warrior's two forms: one on the ground, one on a tower.
struct ShapeshifterComponent {
    bool OnGround = false;
    Handle<GameObject> GroundForm;
    Handle<GameObject> TowerForm;
    Handle<Animator> GroundAnimator;
    Handle<Animator> TowerAnimator;
    std::vector<Vector2Int> GroundAttackMask;
    std::vector<Vector2Int> TowerAttackMask;
};

// The object under which the look of the warrior's level hangs.
struct UnitVisualComponent {
    Handle<GameObject> VisualRoot;
};

// Rebuild the look for the unit's level, with the merge animation or without it.
struct UpdateUnitVisualComponent {};
struct InstantUpdateUnitVisual {};

// A straight move of the entity's scene object, in progress. Times are in seconds.
struct DirectMovementAnimationComponent {
    Vector3 From{0};
    Vector3 To{0};
    float Time = 0;
    float TimePassed = 0;
    bool DestroyEntityAtTheEnd = false;
    bool NeedAnimationFinishedComponent = false;
};

// A flight or a move has ended. It stays until whoever waited for it removes it.
struct AnimationFinishedComponent {};

// The princess: the cells whose warriors she lifts, the seconds that she stays and the seconds that she has stayed.
struct BafferComponent {
    std::vector<Vector2Int> BaffMask;
    float TimeUntil = 0;
    float CurrentTime = 0;
};

// On a warrior beside a princess, whose level is then one above the real one.
struct BaffedEntityComponent {
    int RealLevel = 0;
};

// Comes and goes with BaffedEntityComponent.
struct TemporaryBlockMergeComponent {};

// For one frame: the warrior was lifted.
struct JustBuffedComponent {};

// Dynamite: the path of the template that a catapult throws for it, and the pooled effect of its explosion.
struct BombComponent {
    std::string BulletPrefab;
    std::string ExplosionEffect;
};

// The share of the damage on each cell of the dynamite's attack mask, in the mask's order.
struct DamageModifiersComponent {
    std::vector<float> Modifiers;
};

// Dynamite to create: dropped by the enemy that carries this, or asked for by a unit request.
struct DynamiteRewardComponent {
    int DynamiteLevel = 0;
    std::string BombId;
};

} // namespace Quillmere
