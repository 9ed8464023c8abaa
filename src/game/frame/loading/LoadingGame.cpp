/*
 * Loads the config assets behind the loading screen and goes on to the game scene when all is
 * ready. Start creates the data and launches LoadProgress, which requests the assets; each answer
 * lowers the count of pending ones. Update waits for that count, the progress display and the
 * publisher's SDK, then completes the data and asks for the next scene.
 */
#include "game/frame/loading/LoadingGame.h"

#include "engine/core/Resources.h"
#include "engine/input/Screen.h"
#include "engine/scene/Fields.h"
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
#include "game/frame/Scenes.h"
#include "game/frame/loading/ErrorScreen.h"
#include "game/frame/loading/SceneLoader.h"
#include "publisher/Sdk.h"

namespace Quillmere {

void LoadingGame::Load(Fields& fields) {
    fields.Read("_uiProgress", _uiProgress);
}

void LoadingGame::Start() {
    Screen::KeepAwake(true);
    Log::SetFilter(LogLevel::Error);
    // The slots that LoadProgress fills belong to this data, so it must exist before the routine
    // starts.
    Data::Create();
    _uiProgress->ProgressCompleted += {this, [this] { _uiComplete = true; }};
    StartRoutine(this, LoadProgress());
}

template <class T>
void LoadingGame::LoadAsset(std::string_view path, ConfigSlot<T>& slot) {
    const auto assign = [this, path, &slot](const Json& asset) {
        // A failed load is counted down too, so a missing asset is logged but does not hold the
        // loading screen for ever.
        --_resourcesPending;
        if (asset)
            Guarded(path, [&] { slot.Set(asset.As<T>()); });
        // The slot is tested rather than the asset, which also covers an asset that arrived but
        // could not be converted.
        if (!slot)
            Log::Error("Asset not load: {}", path);
        else if constexpr (requires { slot->Init(); })
            slot->Init();
    };
    // Raised before the request goes out, so that even an answer given at once finds itself
    // counted. Otherwise the count would pass through -1.
    ++_resourcesPending;
    Resources::LoadAsync(std::string(path), {this, assign});
}

Routine LoadingGame::LoadProgress() {
    // The loading screen gets its first picture before the work starts.
    co_await EndOfFrame();
    Configs& configs = Data::Configs();
    LoadAsset(ConfigPath::Pool, configs.Pool);
    LoadAsset(ConfigPath::DebugItems, configs.DebugItems);
    LoadAsset(ConfigPath::Audio, configs.Audio);
    LoadAsset(ConfigPath::Ui, configs.Ui);
    LoadAsset(ConfigPath::StateMachine, configs.StateMachine);
    LoadAsset(ConfigPath::SceneConfig, configs.SceneConfig);
    LoadAsset(ConfigPath::GameConfig, configs.GameConfig);
    LoadAsset(ConfigPath::BuildingVisualConfig, configs.BuildingsVisualConfig);
    LoadAsset(ConfigPath::ChestVisualConfig, configs.ChestVisualConfig);
    LoadAsset(ConfigPath::OfferVisualConfig, configs.OffersVisualConfig);
    LoadAsset(ConfigPath::FortuneWheelVisualConfig, configs.FortuneWheelVisualConfig);
    LoadAsset(ConfigPath::LevelPrefabsConfig, configs.LevelPrefabsConfig);
    // Set only when all requests are out. Before that the pending count can be 0 because nothing
    // has been asked for yet, and Update would take this for a finished load.
    _loading = true;
}

bool LoadingGame::IsEverythingReady() const {
    const Publisher::Sdk& sdk = Publisher::Sdk::Current();
    // An open consent screen holds the game back even when everything has been loaded.
    return _resourcesPending == 0 && _uiComplete && sdk.isInitialized() && !sdk.isConsentScreenShown();
}

void LoadingGame::Update() {
    if (!_loading || !IsEverythingReady())
        return;
    // Cleared before the work, so that it runs once. If a step throws, the error screen appears
    // and the next frame does not try again.
    _loading = false;
    ErrorScreen::ShowIfFails([] {
        Data::Configs().LoadBalance();
        Data::Meta().Cards.Setup();
        Data::Meta().Offers.Setup();
        Publisher::Sdk::Current().trackApplicationLoaded();
        SceneLoader::Load(Scenes::Game, Scenes::FadeTime);
    });
}

} // namespace Quillmere
