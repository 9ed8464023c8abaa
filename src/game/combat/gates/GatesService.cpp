/*
 * Answers each question by searching the running battle's world afresh, so nothing here can go
 * stale. A row is the x of an entity's cell, and lower rows are nearer. Without a world the
 * answers are false, no entity and 0.
 */
#include "game/combat/gates/GatesService.h"

#include "engine/ecs/World.h"
#include "game/components/BuildingComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/StageComponents.h"
#include "game/data/Data.h"

namespace Quillmere {
namespace {

int RowOf(const World& world, Entity entity) {
    return world.Get<PositionComponent>(entity).Position.x;
}

} // namespace

bool GatesService::CanOpenGates(Entity gates) const {
    World* world = Data::Battle().Empty.World;
    if (!world)
        return false;
    const int gatesRow = RowOf(*world, gates);
    // A captured building still blocks while its reward component is on it. For gates at row 10,
    // an unsettled building at row 10 blocks and one at row 11 does not.
    for (auto [entity, building] : world->Filter<BuildingComponent, CanProduceComponent>()) {
        const bool isSettled = building.Owned && !world->Has<FieldRewardComponent>(entity);
        if (!isSettled && RowOf(*world, entity) <= gatesRow)
            return false;
    }
    // Cages count only below the gates' row: for gates at row 10, a cage at row 9 blocks and one
    // at row 10 does not.
    for (auto [entity, cage] : world->Filter<CageComponent>())
        if (RowOf(*world, entity) < gatesRow)
            return false;
    return true;
}

Entity GatesService::GetCurrentGateEntity() const {
    World* world = Data::Battle().Empty.World;
    Entity nearest;
    if (!world)
        return nearest;
    for (auto [entity, gates] : world->Filter<GatesComponent>(Without<DestroyedComponent>))
        if (!nearest || RowOf(*world, entity) < RowOf(*world, nearest))
            nearest = entity;
    return nearest;
}

int GatesService::GetCurrentGateNumber() const {
    const Entity gates = GetCurrentGateEntity();
    if (!gates)
        return 0;
    const Battle& battle = Data::Battle();
    const int row = RowOf(*battle.Empty.World, gates);
    // Entry 0 is passed over. With positions {0, 12, 24}, gates at row 24 give 2; a row that is
    // not listed gives 0.
    for (std::size_t number = 1; number < battle.GatesPos.size(); ++number)
        if (battle.GatesPos[number] == row)
            return static_cast<int>(number);
    return 0;
}

} // namespace Quillmere
