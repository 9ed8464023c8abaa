/*
 * Reports the start of an attack at most once, with a picture of the battle at that moment. Update
 * finds attacks that lack the StartAttackAnalyticsComponent mark, sets it, and calls Report.
 * Report describes the target first, then has DescribeAttackers and DescribeTargets go over the
 * world's attacks and fill in the rest of the same data, which is sent as text.
 */
#include "game/sdk/analytics/EnemyAttackAnalyticsHandler.h"

#include "engine/scene/GameObject.h"
#include "game/components/AnalyticsComponents.h"
#include "game/components/BuildingComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/StageComponents.h"
#include "game/components/UnitComponents.h"
#include "game/data/Data.h"
#include "game/field/FieldService.h"
#include "game/field/units/UnitService.h"
#include "game/level/LevelService.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/sdk/analytics/ComponentOrDefault.h"
#include "game/sdk/analytics/ExtraData.h"

namespace Quillmere {
namespace {

// -1 when the closed gates are none of the level's.
int CurrentChunk() {
    const std::vector<int>& rows = Data::Battle().GatesPos;
    // The closed row is looked up in GatesPos, and the chunk is one less than its place: the third
    // row gives 1. The first row gives -1 as well.
    const auto closed = std::ranges::find(rows, Data::Battle().ClosedGatesRow);
    return closed == rows.end() ? -1 : static_cast<int>(closed - rows.begin()) - 1;
}

bool IsInCurrentChunk(Entity target) {
    return Service::LevelService().GetChunkIndex(target) == CurrentChunk();
}

const char* TypeOf(const World& world, Entity target) {
    // The gates are tested first, so a target that is both gates and a building is a "frontier".
    if (world.Has<GatesComponent>(target))
        return "frontier";
    if (world.Has<BuildingComponent>(target))
        return "building";
    return world.Has<EnemyComponent>(target) ? "unit" : "";
}

// An attack is removed a little later than its warrior or its target.
bool HasBothEnds(const World& world, const AttackComponent& attack) {
    return world.IsAlive(attack.AttackerEntity) && world.IsAlive(attack.TargetEntity);
}

// Gives their number.
int DescribeAttackers(World& world, Entity target, StartAttackEventExtraData& data) {
    std::vector<int> levels;
    for (auto [entity, attack] : world.Filter<AttackComponent>()) {
        if (attack.TargetEntity != target || !HasBothEnds(world, attack))
            continue;
        const Entity warrior = attack.AttackerEntity;
        levels.push_back(ComponentOrDefault<LevelComponent>(world, warrior).Level);
        data.MaxWarriorLevel = std::max(data.MaxWarriorLevel, levels.back());
        // Here an archer is a warrior whose cell holds a building; the bool adds 1 or 0.
        // AnalyticsUpdateSystem goes by the warrior's form instead.
        data.Archers += Service::FieldService().IsBuildingAtPosition(world.Get<PositionComponent>(warrior).Position);
        data.BuffedCount += world.Has<BaffedEntityComponent>(warrior);
    }
    data.WarriorLevels = fmt::to_string(fmt::join(levels, ","));
    return static_cast<int>(levels.size());
}

void DescribeTargets(World& world, StartAttackEventExtraData& data) {
    std::vector<Entity> targets;
    // A target under several attacks is listed once, so two warriors on one enemy and a third on
    // another give 2 attacked in the area.
    for (auto [entity, attack] : world.Filter<AttackComponent>())
        if (HasBothEnds(world, attack) && std::ranges::find(targets, attack.TargetEntity) == targets.end())
            targets.push_back(attack.TargetEntity);
    data.LevelTargets = Service::UnitService().GetEnemiesLeftCountOnStage();
    data.LevelAttacked = static_cast<int>(std::ranges::count_if(targets, IsInCurrentChunk));
    data.AreaTargets = Service::UnitService().GetEnemiesLeftCount();
    data.AreaAttacked = static_cast<int>(targets.size());
}

void Report(World& world, Entity attacker, Entity target) {
    AnalyticsService& analytics = Service::AnalyticsService();
    // The attacker needs its GameObjectComponent here, since the coordinates are those of its
    // object, while the type and both levels are the target's.
    StartAttackEventExtraData data{
        .EnemyType = TypeOf(world, target),
        .Units = world.Count<UnitTypeComponent>(Without<BombComponent>),
        .SpawnLevel = ComponentOrDefault<InitialLevelAnalyticsComponent>(world, target).Level,
        .AttackLevel = ComponentOrDefault<LevelComponent>(world, target).Level,
        .IsPrevLvl = IsInCurrentChunk(target) ? 0 : 1,
        .ActionCoord =
            analytics.GetWorldPointViewportPos(world.Get<GameObjectComponent>(attacker).GameObject->Position())};
    // Both calls write into data, so they have to come before ToString.
    const int attackers = DescribeAttackers(world, target, data);
    DescribeTargets(world, data);

    const std::string extra = data.ToString();
    Log::Info("enemy_attack {}", extra);
    const int attackerLevel = ComponentOrDefault<LevelComponent>(world, attacker).Level;
    analytics.SendTagEvent(EventNames::EnemyAttack,
                           {Data::Meta().GateNumber.Value(), data.AttackLevel, attackerLevel, attackers},
                           ComponentOrDefault<IdComponent>(world, target).Id, extra);
}

} // namespace

void EnemyAttackAnalyticsHandler::Update(World& world) {
    for (auto [entity, attack] : world.Filter<AttackComponent>(Without<StartAttackAnalyticsComponent>)) {
        // Marked before the check, so an attack that has already lost its warrior or target is
        // passed over for good and not looked at again in the next update.
        world.Add<StartAttackAnalyticsComponent>(entity);
        if (HasBothEnds(world, attack))
            Report(world, attack.AttackerEntity, attack.TargetEntity);
    }
}

} // namespace Quillmere
