/*
 * Builds the entity of a cage, which is fought much like an enemy and takes its health from the
 * enemies' config under the cage's id. Load collects the fields and scene handles, SetupEntity
 * turns them into components, and SetupPersistentId lists what is saved.
 */
#include "game/level/objects/UnitInCage.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "game/components/AnalyticsComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/PanelComponents.h"
#include "game/config/EnemyConfig.h"
#include "game/data/Data.h"
#include "game/level/LevelService.h"
#include "game/level/PersistentIds.h"

namespace Quillmere {

void UnitInCage::Load(Fields& fields) {
    LevelTile::Load(fields);
    fields.Read("_cageDeathFx", _cageDeathFx);
    fields.Read("_cageId", _cageId);
    fields.Read("_cageHealthLevel", CageHealthLevel);
    fields.Read("_uiOffset", _uiOffset);
    fields.Read("_animator", _animator);
    // Falls back to the cage itself, so SetupEntity has a point for the death effect when the
    // template names none.
    _effectRoot = fields.Get<Handle<GameObject>>("_effectRoot", Object());
}

void UnitInCage::SetupEntity(Entity entity, World& world) {
    LevelTile::SetupEntity(entity, world);
    const int level = Service::LevelService().GetModifiedLevel(CageHealthLevel, entity, LevelModifierType::Enemy);
    // Uses the authored level on purpose: a cage authored at 2 and raised to 4 shows 4 but has the
    // health of level 2.
    const LargeNumber health = Data::Configs().EnemyConfig->GetEnemyHealth(_cageId, CageHealthLevel);
    world.Add(entity, UiOffsetComponent{_uiOffset}, CageComponent{}, LevelComponent{level},
              InitialLevelAnalyticsComponent{-CageHealthLevel}, GameObjectComponent{Object()}, IdComponent{_cageId},
              HealthComponent{health, health}, AnimatorComponent{_animator},
              DamageAnimationsComponent{.DestroyAfterDeathAnimation = true}, CageUiComponent{}, DebugUiComponent{},
              DestroyableUiComponent{}, DamageAnalyticsComponent{});
    if (!_cageDeathFx.empty())
        world.Add(entity, SpawnOnDestroyComponent{_cageDeathFx, _effectRoot->Position()});
}

void UnitInCage::SetupPersistentId(Entity entity, World& world) {
    AddPersistentId(entity, world, PersistentIdPrefix::Cage,
                    SavedTypes<HealthComponent, CageComponent, DamageAnalyticsComponent>);
}

} // namespace Quillmere
