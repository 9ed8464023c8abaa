/*
 * Turns an enemy's template fields into the components that the battle works on. Load has to run
 * first, since SetupEntity takes the id, level and death effect from those fields. The mage and
 * the plant extend both steps by calling Enemy's version and then adding their own part. They
 * inherit SetupPersistentId unchanged, so their extra components are not on its saved list and are
 * built from the fields at each setup.
 */
#include "game/level/objects/Enemy.h"

#include "engine/scene/Fields.h"
#include "game/components/AnalyticsComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/PanelComponents.h"
#include "game/config/EnemyConfig.h"
#include "game/data/Data.h"
#include "game/level/AnimatorLookup.h"
#include "game/level/FieldCells.h"
#include "game/level/LevelService.h"
#include "game/level/PersistentIds.h"
#include "game/level/objects/Attachments.h"

namespace Quillmere {

void Enemy::Load(Fields& fields) {
    LevelTile::Load(fields);
    fields.Read("_id", Id);
    fields.Read("_healthLevel", Level);
    fields.Read("_deathEffect", _deathEffect);
}

void Enemy::SetupEntity(Entity entity, World& world) {
    LevelTile::SetupEntity(entity, world);
    const int level = Service::LevelService().GetModifiedLevel(Level, entity, LevelModifierType::Enemy);
    // Looked up at the modified level: an enemy authored at 3 and raised to 5 starts with the
    // health of level 5, in both values of its HealthComponent.
    const LargeNumber health = Data::Configs().EnemyConfig->GetEnemyHealth(Id, level);
    world.Add(entity, EnemyComponent{}, LevelComponent{level}, InitialLevelAnalyticsComponent{level},
              GameObjectComponent{Object()}, HealthComponent{health, health}, IdComponent{Id}, DestroyableUiComponent{},
              DebugUiComponent{}, DamageAnimationsComponent{.DestroyAfterDeathAnimation = true},
              DamageAnalyticsComponent{});
    AddExpectedAnimator(world, entity, Object());
    SetupAttachment<ChestReward>(Object(), world, entity);
    SetupAttachment<DynamiteReward>(Object(), world, entity);
    // The position is taken once, here. Nothing in this class renews it if the object moves later.
    if (!_deathEffect.empty())
        world.Add(entity, SpawnOnDestroyComponent{_deathEffect, Object().Position()});
}

void Enemy::SetupPersistentId(Entity entity, World& world) {
    // LevelComponent is not listed, so the level comes from the modifiers at each setup, while the
    // health is saved.
    AddPersistentId(entity, world, PersistentIdPrefix::Enemy,
                    SavedTypes<HealthComponent, DefeatedComponent, DamageAnalyticsComponent>);
}

std::vector<Vector2Int> EnemyMage::ShieldedTiles() const {
    std::vector<Vector2Int> cells;
    cells.reserve(Shields.size());
    for (const Handle<GameObject>& shield : Shields)
        cells.push_back(Cell() + FieldCells::CellAt(shield->LocalPosition()));
    return cells;
}

void EnemyMage::Load(Fields& fields) {
    Enemy::Load(fields);
    fields.Read("_shields", Shields);
    fields.Read("_attackPriority", AttackPriority);
}

void EnemyMage::SetupEntity(Entity entity, World& world) {
    Enemy::SetupEntity(entity, world);
    world.Add(entity, PriorityAttackComponent{AttackPriority}, EnemyMageComponent{ShieldedTiles()});
}

void EnemyPlant::Load(Fields& fields) {
    Enemy::Load(fields);
    fields.Read("_levelToDecrease", LevelToDecrease);
    fields.Read("_bossId", BossId);
}

void EnemyPlant::SetupEntity(Entity entity, World& world) {
    Enemy::SetupEntity(entity, world);
    world.Add(entity, EnemyPlantComponent{LevelToDecrease, BossId});
}

} // namespace Quillmere
