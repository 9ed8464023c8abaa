/*
 * Collects rewards without the player, in two separate ways. For the running battle, `AutoCollect`
 * sets the flags and markers on the entities that hold rewards, and spends gold on owned
 * buildings. For earlier levels, `CollectEarlierLevels` builds each level out of sight, reads the
 * chests and enemies in it and adds their hammers and cards straight to the lasting data. No
 * battle entities are made for those levels here.
 */
#include "game/devtools/cheats/Collecting.h"

#include "game/components/BuildingComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/StageComponents.h"
#include "game/config/BuildingConfig.h"
#include "game/config/EnemyConfig.h"
#include "game/data/Data.h"
#include "game/economy/chests/ChestService.h"
#include "game/economy/income/BuildingIncomeService.h"
#include "game/level/LevelLoader.h"
#include "game/level/LevelService.h"
#include "game/level/objects/Attachments.h"
#include "game/level/objects/Enemy.h"

namespace Quillmere {
namespace {

// Names no entity; its number seeds the chests that are rolled.
constexpr Entity ChestSeed{123};
constexpr Vector3 OutOfSight{1000, 1000, 1000};

void AddHammers(LargeNumber amount) {
    PlayerPrefsLargeNumber& hammers = Data::Meta().HammersCount;
    hammers.Set(hammers.Value() + amount);
}

// Buys as many levels as leave some gold over, up to the end of the building's band.
void TryUpgradeBuilding(World& world, Entity entity, Observable<int>& localLevel) {
    const BuildingConfig& config = *Data::Configs().BuildingConfig;
    Observable<LargeNumber>& gold = Data::Battle().Empty.MoneyCount;
    const std::string& id = world.Get<IdComponent>(entity).Id;
    const int target = config.GetNextFinalMultiplierLevel(id, localLevel.Value());

    int level = localLevel.Value();
    LargeNumber cost;
    for (; level < target; ++level) {
        const LargeNumber total = cost + config.GetBuildingLocalUpgradeCost(id, level + 1);
        // With 100 gold and costs of 30, 40 and 50 the totals are 30, 70 and 120, so two levels
        // are bought and 30 gold remains. With exactly 70 gold only one is bought, because the
        // total must stay below what is there.
        if (total >= gold.Value())
            break;
        cost = total;
    }
    // Also keeps the hammers from being granted again in each frame to a building that rests on a
    // final level for want of gold.
    if (level == localLevel.Value())
        return;

    gold.Set(gold.Value() - cost);
    localLevel.Set(level);
    if (config.IsFinalUpgradeLevel(id, level))
        AddHammers(Service::BuildingIncomeService().GetHammerAmount(entity));
}

void CollectChest(const ChestReward& chest) {
    const RewardData reward = Service::ChestService().CreateRewardFromChest(chest.Chest(), ChestSeed);
    AddHammers(reward.Hammer);
    CardsMeta& cards = Data::Meta().Cards;
    for (const auto& [id, count] : reward.Cards) {
        // A card is unlocked before its copies are added, so the count goes to a card that the
        // player owns.
        if (!cards.IsCardUnlocked(id))
            cards.UnlockCard(id);
        cards.AddCards(id, count);
    }
}

void CollectLevel(const GameObject& level) {
    for (const ChestReward* chest : level.GetComponentsInChildren<ChestReward>(Search::IncludeInactive))
        CollectChest(*chest);

    const EnemyConfig& enemies = *Data::Configs().EnemyConfig;
    for (const Enemy* enemy : level.GetComponentsInChildren<Enemy>(Search::IncludeInactive)) {
        // An enemy that carries a chest was dealt with by the loop above; only the others give
        // hammers of their own, and only if that is their kind of reward.
        if (!enemy->Object().GetComponent<ChestReward>() &&
            enemies.GetEnemyRewardType(enemy->Id) == EnemyConfig::EnemyRewardType::Hummer)
            AddHammers(enemies.GetHammerReward(enemy->Id, enemy->Level));
    }
}

} // namespace

// The entity must have a field reward. The marker tells chests claimed by a cheat from those that
// the player opened.
void ClaimQuietly(World& world, Entity reward) {
    world.Get<FieldRewardComponent>(reward).Claimed = true;
    if (world.Has<ChestRewardComponent>(reward))
        world.Add<CheatChestMarker>(reward);
}

void AutoCollect(World& world) {
    // Buildings with automated production are left out, as they need no confirmation.
    for (auto [building, cycle, income] :
         world.Filter<BuildingProduceComponent, ConfirmRewardComponent>(Without<AutomatedProduceComponent>))
        income.Confirmed = true;
    for (auto [entity, reward] : world.Filter<FieldRewardComponent>(Without<BuildingComponent, GatesComponent>))
        ClaimQuietly(world, entity);
    // A box on a blocked tile is passed over and gets its turn in the first frame after the block
    // is gone. Leaving out those already marked keeps the component from being added twice.
    for (auto [entity, box] :
         world.Filter<PortalRewardBoxComponent>(Without<TemporaryBlockedTileComponent, AutoOpenEntity>))
        world.Add<AutoOpenEntity>(entity);
    for (auto [entity, box] : world.Filter<StagecoachRewardComponent>(Without<TemporaryBlockedTileComponent>))
        if (box.Level != 0)
            box.Opened = true;
    // Buildings are served in the filter's order from the same gold, so an earlier one can use up
    // what a later one would need.
    for (auto [entity, building] : world.Filter<BuildingComponent>(Without<TowerComponent>))
        if (building.Owned)
            TryUpgradeBuilding(world, entity, building.LocalLevel);
}

void CollectEarlierLevels() {
    const LevelConfig& levels = *Data::Configs().LevelConfig;
    // At level 4 this collects levels 1, 2 and 3; at level 1 it does nothing.
    for (int number = 1; number < Data::Meta().CurrentLevel.Value(); ++number) {
        const int index = Service::LevelService().GetLevelIndex(number, levels.GetLevelsCount());
        GameObject* level = BuildLevel(levels.GetLevelData(index).LevelPrefab);
        // A level that cannot be built is skipped, and the rest are still collected.
        if (!level)
            continue;
        level->SetPosition(OutOfSight);
        Guarded("collecting a level", [&] { CollectLevel(*level); });
        // The level was built only to be read and would otherwise stay in the scene.
        level->Destroy();
    }
}

} // namespace Quillmere
