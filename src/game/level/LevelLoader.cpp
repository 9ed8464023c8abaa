/*
 * Turns the stored number of the current level into a playable level in the scene. The level's
 * index gives its name, the name gives a binary asset, and the storage manager reads that asset
 * and applies it to a new root object. The root is kept only if it describes a usable field. The
 * battle data is written last, after a successful build.
 */
#include "game/level/LevelLoader.h"

#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "game/config/ConfigPath.h"
#include "game/config/LevelConfig.h"
#include "game/data/Data.h"
#include "game/level/GameLevel.h"
#include "game/level/LevelService.h"
#include "game/level/format/LevelStorageManager.h"
#include "game/services/Service.h"

namespace Quillmere {
namespace {

constexpr std::string_view FallbackLevel = "Level_4";

// Every cell becomes entities, so a damaged size must not be believed.
constexpr std::int64_t MaxCells = 10'000;

// A name with a slash or backslash is treated as missing, which keeps the lookup inside the levels
// folder.
std::optional<std::string> ReadAsset(std::string_view name) {
    const bool isPlainName = name.find_first_of("/\\") == std::string_view::npos;
    return isPlainName ? Resources::ReadFile(LevelAssetFile(name)) : std::nullopt;
}

bool HasField(const GameObject& root) {
    const auto* level = root.GetComponent<GameLevel>();
    // Multiplied in 64 bits, since a damaged size such as 100,000 by 100,000 would overflow an
    // int. A root without a GameLevel counts as 0 cells, which ends the test below before the null
    // pointer is used.
    const std::int64_t cells = level ? std::int64_t{level->Width} * level->Height : 0;
    return cells > 0 && cells <= MaxCells && level->CameraUnitsWidth > 0;
}

} // namespace

std::string LevelAssetFile(std::string_view name) {
    return fmt::format("{}/{}.bytes", ResourcesPath::Levels, name);
}

int GetCurrentLevelIndex() {
    Meta& meta = Data::Meta();
    // An index of 0 can mean the first level or one that was never set; a level number of 2 or
    // more points to the latter. With 20 levels, level 5 then gets index 4.
    if (meta.CurrentLevelIndx.Value() == 0 && meta.CurrentLevel.Value() >= 2) {
        const int count = Data::Configs().LevelConfig->GetLevelsCount();
        meta.CurrentLevelIndx.Set(Service::LevelService().GetLevelIndex(meta.CurrentLevel.Value(), count));
    }
    return meta.CurrentLevelIndx.Value();
}

GameObject* BuildLevel(const std::string& name) {
    std::optional<std::string> asset = ReadAsset(name);
    if (!asset) {
        Log::Error("Binary level asset not found: {}", name);
        asset = ReadAsset(FallbackLevel);
    }
    if (!asset)
        return nullptr;

    LevelStorageManager storage(*Data::Configs().LevelPrefabsConfig);
    try {
        BinaryReader reader(AsBytes(*asset));
        storage.LoadData(reader);
    } catch (const std::exception& failure) {
        // The failure is only logged, so that what was read before it can still be applied;
        // HasField decides whether that is enough.
        Log::Error("Wrong binary format in level: {}", name);
        Log::Error("{}", failure.what());
    }

    // The root bears the requested name even when the fallback's asset was read.
    GameObject& root = GameObject::Create(name);
    storage.ApplyData(root);
    if (HasField(root))
        return &root;
    // The half-built root is removed, so a failed build leaves no object behind in the scene.
    root.Destroy();
    return nullptr;
}

GameObject* LoadCurrentLevel() {
    const std::string& name = Data::Configs().LevelConfig->GetLevelData(GetCurrentLevelIndex()).LevelPrefab;
    GameObject* root = BuildLevel(name);
    if (!root)
        return nullptr;
    // Cannot fail here, as BuildLevel returns only roots that have a GameLevel.
    const auto& level = root->RequireComponent<GameLevel>();
    Battle& battle = Data::Battle();
    battle.LoadedLevelName = name;
    battle.LoadedLevelVersion = level.Version;
    battle.CameraHeightTilesOffset = level.AdditionalTilesHeightCamera;
    battle.Empty.CurrentLevelName = name;
    return root;
}

} // namespace Quillmere
