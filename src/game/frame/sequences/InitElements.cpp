/*
 * Holds steps of a battle's setup as free functions, to be strung together in a `GameSequence`.
 * They pass results on through the sequence's context, such as the level object, and through the
 * shared data, such as settings and level indices. A step that must wait suspends the sequence,
 * and one that cannot go on throws.
 */
#include "game/frame/sequences/InitElements.h"

#include "engine/input/Screen.h"
#include "game/audio/AudioManager.h"
#include "game/config/LevelConfig.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Data.h"
#include "game/economy/offers/PurchaseRewardLogic.h"
#include "game/frame/DefaultBattleController.h"
#include "game/level/LevelLoader.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/ui/framework/UiManager.h"
#include "publisher/Sdk.h"

namespace Quillmere {
namespace {

// The second flag remembers that the default has been applied, so a remote value that changes
// later does not overwrite the player's choice.
void ApplyDefaultOnce(PlayerPrefsBool& setting, PlayerPrefsBool& isInited, bool remoteDefault) {
    if (isInited.Value())
        return;
    setting.Set(remoteDefault);
    isInited.Set(true);
}

} // namespace

void FPSElement(GameSequence&) {
    Settings& settings = Data::Settings();
    ApplyDefaultOnce(settings.FPS60Enabled, settings.IsFPS60Inited, RemoteConfigWrapper::DefaultFPS());
    Screen::SetTargetFrameRate(settings.FPS60Enabled.Value() ? 60 : 30);
}

void WaitSceneElement(GameSequence& sequence) {
    const Observable<bool>& sceneInit = Data::Battle().Empty.SceneInit;
    // A flag that is already true may not change again, so waiting for it could hold the sequence
    // forever.
    if (sceneInit.Value())
        return;
    sequence.Suspend();
    sceneInit.Changed += {sequence, [&sequence](bool, bool isInit) {
                              if (isInit)
                                  sequence.Resume();
                          }};
}

void UpdateLevelCountElement(GameSequence&) {
    Meta& meta = Data::Meta();
    const int oldCount = meta.LevelCount.Value();
    const int newCount = Data::Configs().LevelConfig->GetLevelsCount();
    // Indices run from 0, so one at or above the old count lies past the old levels. Going from 10
    // levels to 12, a player at index 10 gets 11 next, and one at index 4 is left alone. A stored
    // count of -1 does not count as an addition.
    const bool levelAdded = oldCount != -1 && oldCount < newCount;
    if (levelAdded && meta.CurrentLevelIndx.Value() >= oldCount)
        meta.NextLevelIndx.Set(newCount - 1);
    meta.LevelCount.Set(newCount);
}

void LoadLevelElement(GameSequence& sequence) {
    sequence.Context.LevelGameObject = LoadCurrentLevel();
    // The throw ends the sequence, so later steps can rely on the level object.
    if (!sequence.Context.LevelGameObject)
        throw std::runtime_error("The level cannot be loaded");
}

void AudioElement(GameSequence&) {
    Settings& settings = Data::Settings();
    ApplyDefaultOnce(settings.MusicEnabled, settings.IsMusicInited, RemoteConfigWrapper::DefaultMusic());
    ApplyDefaultOnce(settings.SoundEnabled, settings.IsSoundInited, RemoteConfigWrapper::DefaultSounds());
    AudioManager& audio = Service::AudioManager();
    audio.EnableMusic(settings.MusicEnabled.Value());
    audio.EnableSounds(settings.SoundEnabled.Value());
    audio.Play(Sounds::MainTheme);
}

void MainScreenElement(GameSequence&) {
    Service::UiManager().Show(Panels::MainScreen);
}

void HideBannerElement(GameSequence&) {
    Publisher::Sdk::Current().hideBanner();
}

void BattleControllerElement(GameSequence& sequence) {
    sequence.Context.BattleController = std::make_unique<DefaultBattleController>();
}

void SendStartLevelAnalyticsElement(GameSequence&) {
    Meta& meta = Data::Meta();
    // With 5 stored, level 5 is not reported again when it is replayed, while level 6 is reported
    // and stored.
    if (meta.Analytics.LastLevelStartedNumber.Value() >= meta.CurrentLevel.Value())
        return;
    meta.Analytics.LastLevelStartedNumber.Set(meta.CurrentLevel.Value());
    Service::AnalyticsService().SendLevelStartedEvent();
    Service::AnalyticsService().SendAreaStartedEvent(Data::Battle().Empty.GateDuration);
}

void PurchaseRewardLogicElement(GameSequence&) {
    PurchaseRewardLogic::SetupPurchaseRewards();
}

} // namespace Quillmere
