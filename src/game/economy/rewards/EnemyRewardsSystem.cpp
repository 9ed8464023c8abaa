/*
 * Turns each enemy that has fallen in play into a drop on its cell. Run picks the destroyed
 * enemies, and CreateReward settles the kind of reward, then either places a pickup tagged with
 * its analytics source or requests a dynamite unit.
 */
#include "game/economy/rewards/EnemyRewardsSystem.h"

#include "game/components/AnalyticsComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/CardsConfig.h"
#include "game/config/EnemyConfig.h"
#include "game/config/GameConfig.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Data.h"
#include "game/economy/chests/ChestService.h"
#include "game/economy/income/BuildingIncomeService.h"
#include "game/economy/rewards/Pickups.h"
#include "game/field/units/CreateUnitService.h"
#include "game/level/spawned/FieldReward.h"

namespace Quillmere {
namespace {

using enum EnemyConfig::EnemyRewardType;

// The lambda lets the configuration price an enemy in seconds of passive income. The card's
// percentage comes on top: 200 gold with a value of 10 gives 220, and a card without an unlocked
// value adds nothing.
LargeNumber GoldOf(std::string_view id, int level) {
    const LargeNumber gold = Data::Configs().EnemyConfig->GetMoneyReward(
        id, level, [](float seconds) { return Service::BuildingIncomeService().GetSoftPassiveIncome(seconds); });
    const double percent = Data::Configs().CardsConfig->GetUnlockedValue(PerkCards::CardGoldSkeleton).value_or(0);
    return gold + gold * (percent / 100);
}

void CreateReward(World& world, Entity enemy) {
    const EnemyConfig& enemies = *Data::Configs().EnemyConfig;
    const GameConfig& prefabs = *Data::Configs().GameConfig;
    const std::string& id = world.Get<IdComponent>(enemy).Id;
    const int level = world.Get<LevelComponent>(enemy).Level;
    const Vector2Int cell = world.Get<PositionComponent>(enemy).Position;
    // Mages and plants are reported under their own id, every other enemy as a skeleton.
    const ItemSourceAnalyticsComponent source{
        world.HasAny<EnemyMageComponent, EnemyPlantComponent>(enemy) ? id : "skeleton"};
    const auto* carried = world.TryGet<ChestComponent>(enemy);

    // A carried chest overrides the configured kind, which is then not even asked for.
    const auto kind = carried ? Chest : enemies.GetEnemyRewardType(id);
    if (kind == Chest) {
        const std::string chestId = carried ? carried->Chest() : enemies.GetDroppedChestType(id);
        // The cell stays empty in this case; there is no fallback to gold.
        if (chestId.empty())
            return Log::Error("Enemy {} has no chest to drop", id);
        world.Set(DropPickup<FieldRewardChest>(world, prefabs.ChestRewardPrefab, cell, chestId),
                  DescribeFreeChest(source.Source, chestId));
    } else if (kind == Hummer) {
        world.Set(DropPickup<FieldRewardHammer>(world, prefabs.EnemyHummerRewardPrefab, cell,
                                                enemies.GetHammerReward(id, level)),
                  source);
    } else if (kind == EnemyConfig::EnemyRewardType::Crystals) {
        world.Set(DropPickup<FieldRewardCrystal>(world, prefabs.EnemyCrystalRewardPrefab, cell,
                                                 enemies.GetCrystalsReward(id)),
                  source);
    } else if (kind == Dynamite && world.Count<BombComponent>() < RemoteConfigWrapper::MaxDynamite()) {
        // Dynamite is no pickup but a request for a unit on this cell, so it does not take the
        // source component.
        world.Create(CreateUnitRequestComponent{},
                     DynamiteRewardComponent{Service::CreateUnitService().GetMaxUnitLevel(), "dynamite"},
                     PositionComponent{cell});
    } else {
        // Also reached when dynamite was chosen but the field is at its limit: with a maximum of 3
        // and 3 bombs present, the enemy leaves gold.
        world.Set(DropPickup<FieldRewardGold>(world, prefabs.EnemyRewardPrefab, cell, GoldOf(id, level)), source);
    }
}

} // namespace

void EnemyRewardsSystem::Run(World& world) {
    // Served enemies are not marked, so each must be gone before the next run. Those with
    // DestroyedFromSaveComponent leave nothing.
    for (const Entity enemy : world.Filter<EnemyComponent, DestroyedComponent>(Without<DestroyedFromSaveComponent>)) {
        CreateReward(world, enemy);
        Data::Battle().Empty.NeedSave = true;
    }
}

} // namespace Quillmere
