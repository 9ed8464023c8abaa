/*
 * Settles what happens to things whose health has run out. FinishAttackSystem sorts them into
 * buildings, cages and the rest, and hands each group with its own finishing function to
 * FinishAll. Taking away HealthComponent is what makes this happen once, since the filters ask for
 * it. DestroyedEnemiesSystem works at a later stage, on mages that already carry
 * DestroyedComponent.
 */
#include "game/combat/attack/DefeatSystems.h"

#include "game/combat/gates/GatesService.h"
#include "game/components/AnalyticsComponents.h"
#include "game/components/BuildingComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/StageComponents.h"
#include "game/config/GatesConfig.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Data.h"
#include "game/level/FieldCells.h"
#include "game/sdk/analytics/AnalyticsService.h"

namespace Quillmere {
namespace {

void CaptureBuilding(World& world, Entity building) {
    // Removed ahead of the shared clean-up in FinishAll, so the event and the tower places already
    // meet a building without health.
    world.Remove<HealthComponent>(building);
    Service::AnalyticsService().SendBuildingDieEvent(building);
    world.Get<BuildingComponent>(building).Owned = true;
    world.Add<JustDefeatedComponent>(building);
    if (world.Has<TileArcherPlacesComponent>(building))
        FieldCells::AddTowerPlaces(world, building);
}

void OpenCage(World& world, Entity cage) {
    world.Get<CageComponent>(cage).Owned = true;
}

// Shields carry no owner: whatever shield stands on one of his cells goes, whoever cast it.
void DestroyEnemyMage(World& world, const EnemyMageComponent& mage) {
    for (auto [shield, place] : world.Filter<ShieldComponent, PositionComponent>())
        if (std::ranges::count(mage.ShieldedTiles, place.Position) > 0)
            world.Destroy(shield);
}

// The boss's health is capped by its new maximum, not scaled.
void WeakenBoss(World& world, const EnemyPlantComponent& plant) {
    const Entity gates = Service::GatesService().GetCurrentGateEntity();
    auto* health = world.TryGet<HealthComponent>(gates);
    // Gates that are already beaten have no health component, and gates with another id are not
    // this plant's boss; both stay as they are.
    if (!health || world.Get<IdComponent>(gates).Id != plant.BossId)
        return;
    int& level = world.Get<LevelComponent>(gates).Level;
    // The configured minimum stops the fall: from level 12 with 5 to take off and a minimum of 10,
    // the result is 10 and not 7.
    level = std::max(level - plant.LevelToDecrease, RemoteConfigWrapper::MinBossLevel());
    health->MaxHealth = Data::Configs().GatesConfig->GetGatesHealth(level);
    // If the maximum falls from 1000 to 800, a health of 900 becomes 800, while one of 300 stays
    // 300.
    health->CurrentHealth = std::min(health->CurrentHealth, health->MaxHealth);
}

void Defeat(World& world, Entity entity) {
    if (world.Has<GatesComponent>(entity))
        Service::AnalyticsService().SendFrontierDieEvent(entity);
    else
        Service::AnalyticsService().SendEnemyDieEvent(entity);
    // What is already destroyed gets no defeat, as that would start a death animation for it.
    if (!world.Has<DestroyedComponent>(entity))
        world.Add(entity, DefeatedComponent{}, JustDefeatedComponent{});
    if (const auto* plant = world.TryGet<EnemyPlantComponent>(entity))
        WeakenBoss(world, *plant);
}

void FinishAll(World& world, const Filter<>& targets, void (*finish)(World&, Entity)) {
    for (const Entity entity : targets) {
        if (world.Get<HealthComponent>(entity).CurrentHealth > LargeNumber(0))
            continue;
        finish(world, entity);
        // Must follow finish, which sends its event while the record of the last damage source is
        // still there. Without health the entity also stops being a possible target.
        world.Remove<HealthComponent, DamageAnalyticsComponent>(entity);
        Data::Battle().Empty.NeedSave = true;
    }
}

} // namespace

void FinishAttackSystem::Run(World& world) {
    FinishAll(world, world.Filter<HealthComponent, BuildingComponent>().Entities(), CaptureBuilding);
    FinishAll(world, world.Filter<HealthComponent, CageComponent>().Entities(), OpenCage);
    FinishAll(world, world.Filter<HealthComponent>(Without<CageComponent, BuildingComponent>).Entities(), Defeat);
}

void DestroyedEnemiesSystem::Init(World& world) {
    for (auto [entity, mage] : world.Filter<EnemyMageComponent, DestroyedFromSaveComponent>())
        DestroyEnemyMage(world, mage);
}

void DestroyedEnemiesSystem::Run(World& world) {
    // An enemy with a death animation gets DestroyedComponent only when that has played, which is
    // why the shields last until then.
    for (auto [entity, mage] : world.Filter<EnemyMageComponent, DestroyedComponent>())
        DestroyEnemyMage(world, mage);
}

} // namespace Quillmere
