#pragma once

#include "game/frame/IBattleController.h"

#include <memory>

namespace Engine {
class SystemList;
class World;
} // namespace Engine

namespace Quillmere {

// Owns one battle: its entity world and the pipeline of systems that works on it. Making it sets all systems up, which
// turns the level into entities and applies the battle save. Once started it runs the pipeline in every frame in which
// the application is not paused, and tears the battle down after the run that ends it.
class DefaultBattleController final : public IBattleController {
public:
    DefaultBattleController();
    // A battle that is merely left is not torn down, so its save stays.
    ~DefaultBattleController() override;

    void Start() override;
    // The systems after the caller still run in this frame.
    void WinLevel();

private:
    void OnUpdate();
    void OnRestart();
    void OnEndGame();

    std::unique_ptr<World> _world;
    std::unique_ptr<SystemList> _systems;
    // Owns the listeners of the running battle.
    Scope _running;
    bool _gameFinished = false;
    bool _gameWin = false;
    bool _paused = false;
};

} // namespace Quillmere
