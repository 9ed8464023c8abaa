/*
 * Decides whether two units are equal enough to merge, and finds the partner of a dragged one from
 * its drag components and the occupied map. The merge systems both ask GetMergePartner, so the
 * mark and the merge follow one rule.
 */
#include "game/field/merge/MergeService.h"

#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/InputComponents.h"
#include "game/components/UnitComponents.h"
#include "game/level/BattleWorld.h"

namespace Quillmere {

bool MergeService::CanMerge(const World& world, Entity entity1, Entity entity2) const {
    const auto kindOf = [&](Entity unit) {
        // A lifted unit counts one level lower: at Level 4 it merges with a plain unit of Level 3,
        // not with one of 4.
        const int lift = world.Has<BaffedEntityComponent>(unit) ? 1 : 0;
        return std::pair(world.Get<UnitTypeComponent>(unit).UnitType, world.Get<LevelComponent>(unit).Level - lift);
    };
    return world.Has<MergeableComponent>(entity1) && world.Has<MergeableComponent>(entity2) &&
           kindOf(entity1) == kindOf(entity2);
}

Entity MergeService::GetMergeableEntityAtPos(Vector2Int pos) const {
    World& world = BattleWorld();
    for (const Entity occupant : world.GetFirst<OccupiedMapComponent>().OccupantsOf(pos))
        if (world.Has<MergeableComponent>(occupant))
            return occupant;
    return {};
}

Entity MergeService::GetMergePartner(const World& world, Entity dragged) const {
    // The unit must have a DragStartComponent. Letting go over the start cell calls the merge off,
    // even if another cell was the last available one.
    const Vector2Int start = world.Get<DragStartComponent>(dragged).Position;
    const auto* landing = world.TryGet<LastAvailableTileComponent>(dragged);
    const auto* release = world.TryGet<DragEndComponent>(dragged);
    if (!landing || landing->TilePosition == start || (release && release->Position == start))
        return {};
    const Entity target = GetMergeableEntityAtPos(landing->TilePosition);
    return target != dragged && CanMerge(world, dragged, target) ? target : Entity();
}

} // namespace Quillmere
