/*
 * Runs one battle from set-up to teardown. The constructor builds the pipeline, and Start hooks
 * OnUpdate to the timer. WinLevel and OnRestart only set flags, which OnUpdate reads after the
 * systems have run, so the world is not taken away from a system at work. The win or lose event is
 * raised after the teardown.
 */
#include "game/frame/DefaultBattleController.h"

#include "engine/ecs/SystemList.h"
#include "game/data/Data.h"
#include "game/frame/tables/Tables.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/services/GlobalEvents.h"
#include "game/services/Timer.h"
#include "game/ui/framework/UiManager.h"

namespace Quillmere {

DefaultBattleController::DefaultBattleController()
    : _world(std::make_unique<World>()), _systems(std::make_unique<SystemList>(*_world)) {
    AddBattleSystems(*_systems, {this, &DefaultBattleController::WinLevel});
    _systems->Init();
}

DefaultBattleController::~DefaultBattleController() {
    // The published pointer is cleared only if it still names this world, as another battle may
    // have put its own there by now.
    if (World*& published = Data::Battle().Empty.World; published == _world.get())
        published = nullptr;
}

void DefaultBattleController::Start() {
    Service::Timer().AddUpdateListener({_running, [this] { OnUpdate(); }});
    auto& events = Service::GlobalEvent();
    events.AddListener<DebugMenuRestartEvent>({_running, [this] { OnRestart(); }});
    events.AddListener<ApplicationPauseChangedEvent>(
        {_running, [this](const ApplicationPauseChangedEvent& event) { _paused = event.Paused; }});
    Data::Battle().Empty.GameStarted.Set(true);
    Log::Info("Start game");
}

void DefaultBattleController::WinLevel() {
    _gameFinished = true;
    _gameWin = true;
    Service::AnalyticsService().SendAreaCompletedEvent(Data::Battle().Empty.GateDuration);
    Data::Battle().Empty.GateDuration = -1;
}

void DefaultBattleController::OnRestart() {
    _gameFinished = true;
    _gameWin = false;
}

// The save is deleted and the next level chosen within one frame, so both reach the disk in one commit: a crash finds
// the player either just before the win or in the next level.
void DefaultBattleController::OnUpdate() {
    // A restart asked for during a pause also waits here, and takes effect after the first run
    // that follows the pause.
    if (_paused)
        return;
    _systems->Run();
    if (!_gameFinished)
        return;
    OnEndGame();
    (_gameWin ? BattleWin : BattleLose).Raise();
}

void DefaultBattleController::OnEndGame() {
    // Ends the listeners first, so that no further frame or pause event reaches a battle whose
    // systems are gone.
    _running.Reset();
    Service::UiManager().DestroyAllPanels();
    // The systems were made on the world and work with it, so they go while it still exists.
    _systems->Destroy();
    _systems.reset();
    Retire(std::move(_world));
    Data::Battle().Empty.GameStarted.Set(false);
}

} // namespace Quillmere
