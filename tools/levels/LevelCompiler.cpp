/*
 * Builds a level in a workbench and returns it as bytes. The constructor starts the runtime and
 * loads the three configs, which the workbench, the rule check and the storage manager read later.
 * Compile furnishes first, then checks, then dresses, and at last has the storage manager gather
 * the data from the root.
 */
#include "levels/LevelCompiler.h"

#include "engine/core/Resources.h"
#include "game/config/ConfigPath.h"
#include "game/config/GameConfig.h"
#include "game/config/LevelPrefabsConfig.h"
#include "game/config/SceneConfig.h"
#include "game/data/Data.h"
#include "game/frame/tables/Tables.h"
#include "game/level/format/LevelStorageManager.h"
#include "levels/Dressing.h"
#include "levels/Furnishing.h"
#include "levels/Rules.h"

namespace Levels {
namespace {

Environment WithDataIn(Environment environment, const TemporaryFolder& folder) {
    environment.Machine.DataFolder = folder.Path();
    return environment;
}

} // namespace

// The folder is declared before the runtime, so it exists when its path is needed here and is
// destroyed after the runtime.
LevelCompiler::LevelCompiler(const Environment& environment) : _runtime(WithDataIn(environment, _dataFolder)) {
    RegisterComponentTypes();
    Data::Create();
    Configs& configs = Data::Configs();
    configs.SceneConfig.Set(Resources::LoadJson(ConfigPath::SceneConfig).As<SceneConfig>());
    configs.GameConfig.Set(Resources::LoadJson(ConfigPath::GameConfig).As<GameConfig>());
    configs.LevelPrefabsConfig.Set(Resources::LoadJson(ConfigPath::LevelPrefabsConfig).As<LevelPrefabsConfig>()).Init();
}

Bytes LevelCompiler::Compile(const Json& source, Finish finish) const {
    const LevelSource level(source);
    const Workbench bench(level);
    Furnish(level, bench);
    // The check comes before the scenery, so the tiles it gathers are those that Furnish put
    // there.
    if (finish.Rules)
        CheckRules(level, bench);
    if (finish.Scenery)
        Dress(level, bench);

    LevelStorageManager storage(*Data::Configs().LevelPrefabsConfig);
    storage.GetData(bench.Root());
    BinaryWriter writer;
    try {
        storage.SaveData(writer);
    } catch (const FormatError& failure) {
        source.Fail(failure.what());
    }
    return writer.Take();
}

} // namespace Levels
