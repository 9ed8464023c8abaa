/*
 * Builds each level of the level list from its asset and compares what stands in it with the
 * loaded configs: the ids of enemies, chests and buildings, and the number of stages. The helpers
 * search the object tree under the level's root and report under the level's name. A level that
 * cannot be built is reported and skipped, and a built one is destroyed before the next is begun.
 */
#include "content/check/Inspection.h"
#include "content/check/Rules.h"
#include "engine/core/Resources.h"
#include "game/config/BuildingConfig.h"
#include "game/config/ChestTypesConfig.h"
#include "game/config/ChestsConfig.h"
#include "game/config/EnemyConfig.h"
#include "game/config/LevelConfig.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Data.h"
#include "game/level/LevelLoader.h"
#include "game/level/objects/Attachments.h"
#include "game/level/objects/Building.h"
#include "game/level/objects/Enemy.h"
#include "game/level/objects/Gates.h"
#include "game/level/objects/UnitInCage.h"

namespace Quillmere::Content {
namespace {

void CheckEnemyIds(const Subject& level, const GameObject& root) {
    const auto check = [&](const std::string& id) {
        level.Require(Data::Configs().EnemyConfig->Enemies.Contains(id), "there is no enemy \"{}\"", id);
    };
    for (const Enemy* enemy : root.GetComponentsInChildren<Enemy>())
        check(enemy->Id);
    // Caged units are looked up in the same table as free enemies.
    for (const UnitInCage* cage : root.GetComponentsInChildren<UnitInCage>())
        check(cage->CageId());
}

void CheckChestIds(const Subject& level, const GameObject& root) {
    const Configs& configs = Data::Configs();
    for (const ChestReward* reward : root.GetComponentsInChildren<ChestReward>()) {
        const std::string chest = reward->Chest();
        // A reward without ChestIds must name a chest type, one with a list must name a fixed
        // chest. An empty name passes either way.
        const bool isKnown = reward->ChestIds.empty() ? configs.ChestTypesConfig->IsChestType(chest)
                                                      : configs.ChestsConfig->Chests.Contains(chest);
        level.Require(isKnown || chest.empty(), "there is no chest \"{}\"", chest);
    }
}

// The list gives a building its id and the map its look, so the two must agree.
void CheckBuildingIds(const Subject& level, const GameObject& root, const std::vector<std::string>& listed) {
    auto buildings = root.GetComponentsInChildren<Building>();
    // Cells are ordered by x, and by y only on a tie: (3,5), (1,9), (3,2) become (1,9), (3,2),
    // (3,5).
    std::ranges::sort(buildings, {}, [](const Building* it) { return std::pair(it->Cell().x, it->Cell().y); });
    std::vector<std::string> placed;
    for (const Building* building : buildings)
        if (building->BuildingId != Building::TentId && building->BuildingId != Building::TowerId)
            placed.push_back(building->BuildingId);
    // Order and repeats count, so a placed [a, b] fails against a listed [b, a].
    level.Require(placed == listed, "BuildingsList must name the map's buildings, nearest first: [{}]",
                  fmt::format("{}", fmt::join(placed, ", ")));
}

} // namespace

void CheckLevels(Inspection& inspection) {
    const Subject document = inspection.Document(RemoteConfigWrapper::LevelConfig());
    for (const LevelConfigItemData& data : Data::Configs().LevelConfig->LevelInfos.LevelList) {
        const Subject level = document[data.LevelPrefab];
        // The file is looked for first, so that BuildLevel is called only for an asset that
        // exists.
        const bool exists = Resources::ReadFile(LevelAssetFile(data.LevelPrefab)).has_value();
        GameObject* root = exists ? BuildLevel(data.LevelPrefab) : nullptr;
        if (!level.Require(root, "there is no such level"))
            continue;
        CheckEnemyIds(level, *root);
        CheckChestIds(level, *root);
        CheckBuildingIds(level, *root, data.BuildingsList);
        const std::size_t stages = root->GetComponentsInChildren<Gates>().size();
        // With 3 gates the list may hold 3 entries or none, but not 2.
        level.Require(data.ChunkLevelModifiers.empty() || data.ChunkLevelModifiers.size() == stages,
                      "ChunkLevelModifiers needs an entry for each of the {} stages", stages);
        root->Destroy();
    }
}

} // namespace Quillmere::Content
