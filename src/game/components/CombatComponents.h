#pragma once

#include "game/components/SceneHandles.h"
#include "game/services/LargeNumber.h"

#include <string>
#include <vector>

// Who attacks, who is attacked, and how it ends.
namespace Quillmere {

// Of an enemy, a cage, gates or a building not yet captured. It is removed when it runs out.
struct HealthComponent {
    LargeNumber MaxHealth;
    LargeNumber CurrentHealth;
};

// The unit attacks by itself, with this many seconds between hits.
struct AttackerComponent {
    float DamageTimeout = 0;
};

// The cells that the unit reaches, as (row, column) offsets from its own.
struct AttackAreaComponent {
    std::vector<Vector2Int> AttackMask;
};

// A developer's switch on an attacker: one hit fells anything.
struct KillImmediatelyComponent {};

// On an entity of its own: one running attack.
struct AttackComponent {
    Entity AttackerEntity;
    Entity TargetEntity;
    Vector2Int TargetPosition{0};
    float DamageTimer = 0; // seconds gathered towards the next hit
};

// On an entity of its own, for one frame: the player dropped this warrior on this target.
struct DragPriorityAttackComponent {
    Entity TargetEntity;
    Entity AttackerEntity;
};

// On an entity of its own, for one frame: the warrior's swing starts.
struct WarriorStartHitEventComponent {
    Entity WarriorEntity;
};

// On an entity of its own, for one frame: the warrior's swing lands.
struct WarriorHitEventComponent {
    Entity WarriorEntity;
    int AttackVariant = 0;
};

// On an entity of its own. A target is listed once for each of its cells that the blast reaches.
struct DynamiteExplosionComponent {
    Entity DynamiteEntity;
    std::vector<Entity> TargetEntities;
    std::vector<float> DamageModifiers;
    bool Finished = false; // the effect has been chosen, so the damage may be dealt
};

// Where the effect of an explosion goes, relative to this level object.
struct EffectsOffsetsComponent {
    Vector3 DynamiteExplosionOffset{0};
};

// Its health has run out, and it takes no more part in the fight.
struct DefeatedComponent {};

// For one frame: defeated or captured.
struct JustDefeatedComponent {};

// The attacker is in its attack pose.
struct AttackAnimationComponent {};

// The entity plays hit and death animations. Buildings and gates stay after theirs.
struct DamageAnimationsComponent {
    bool DestroyAfterDeathAnimation = false;
};

// The death animation has been started.
struct DeathAnimationComponent {};

struct EnemyComponent {};

struct EnemyMageComponent {
    std::vector<Vector2Int> ShieldedTiles;
};

// When the plant dies, the gates with the id BossId lose that many levels.
struct EnemyPlantComponent {
    int LevelToDecrease = 0;
    std::string BossId;
};

// Warriors go for the higher priority first.
struct PriorityAttackComponent {
    int PriorityLevel = 0;
};

struct CageComponent {
    bool Owned = false; // broken open
};

struct CatapultComponent {};

// The part of the catapult that turns, and the one that holds its bullet.
struct CatapultObjectLinksComponent {
    Handle<GameObject> Content;
    Handle<GameObject> BulletContainer;
};

// On an entity of its own: the catapult has let go of its bullet.
struct CatapultStartFlyEventComponent {};

struct CatapultBulletComponent {};

} // namespace Quillmere
