/*
 * Checks the numbers and cross references of the battle's balance tables: warriors, shop, bombs,
 * enemies, gates, buildings, levels and the portal. The functions at the end are the entry points;
 * each takes the document of its table from the Inspection, reads the parsed data from
 * Data::Configs() and hands the entries to the helpers above. A broken rule is reported on a
 * Subject and the checks go on, so one run can show many problems. Rules that span tables compare
 * ids, so the configurations must all be loaded first.
 */
#include "content/check/Rules.h"
#include "content/check/TableRules.h"
#include "game/config/BombsConfig.h"
#include "game/config/BuildingConfig.h"
#include "game/config/BuildingsAutomationConfig.h"
#include "game/config/ChestTypesConfig.h"
#include "game/config/EnemyConfig.h"
#include "game/config/GameConfig.h"
#include "game/config/GatesConfig.h"
#include "game/config/IconConfigs.h"
#include "game/config/LevelConfig.h"
#include "game/config/PortalConfig.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/config/WarriorConfig.h"
#include "game/config/WarriorShopConfig.h"
#include "game/data/Data.h"

namespace Quillmere::Content {
namespace {

void CheckShop(const Subject& shop) {
    const WarriorShopConfigData& data = Data::Configs().WarriorShopConfig->ConfigData;
    shop.Require(data.PriceFirst > 0, "PriceFirst must be above 0");
    // At exactly 1 the price would never rise, so 1 is refused as well.
    shop.Require(data.NextPriceMultiplier > 1, "NextPriceMultiplier must be above 1");
    CheckLevelTable(shop, data.Levels, &WarriorShopLevelConfig::BuyCountToNextLevel);
}

void CheckBombs(const Subject& document) {
    const Configs& configs = Data::Configs();
    // These two ids must exist whatever else the table holds; the loop below covers only the bombs
    // that are there.
    for (const std::string_view id : {"dynamite", "bomb"})
        CheckReliedOn(document, id, configs.BombsConfig->Bombs.Contains(id));
    for (const auto& [id, data] : configs.BombsConfig->Bombs) {
        const Subject bomb = document[id];
        // A saved bomb is recognised by the piece of its persistent id between two underscores.
        bomb.Require(id.find('_') == std::string::npos, "the id may not hold \"_\"");
        bomb.Require(data.DamageTimer > 0, "DamageTimer must be above 0");
        // The template belongs to GameConfig, so a bomb added to this table needs an entry there
        // too.
        bomb.Require(configs.GameConfig->GetBombPrefab(id).HasName(), "GameConfig has no template for it");
        CheckLevelTable(bomb, data.BombLevelMultipliersData, &BombLevelMultiplierData::DynamiteLvlMultiplier);
    }
}

// Checks what an enemy drops. The four chances are shares of one whole, so together they may not
// pass 1; a smaller sum is allowed.
void CheckDrops(const Subject& enemy, const EnemyConfigData& data) {
    const float chances =
        data.HammerDropChance + data.DynamiteDropChance + data.CrystalsDropChance + data.ChestDropChance;
    // The small margin lets through four floats that should make exactly 1 but add up to slightly
    // more through rounding.
    enemy.Require(chances < 1.00001f, "the drop chances sum to more than 1");
    // The range matters only if crystals can drop, so an enemy without them may leave it at 0. A
    // range of 5 to 5 passes, 0 to 3 does not.
    if (data.CrystalsDropChance > 0)
        enemy.Require(data.CrystalsMinValue > 0 && data.CrystalsMinValue <= data.CrystalsMaxValue,
                      "the crystal range must rise from at least 1");
    // The list is also checked when the chance is 0, so that a list kept for later is right. With
    // a chance above 0 even an empty list is checked.
    if (data.ChestDropChance > 0 || !data.ChestTypeProbabilities.empty())
        CheckChancesSumToOne(enemy, data.ChestTypeProbabilities);
    for (const EnemyChestDropChance& drop : data.ChestTypeProbabilities)
        enemy.Require(Data::Configs().ChestTypesConfig->IsChestType(drop.ChestType), "there is no chest type \"{}\"",
                      drop.ChestType);
}

// Checks that the upgrade bands cover the levels from 1 upwards without a gap. After a band from 1
// to 10, the next may start at 11 or at 10; one that starts at 12 is reported.
void CheckBands(const Subject& building, const std::vector<BuildingUpgradeData>& bands) {
    building.Require(!bands.empty(), "there are no upgrade bands");
    // The last level covered so far. At 0 the first band has to start at 1.
    int reached = 0;
    for (const BuildingUpgradeData& band : bands) {
        // A band starts after the last level of the one before it, or on that level.
        const bool joins = band.MinUpgradeLevel - 1 == reached || (reached > 0 && band.MinUpgradeLevel == reached);
        // A band must span at least two levels, as its end has to lie above its start.
        building.Require(joins && band.MaxUpgradeLevel > band.MinUpgradeLevel,
                         "band {} breaks the contiguous run of bands from level 1", band.Level);
        building.Require(band.LocalLevelUpgradeIncomeMultiplier >= 1 &&
                             band.LocalLevelUpgradeIncomeMultiplierFinal >= 1,
                         "band {} lowers the income", band.Level);
        // Moves on even after a broken band, so the next one is measured against its neighbour and
        // one gap is not reported again for each later band.
        reached = band.MaxUpgradeLevel;
    }
}

// Checks one building. Its id must also be the id of a card, and its VisualId must have an icon in
// the visual configuration, so a new building needs entries in three tables.
void CheckBuilding(const Subject& building, const BuildingConfigData& data) {
    const Configs& configs = Data::Configs();
    building.Require(configs.CardsConfig->GetCardInfoById(data.Id), "there is no card with its id");
    building.Require(configs.BuildingsVisualConfig->Icons.Contains(data.VisualId), "there is no building icon \"{}\"",
                     data.VisualId);
    building.Require(data.Income.BaseIncomeTimer > 0 && data.Income.BaseIncomeTimerBuildingMultiplier >= 1,
                     "the income period must be above 0, and its multiplier at least 1");
    building.Require(data.Income.BaseLocalLevelUpgradeCost > 0, "the upgrade cost must be above 0");
    // A multiplier of exactly 1 would leave the upgrade cost the same at each level, so it is
    // refused.
    building.Require(data.Income.LocalLevelUpgradeCostMultiplier > 1, "the cost multiplier must be above 1");
    building.Require(data.Health.BaseHealth > 0, "BaseHealth must be above 0");
    CheckLevelTable(building, data.Health.Levels, &BuildingHealthLevelData::HealthMultiplier);
    CheckBands(building, data.Income.Upgrades);
}

void CheckAutomation(const Subject& document) {
    const Configs& configs = Data::Configs();
    const auto& infos = configs.BuildingsAutomationConfig->ConfigData.BuildingAutomationInfos;
    for (const BuildingAutomationInfo& info : infos) {
        const Subject building = document[info.BuildingId];
        building.Require(configs.BuildingConfig->IsBuilding(info.BuildingId), "there is no such building");
        // Equal neighbours still count as sorted, so a repeated threshold passes.
        building.Require(std::ranges::is_sorted(info.AutomationLevelUps), "the thresholds must ascend");
        // Asks for the automation level at the largest possible card level, which gives the
        // highest level the thresholds can lead to.
        const int highest =
            configs.BuildingsAutomationConfig->GetAutomationCardLevel(info.BuildingId, std::numeric_limits<int>::max());
        // A building without a card is reported by CheckBuilding, so it is passed over here. With
        // a card, the automation may not reach past the card's last level.
        if (const CardInfo* card = configs.CardsConfig->GetCardInfoById(info.BuildingId))
            building.Require(highest <= card->MaxLevel(), "the automation level reaches {}, but the card ends at {}",
                             highest, card->MaxLevel());
    }
}

void CheckListedBuilding(const Subject& list, const std::string& id) {
    const Configs& configs = Data::Configs();
    const auto& infos = configs.BuildingsAutomationConfig->ConfigData.BuildingAutomationInfos;
    // The second rule is tried only if the building exists, so a misspelt id gives one report and
    // not two.
    if (list.Require(configs.BuildingConfig->IsBuilding(id), "there is no building \"{}\"", id))
        list.Require(std::ranges::count(infos, id, &BuildingAutomationInfo::BuildingId) > 0,
                     "\"{}\" has no automation level", id);
}

// Checks one group of portal rewards. The types must be among the five listed here, so a new
// reward type has to be added to Types as well.
void CheckPortalGroup(const Subject& group, const PortalRewardsGroup& data) {
    using namespace PortalRewardType;
    constexpr std::string_view Types[] = {Warrior, Baffer, Soft, Hammer, Dynamite};
    group.Require(!data.Rewards.empty(), "there are no rewards");
    group.Require(data.PoolLimit >= 0, "PoolLimit is negative");
    CheckIds(group, data.Rewards, &PortalRewardData::Id);
    for (const PortalRewardData& reward : data.Rewards) {
        group.Require(std::ranges::count(Types, reward.Type) > 0, "there is no reward type \"{}\"", reward.Type);
        // Equal bounds are allowed and give a fixed amount.
        group.Require(reward.MinValue <= reward.MaxValue, "MinValue is above MaxValue");
        // The ad popup has neither a title nor a picture for it.
        group.Require(!data.IsForAds() || reward.Type != Dynamite, "an ad group may not hold dynamite");
    }
}

// Warriors, princesses and dynamite are held back while the field has enough of them.
bool CanAlwaysBeDealt(const PortalRewardsGroup& group) {
    // A PoolLimit of 0 stands for no limit. The test for an empty group must come before front()
    // is called below.
    if (group.PoolLimit != 0 || group.Rewards.empty() || group.IsForAds())
        return false;
    // Only the first reward decides: a group that starts with hammers counts, whatever follows in
    // it.
    const std::string& type = group.Rewards.front().Type;
    return type == PortalRewardType::Soft || type == PortalRewardType::Hammer;
}

// Checks the time between portal boxes at its shortest, with the card that reduces it taken into
// account.
void CheckPortalPeriod(const Subject& portal, const PortalConfigData& data) {
    // With a minimum of 60 and card levels that take off 10, 20 and 30, this ends at 30. A level
    // that takes off 60 would give 0 and be reported. Each level is tried, so the largest
    // reduction need not be the last, and without the card the minimum itself is tested.
    double shortest = data.BoxCreatePeriodMin;
    if (const CardInfo* card = Data::Configs().CardsConfig->GetCardInfoById(PerkCards::CardDecreasePortalTimer))
        for (const CardLevelData& level : card->CardLevels)
            shortest = std::min(shortest, data.BoxCreatePeriodMin - level.ParametrValue);
    portal.Require(shortest > 0, "BoxCreatePeriodMin must stay above 0, also with the card that shortens it");
    portal.Require(data.BoxCreatePeriodMin <= data.BoxCreatePeriodMax, "BoxCreatePeriodMin is above the maximum");
}

} // namespace

void CheckSettings(Inspection& inspection) {
    const Subject settings = inspection.Asset(RemoteConfigWrapper::ConfigPath);
    const LumoraGameConfig& values = RemoteConfigWrapper::GetConfig();
    // The values are held as double so that settings of different number types fit into one table.
    const std::pair<std::string_view, double> needed[] = {
        {"MaxUnits", values.MaxUnits},
        {"MaxDynamite", values.MaxDynamite},
        {"MaxOfflineTimeMinutes", values.MaxOfflineTimeMinutes},
        {"OfflineIncomeMultiplier", values.OfflineIncomeMultiplier},
        {"WarriorDeliveryGenerationTime", values.WarriorDeliveryGenerationTime},
        {"AutosavePeriod", values.AutosavePeriod},
    };
    for (const auto& [key, value] : needed)
        settings[key].Require(value > 0, "must be above 0");
    // The index counts from 0: with 30 levels, 0 to 29 are valid. With an empty level list no
    // index passes.
    const int levels = Data::Configs().LevelConfig->GetLevelsCount();
    settings["CycledLevelStartIdx"].Require(values.CycledLevelStartIdx >= 0 && values.CycledLevelStartIdx < levels,
                                            "must be an index into the level list");
}

// Checks warriors together with the shop that sells them and the bombs. Each of the three has its
// own document, so reports name the right one.
void CheckWarriors(Inspection& inspection) {
    const Subject document = inspection.Document(RemoteConfigWrapper::WarriorConfig());
    const auto& warriors = Data::Configs().WarriorConfig->Warriors;
    CheckReliedOn(document, WarriorConfig::WarriorId, warriors.Contains(WarriorConfig::WarriorId));
    for (const auto& [id, data] : warriors) {
        document[id].Require(data.BaseDamage > 0 && data.DamageTime > 0, "BaseDamage and DamageTime must be above 0");
        // Must be above 1 so that a higher level always does more damage.
        document[id].Require(data.DamageLevelMultiplier > 1, "DamageLevelMultiplier must be above 1");
    }
    CheckShop(inspection.Document(RemoteConfigWrapper::WarriorShopConfig()));
    CheckBombs(inspection.Document(RemoteConfigWrapper::BombsConfig()));
}

// Checks enemies and the gates, which likewise have a base health and a table of multipliers by
// level.
void CheckEnemies(Inspection& inspection) {
    const Subject document = inspection.Document(RemoteConfigWrapper::EnemyConfig());
    for (const auto& [id, data] : Data::Configs().EnemyConfig->Enemies) {
        document[id].Require(data.BaseHealth > 0, "BaseHealth must be above 0");
        CheckLevelTable(document[id], data.Levels, &EnemyLevelConfig::HealthMultiplier);
        CheckDrops(document[id], data);
    }
    const Subject gates = inspection.Document(RemoteConfigWrapper::GatesConfig());
    const GatesConfigData& data = Data::Configs().GatesConfig->ConfigData;
    gates.Require(data.BaseHealth > 0, "BaseHealth must be above 0");
    CheckLevelTable(gates, data.Levels, &GatesLevelConfig::HealthMultiplier);
}

void CheckBuildings(Inspection& inspection) {
    const Subject document = inspection.Document(RemoteConfigWrapper::BuildingConfig());
    const BuildingConfig& config = *Data::Configs().BuildingConfig;
    // These three ids are required by name; the loop below checks only the buildings that the
    // table holds.
    for (const std::string_view id : {"tent", "house", "tower"})
        CheckReliedOn(document, id, config.IsBuilding(id));
    for (const auto& [id, data] : config.Buildings)
        CheckBuilding(document[id], data);
    CheckAutomation(inspection.Document(RemoteConfigWrapper::BuildingsAutomationConfig()));
}

// Checks the list of levels. A building named there must exist and have an automation entry, and
// its card must already be open when the level is reached.
void CheckLevelList(Inspection& inspection) {
    const Subject document = inspection.Document(RemoteConfigWrapper::LevelConfig());
    const LevelConfigData& data = Data::Configs().LevelConfig->LevelInfos;
    document.Require(!data.LevelList.empty(), "there are no levels");
    for (const std::string& id : data.BuildingsFallbackList)
        CheckListedBuilding(document["BuildingsFallbackList"], id);
    // The place in the list, counted from 1 and raised before use, because OpenLevel is compared
    // with it. A card that opens at level 4 is reported if the third level lists its building.
    int number = 0;
    for (const LevelConfigItemData& level : data.LevelList) {
        ++number;
        for (const std::string& id : level.BuildingsList) {
            CheckListedBuilding(document[level.LevelPrefab], id);
            const CardInfo* card = Data::Configs().CardsConfig->GetCardInfoById(id);
            // A missing card passes here, since CheckBuilding reports it.
            document[level.LevelPrefab].Require(!card || card->OpenLevel <= number, "the card \"{}\" opens later", id);
        }
    }
}

// Checks the portal's timing, the group needed by the tutorial, and the reward groups of each
// range of levels.
void CheckPortal(Inspection& inspection) {
    const Subject document = inspection.Document(RemoteConfigWrapper::PortalConfig());
    const PortalConfig& config = *Data::Configs().PortalConfig;
    const auto& entries = config.ConfigData.RewardsByLevels;
    CheckPortalPeriod(document, config.ConfigData);
    // The test for an empty list comes first, as front() may not be called on one.
    document.Require(!entries.empty() && entries.front().StartLevel == 1, "the list must start at level 1");

    constexpr std::string_view TutorialGroup = "portal_warrior_2";
    // Looked up for level 1, so the group has to be available from the start and not only in a
    // later range. The result is null if it is not.
    const PortalRewardsGroup* tutorial = config.GetRewardById(TutorialGroup, 1);
    CheckReliedOn(document, TutorialGroup, tutorial != nullptr);
    // A missing group passes this rule: the line above has already dealt with it, and the pointer
    // may not be followed.
    document[TutorialGroup].Require(!tutorial || !tutorial->IsForAds(), "the tutorial's group may not cost an ad");

    for (const PortalRewardByLevelData& entry : entries) {
        const Subject range = document[fmt::format("from level {}", entry.StartLevel)];
        // The other kinds of group can be held back by a limit, an ad or a full field. Each range
        // therefore needs one that can be dealt at any time, or the portal could be left with
        // nothing to offer.
        range.Require(std::ranges::any_of(entry.RewardsGroups, CanAlwaysBeDealt),
                      "there is no unlimited group of gold or hammers without an ad");
        CheckIds(range, entry.RewardsGroups, &PortalRewardsGroup::GroupId, ",");
        for (const PortalRewardsGroup& group : entry.RewardsGroups)
            CheckPortalGroup(range[group.GroupId], group);
    }
}

} // namespace Quillmere::Content
