#pragma once

#include "game/frame/sequences/GameSequence.h"

// The steps that set a battle up.
namespace Quillmere {

// Sets the target frame rate from the player's setting, whose default comes from the remote settings once.
void FPSElement(GameSequence& sequence);
// Waits until SceneLinks has handed over the cameras.
void WaitSceneElement(GameSequence& sequence);
// When an update has added levels, a player who had run out of them gets the newest one next.
void UpdateLevelCountElement(GameSequence& sequence);
void LoadLevelElement(GameSequence& sequence);
// Notes the rows of the level's gates and the number of its enemies.
void CollectAnalyticsDataElement(GameSequence& sequence);
// Makes the field's cameras and the interface's camera span the level's width, whatever the shape of the screen.
void SetupCamerasElement(GameSequence& sequence);
// Switches music and sounds as the player has set them, the first time as the remote settings say, and starts the
// main theme.
void AudioElement(GameSequence& sequence);
void MainScreenElement(GameSequence& sequence);
void HideBannerElement(GameSequence& sequence);
// Makes the battle, which turns the loaded level into entities and applies the save; the level controller starts it.
void BattleControllerElement(GameSequence& sequence);
// Reports the level's start, unless an earlier run of the game has done so.
void SendStartLevelAnalyticsElement(GameSequence& sequence);
// Builds the table of what each pack of the store grants.
void PurchaseRewardLogicElement(GameSequence& sequence);

} // namespace Quillmere
