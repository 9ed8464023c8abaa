/*
 * Both systems ask MergeService for the partner on each run, and no merge is stored between them.
 * MergeEffectsSystem has to run before MergeSystem in the frame of the drop, because the latter
 * removes the drag components that the burst depends on.
 */
#include "game/field/merge/MergeSystems.h"

#include "game/components/AnalyticsComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/InputComponents.h"
#include "game/components/UnitComponents.h"
#include "game/data/Data.h"
#include "game/field/merge/MergeService.h"
#include "game/sdk/AnalyticsNames.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/services/GlobalEventDispatcher.h"
#include "game/services/GlobalEvents.h"
#include "game/services/pool/Pool.h"
#include "game/services/pool/PoolItemType.h"

namespace Quillmere {
namespace {

// For a lifted unit the old shown level becomes the real one, which keeps the two one apart: real
// 3 shown as 4 turns into real 4 shown as 5.
void RaiseLevel(World& world, Entity unit) {
    int& level = world.Get<LevelComponent>(unit).Level;
    if (auto* lifted = world.TryGet<BaffedEntityComponent>(unit))
        lifted->RealLevel = level;
    // The sum is made in double, so it cannot overflow int before it is brought back.
    level = Saturate(level + 1.0);
    if (world.Has<UnitVisualComponent>(unit))
        world.Add<UpdateUnitVisualComponent>(unit);
    world.Add<MergedComponent>(unit);
}

// Call this after RaiseLevel, as the previous level is worked out from the new one: a unit now at
// 4 is reported as going from 3 to 4.
void ReportUpgrade(World& world, Entity unit, Vector2Int cell) {
    const std::string& id = world.Get<IdComponent>(unit).Id;
    const int level = world.Get<LevelComponent>(unit).Level;
    float& age = world.Get<CollectTimeAnalyticsComponent>(unit).SecondsFromCreation;
    Service::GlobalEvent().Dispatch(ItemUpgradeEvent{
        .UpgradeMethod = "merge",
        .Currency = ItemTypes::Unit,
        .Id = id,
        .PrevLevel = level - 1,
        .NewLevel = level,
        .Price = 1,
        .ItemType = ItemTypes::Unit,
        .ItemId = id,
        .ActionCoord = Service::AnalyticsService().GetFieldPointViewportPos(cell),
        .UpdateTime = Saturate(age),
    });
    // The age is a reference into the component, so the next upgrade is timed from this one.
    age = 0;
}

} // namespace

void MergeEffectsSystem::Run(World& world) {
    for (const Entity dragged : world.Filter<DragStartComponent>().Entities()) {
        const Entity partner = Service::MergeService().GetMergePartner(world, dragged);
        const bool isDropped = world.Has<DragEndComponent>(dragged);
        // The hover mark ends when the partner is lost and also at the drop, where the burst takes
        // its place.
        if (!partner || isDropped)
            DisablePossibleMergeHighlight();
        if (!partner)
            continue;
        const Handle<GameObject> content = world.Get<GameObjectComponent>(partner).GameObject->FindChild("Content");
        if (isDropped)
            Service::Pool().SpawnObject(PoolItemType::MergeEffect, content->Position());
        else
            HighlightPossibleMerge(content->Position());
    }
    // With no drag left the loop above has nothing to visit, so a mark that is still shown is
    // ended here.
    if (!world.Any<DragStartComponent>())
        DisablePossibleMergeHighlight();
}

void MergeEffectsSystem::HighlightPossibleMerge(Vector3 position) {
    // One object is taken from the pool and then moved along from partner to partner. The second
    // test covers a pool that gave none.
    if (!_hoverEffect)
        _hoverEffect = Service::Pool().SpawnObject(PoolItemType::MergeEffectHover);
    if (_hoverEffect)
        _hoverEffect->SetPosition(position);
}

void MergeEffectsSystem::DisablePossibleMergeHighlight() {
    ReturnToPool(std::exchange(_hoverEffect, nullptr));
}

void MergeSystem::Run(World& world) {
    for (auto [source, start, release] : world.Filter<DragStartComponent, DragEndComponent>()) {
        const Entity target = Service::MergeService().GetMergePartner(world, source);
        if (!target)
            continue;
        Service::GlobalEvent().Dispatch(UnitMovedEvent{source, start.Position, "merge"});
        RaiseLevel(world, target);
        // The source is marked as destroyed and loses its drag components, so PlaceWarriorSystem
        // will not drop it on the cell as well. Its LastAvailableTileComponent is left in place,
        // since the report below reads the cell from it.
        world.Add<DestroyedComponent>(source);
        world.Remove<DragStartComponent, DragEndComponent>(source);
        ReportUpgrade(world, target, world.Get<LastAvailableTileComponent>(source).TilePosition);

        EmptyBattle& battle = Data::Battle().Empty;
        battle.NeedSave = true;
        battle.MergedWarriors.Set(battle.MergedWarriors.Value() + 1);
    }
}

} // namespace Quillmere
