/*
 * Makes the boxes that the tent and the portal deliver. Both kinds share one path: Create builds
 * the entity through CreateBox, then adds the reward and the persistent id. SetupEntity also takes
 * away the cell's unit places, while for a restored box that waits for OnMoved, which SyncPosition
 * calls.
 */
#include "game/level/spawned/Boxes.h"

#include "game/components/AnalyticsComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/RewardComponents.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/config/WarriorShopConfig.h"
#include "game/data/Data.h"
#include "game/level/FieldCells.h"
#include "game/level/PersistentIds.h"
#include "game/services/pool/PoolItemType.h"

namespace Quillmere {

void DeliveredBox::CreateBox(World& world, Vector2Int position) {
    CreateEntity(world, position);
    FieldCells::Occupy(world, _entity, position);
    AddDeathEffect(PoolItemType::PortalBoxClick);
}

void DeliveredBox::OnMoved(Vector2Int cell) {
    FieldCells::RemoveUnitPlaces(*_world, cell);
}

Entity StagecoachBox::SetupEntity(World& world, Vector2Int position) {
    Create(world, position);
    // Done here and not in Create, which RestoreEntity also uses: there it would strip the places
    // of (0, 0), where the box does not belong.
    FieldCells::RemoveUnitPlaces(world, position);
    return _entity;
}

Entity StagecoachBox::RestoreEntity(World& world) {
    // The box occupies (0, 0) until SyncPosition moves it to its saved cell.
    Create(world, {0, 0});
    return _entity;
}

void StagecoachBox::Create(World& world, Vector2Int position) {
    const int shopLevel = Data::Configs().WarriorShopConfig->CurrentWarriorLevel();
    CreateBox(world, position);
    // The configured level is an offset to the shop's, and the sum is kept at 1 or more: shop
    // level 3 with an offset of -5 gives -2, so the warrior gets level 1.
    world.Add(_entity, StagecoachRewardComponent{std::max(shopLevel + RemoteConfigWrapper::WarriorDeliveryLevel(), 1)},
              PersistentIdComponent{PersistentIds::ForCell(PersistentIdPrefix::TentBox, position),
                                    SavedTypes<PositionComponent>});
}

Entity PortalRewardBox::SetupEntity(World& world, Vector2Int position, int secondsToOpen) {
    Create(world, position, secondsToOpen);
    FieldCells::RemoveUnitPlaces(world, position);
    return _entity;
}

Entity PortalRewardBox::RestoreEntity(World& world) {
    // The 0 seconds go into PortalBoxAnalyticsComponent, which is on the saved list, so the real
    // time is kept by the save.
    Create(world, {0, 0}, 0);
    return _entity;
}

void PortalRewardBox::Create(World& world, Vector2Int position, int secondsToOpen) {
    constexpr auto& saved = SavedTypes<PositionComponent, PortalBoxAnalyticsComponent, CollectTimeAnalyticsComponent>;
    CreateBox(world, position);
    world.Add(_entity, PortalRewardBoxComponent{}, PortalBoxAnalyticsComponent{.GenerationTime = secondsToOpen},
              CollectTimeAnalyticsComponent{}, PersistentIdComponent{PersistentIds::ForPortalBox(world), saved});
}

} // namespace Quillmere
