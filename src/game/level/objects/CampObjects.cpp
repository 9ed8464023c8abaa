/*
 * Sets up the entities of the catapult, the portal and the box, which are all level tiles. Their
 * Load and SetupEntity call LevelTile's version first and then add what goes beyond a tile. The
 * catapult and the portal get an animator and a MoveOnStageUnlockComponent, while the box gets a
 * spawn on destruction and a persistent id.
 */
#include "game/level/objects/CampObjects.h"

#include "engine/scene/Fields.h"
#include "game/components/CombatComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/StageComponents.h"
#include "game/level/AnimatorLookup.h"
#include "game/level/PersistentIds.h"
#include "game/services/pool/PoolItemType.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/world/DeliveryUi.h"

namespace Quillmere {

void Catapult::Load(Fields& fields) {
    LevelTile::Load(fields);
    fields.Read("_content", _content);
    fields.Read("_bulletContainer", _bulletContainer);
}

void Catapult::SetupEntity(Entity entity, World& world) {
    LevelTile::SetupEntity(entity, world);
    world.Add(entity, CatapultComponent{}, MoveOnStageUnlockComponent{}, GameObjectComponent{Object()},
              CatapultObjectLinksComponent{_content, _bulletContainer});
    AddAnimator(world, entity, Object());
}

void Portal::Load(Fields& fields) {
    LevelTile::Load(fields);
    fields.Read("_progressInitialPosition", _progressInitialPosition);
}

void Portal::SetupEntity(Entity entity, World& world) {
    LevelTile::SetupEntity(entity, world);
    world.Add(entity, PortalComponent{}, MoveOnStageUnlockComponent{}, GameObjectComponent{Object()});
    AddAnimator(world, entity, Object());
    // Comes last, so that the UI is set up with an entity that already has its portal components.
    Service::UiManager()
        .ShowWorld<PortalUi>(Panels::PortalUI, Object(), _progressInitialPosition)
        ->Setup(world, entity);
}

void BafferBoxTile::Load(Fields& fields) {
    LevelTile::Load(fields);
    // Without this field the box itself serves as the point, so the handle can be used below.
    _spawnEffectsPoint = fields.Get<Handle<GameObject>>("_spawnEffectsPoint", Object());
}

void BafferBoxTile::SetupEntity(Entity entity, World& world) {
    LevelTile::SetupEntity(entity, world);
    // The position is read now and stored by value; moving the point later does not move the
    // effect.
    world.Add(entity, BafferBoxComponent{}, GameObjectComponent{Object()},
              SpawnOnDestroyComponent{std::string(PoolItemType::PortalBoxClick), _spawnEffectsPoint->Position()});
}

void BafferBoxTile::SetupPersistentId(Entity entity, World& world) {
    AddPersistentId(entity, world, PersistentIdPrefix::FreeBox, SavedTypes<DestroyedComponent, DefeatedComponent>);
}

} // namespace Quillmere
