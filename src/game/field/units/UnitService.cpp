/*
 * Counts units by filtering the battle's world afresh on every call, with nothing cached between
 * calls. Pending requests are counted beside the units they will become, so a warrior or baffer
 * takes up room from the moment he is asked for.
 */
#include "game/field/units/UnitService.h"

#include "engine/ecs/World.h"
#include "game/combat/gates/GatesService.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/PortalConfig.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Data.h"

namespace Quillmere {
namespace {

// Only the first reward of a box decides. A box without a group, or with an empty one, holds no
// warrior.
bool HoldsWarrior(const PortalRewardBoxComponent& box) {
    const PortalRewardsGroup* group = box.RewardGroupData;
    return group && !group->Rewards.empty() && group->Rewards.front().Type == PortalRewardType::Warrior;
}

} // namespace

int UnitService::GetCurrentWarriorCount() const {
    World* world = Data::Battle().Empty.World;
    if (!world)
        return 0;
    // The request filter is the same as in CreateWarriorSystem::Run. The two must stay alike, or
    // the count would differ from what is going to be created.
    return world->Count<CreateUnitRequestComponent>(Without<BafferRequestFlag, DynamiteRewardComponent>) +
           world->Count<AttackerComponent>(Without<DestroyedComponent>) + world->Count<StagecoachRewardComponent>();
}

int UnitService::GetBafferCount() const {
    World* world = Data::Battle().Empty.World;
    if (!world)
        return 0;
    return world->Count<CreateUnitRequestComponent, BafferRequestFlag>() +
           world->Count<BafferComponent>(Without<DestroyedComponent>);
}

int UnitService::GetPossibleToSpawnWarriorCount() const {
    World* world = Data::Battle().Empty.World;
    int room = RemoteConfigWrapper::MaxUnits() - GetCurrentWarriorCount();
    // Each box that holds a warrior takes one place, as the bool subtracts 0 or 1. With a limit of
    // 10, 7 warriors and 4 such boxes, room goes from 3 to -1.
    if (world && room > 0)
        for (auto [entity, box] : world->Filter<PortalRewardBoxComponent>())
            room -= HoldsWarrior(box);
    return room;
}

int UnitService::GetEnemiesLeftCount() const {
    World* world = Data::Battle().Empty.World;
    return world ? world->Count<EnemyComponent>(Without<DestroyedComponent>) : 0;
}

int UnitService::GetEnemiesLeftCountOnStage() const {
    const int stage = Service::GatesService().GetCurrentGateNumber();
    // Stage 0 has no gate before it, and the index stage - 1 below would fall outside the list.
    if (stage == 0)
        return 0;
    const Battle& battle = Data::Battle();
    int count = 0;
    // Stage 2 lies between GatesPos[1] and GatesPos[2]. Both bounds are exclusive, so an enemy
    // standing exactly on a gate is not counted.
    for (auto [enemy, at] : battle.Empty.World->Filter<EnemyComponent, PositionComponent>(Without<DestroyedComponent>))
        count += battle.GatesPos[stage - 1] < at.Position.x && at.Position.x < battle.GatesPos[stage];
    return count;
}

int UnitService::GetMaxWarriorLevel() const {
    int highest = std::numeric_limits<int>::min();
    if (World* world = Data::Battle().Empty.World)
        for (auto [entity, warrior, level] : world->Filter<ShapeshifterComponent, LevelComponent>())
            highest = std::max(highest, level.Level);
    return highest;
}

} // namespace Quillmere
