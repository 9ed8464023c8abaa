#pragma once

#include "game/frame/sequences/GameSequence.h"

namespace Engine {
class SystemList;
}

// The lists of everything that the game is made of, each in a file of its own beside this one.
namespace Quillmere {

class UiManager;

// What templates and animators can name.
void RegisterComponentTypes();

void RegisterCoreServices();
void RegisterGameServices();

void MapPanels(UiManager& ui);

void AddBattleSystems(SystemList& pipeline, const Delegate<>& winLevel);

GameSequence::Elements DefaultGameInitSequence();
GameSequence::Elements DefaultGameWinSequence();
GameSequence::Elements DefaultGameLoseSequence();

} // namespace Quillmere
