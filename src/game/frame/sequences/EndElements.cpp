/*
 * Moves the player on after a battle and reloads the game scene. The index is chosen from the
 * level number, so the increment has to run first if the new number is to count.
 */
#include "game/frame/sequences/EndElements.h"

#include "game/config/LevelConfig.h"
#include "game/data/Data.h"
#include "game/frame/Scenes.h"
#include "game/frame/loading/SceneLoader.h"
#include "game/level/LevelService.h"
#include "game/ui/framework/UiManager.h"

namespace Quillmere {

void IncrementCurrentLevelElement(GameSequence&) {
    PlayerPrefsInt& level = Data::Meta().CurrentLevel;
    // Adding a double keeps the largest int from overflowing before `Saturate` sees the sum.
    level.Set(Saturate(level.Value() + 1.0));
    Battle& battle = Data::Battle();
    battle.LimitedPortalPoolAds.Clear();
    battle.LimitedPortalPoolNoAds.Clear();
    battle.LastPortalPoolUpdate.Set(0);
}

void UpdateCurrentLevelIndexElement(GameSequence&) {
    Meta& meta = Data::Meta();
    // A level set aside in `NextLevelIndx` goes first and is used once; 0 stands for none.
    if (meta.NextLevelIndx.Value() >= 1) {
        meta.CurrentLevelIndx.Set(meta.NextLevelIndx.Value());
        meta.NextLevelIndx.Set(0);
        return;
    }
    const int levelsCount = Data::Configs().LevelConfig->GetLevelsCount();
    meta.CurrentLevelIndx.Set(Service::LevelService().GetLevelIndex(meta.CurrentLevel.Value(), levelsCount));
}

void RestartSceneElement(GameSequence& sequence) {
    sequence.Suspend();
    Service::UiManager().Hide(Panels::MainScreen);
    SceneLoader::Load(Scenes::Game, Scenes::FadeTime);
}

} // namespace Quillmere
