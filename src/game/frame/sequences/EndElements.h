#pragma once

#include "game/frame/sequences/GameSequence.h"

// The steps that follow the end of a battle.
namespace Quillmere {

// Also empties the portal's pools, which belong to one level.
void IncrementCurrentLevelElement(GameSequence& sequence);
// Chooses which of the configured levels is played next.
void UpdateCurrentLevelIndexElement(GameSequence& sequence);
// Never finishes: the sequence ends with its scene.
void RestartSceneElement(GameSequence& sequence);

} // namespace Quillmere
