/*
 * Builds the entity of the gates from their template fields. SetupEntity asks the level service
 * for the modified level and takes the health for it from the gates' config, so both follow the
 * level's modifiers. Boss gates go through the same steps and differ by one marker component.
 */
#include "game/level/objects/Gates.h"

#include "engine/scene/Fields.h"
#include "game/components/AnalyticsComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/PanelComponents.h"
#include "game/components/StageComponents.h"
#include "game/config/GatesConfig.h"
#include "game/data/Data.h"
#include "game/level/AnimatorLookup.h"
#include "game/level/LevelService.h"
#include "game/level/PersistentIds.h"
#include "game/level/objects/Attachments.h"

namespace Quillmere {

std::string Gates::EntityId() const {
    // Number 7 without a new id gives "Frontier_7". EnemyPlant::BossId refers to gates by this
    // string, so a change of format would cut plants off from their gates.
    return NewId.empty() ? fmt::format("Frontier_{}", Id) : NewId;
}

void Gates::Load(Fields& fields) {
    LevelTile::Load(fields);
    fields.Read("_newId", NewId);
    fields.Read("_id", Id);
    fields.Read("_healthLevel", HealthLevel);
    fields.Read("_uiOffset", UiOffset);
}

void Gates::SetupEntity(Entity entity, World& world) {
    LevelTile::SetupEntity(entity, world);
    const int level = Service::LevelService().GetModifiedLevel(HealthLevel, entity, LevelModifierType::Gate);
    const LargeNumber health = Data::Configs().GatesConfig->GetGatesHealth(level);
    world.Add(entity, IdComponent{EntityId()}, LevelComponent{level}, InitialLevelAnalyticsComponent{level},
              GameObjectComponent{Object()}, GatesComponent{}, UiOffsetComponent{UiOffset}, DamageAnimationsComponent{},
              HealthComponent{health, health}, DestroyableUiComponent{}, DebugUiComponent{},
              DamageAnalyticsComponent{});
    AddAnimator(world, entity, Object());
    SetupAttachment<ChestReward>(Object(), world, entity);
    SetupAttachment<ClearOnStageComplete>(Object(), world, entity);
}

void Gates::SetupPersistentId(Entity entity, World& world) {
    AddPersistentId(
        entity, world, PersistentIdPrefix::Gates,
        SavedTypes<HealthComponent, GatesComponent, DefeatedComponent, DamageAnalyticsComponent, LevelComponent>);
}

void GatesBoss::SetupEntity(Entity entity, World& world) {
    Gates::SetupEntity(entity, world);
    // Not on the saved list that the boss inherits, so it has to be added at every setup.
    world.Add<GatesBossComponent>(entity);
}

} // namespace Quillmere
