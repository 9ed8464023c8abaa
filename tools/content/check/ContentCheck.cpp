/*
 * Constructs the game's application, fills the shared `Data::Configs()` with the balance and then
 * the config assets, and runs the given rules over them. One Inspection gathers what the rules
 * report, what they throw and what is logged as an error. The rules take no config as an argument
 * but read the shared one, so loading has to come before them and the application has to live
 * until the last has run.
 */
#include "content/check/ContentCheck.h"

#include "content/check/Inspection.h"
#include "engine/core/Resources.h"
#include "game/audio/AudioConfig.h"
#include "game/config/ChestVisualConfig.h"
#include "game/config/ConfigPath.h"
#include "game/config/DebugItemsConfig.h"
#include "game/config/GameConfig.h"
#include "game/config/IconConfigs.h"
#include "game/config/LevelPrefabsConfig.h"
#include "game/config/OffersVisualConfig.h"
#include "game/config/PoolConfig.h"
#include "game/config/SceneConfig.h"
#include "game/config/StateMachineConfig.h"
#include "game/config/UiPrefabs.h"
#include "game/data/Data.h"
#include "game/frame/Application.h"

namespace Quillmere::Content {
namespace {

template <class T>
T& LoadAsset(ConfigSlot<T>& slot, std::string_view path) {
    const Json asset = Resources::LoadJson(path);
    // Throwing ends LoadConfigs at the first absent asset, so a later one is not reported in the
    // same run.
    if (!asset)
        throw ContentError(fmt::format("{}.json: the file is missing", path));
    return slot.Set(asset.As<T>());
}

void LoadConfigs() {
    Data::Create();
    Configs& configs = Data::Configs();
    configs.LoadBalance();
    LoadAsset(configs.Audio, ConfigPath::Audio);
    LoadAsset(configs.DebugItems, ConfigPath::DebugItems);
    LoadAsset(configs.Pool, ConfigPath::Pool);
    LoadAsset(configs.Ui, ConfigPath::Ui);
    LoadAsset(configs.StateMachine, ConfigPath::StateMachine);
    LoadAsset(configs.SceneConfig, ConfigPath::SceneConfig);
    LoadAsset(configs.GameConfig, ConfigPath::GameConfig);
    LoadAsset(configs.BuildingsVisualConfig, ConfigPath::BuildingVisualConfig);
    LoadAsset(configs.ChestVisualConfig, ConfigPath::ChestVisualConfig);
    LoadAsset(configs.OffersVisualConfig, ConfigPath::OfferVisualConfig);
    LoadAsset(configs.FortuneWheelVisualConfig, ConfigPath::FortuneWheelVisualConfig);
    LoadAsset(configs.LevelPrefabsConfig, ConfigPath::LevelPrefabsConfig).Init();
}

bool Attempt(Inspection& inspection, auto&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        inspection.Report(failure.what());
        return false;
    }
}

} // namespace

std::vector<std::string> CheckContent(Environment environment, std::span<const Rule> rules) {
    Inspection inspection;
    // Set before the application is built from this environment, so errors logged during startup
    // are gathered too.
    environment.LogSink = [&](LogLevel level, const std::string& message) {
        if (level == LogLevel::Error)
            inspection.Report(message);
    };
    // The outer attempt covers startup and loading, the inner one a single rule: a rule that
    // throws loses only its own remaining checks, and the next one still runs.
    Attempt(inspection, [&] {
        const Application application(environment);
        LoadConfigs();
        for (const Rule rule : rules)
            Attempt(inspection, [&] { rule(inspection); });
    });
    return inspection.Problems();
}

} // namespace Quillmere::Content
