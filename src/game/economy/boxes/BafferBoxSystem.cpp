/*
 * Compares the tapped cell with the place of each box; on a match it leaves a request for a
 * baffer, marks the box as defeated and destroyed, and asks for a save.
 */
#include "game/economy/boxes/BafferBoxSystem.h"

#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/UnitComponents.h"
#include "game/data/Data.h"

namespace Quillmere {

void BafferBoxSystem::Run(World& world) {
    if (!world.Any<BafferBoxComponent>())
        return;
    const std::optional<Vector2Int> tapped = _tap.Poll(world);
    for (auto [entity, box, place] : world.Filter<BafferBoxComponent, PositionComponent>()) {
        // Without a tap the empty optional differs from every position. IsClicked keeps a box that
        // still exists from paying out twice.
        if (box.IsClicked || place.Position != tapped)
            continue;
        box.IsClicked = true;
        world.Create(CreateUnitRequestComponent{}, BafferRequestFlag{});
        world.Add(entity, DefeatedComponent{}, DestroyedComponent{});
        Data::Battle().Empty.NeedSave = true;
    }
}

} // namespace Quillmere
