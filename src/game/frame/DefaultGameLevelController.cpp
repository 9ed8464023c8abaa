/*
 * Fills in the steps that LevelController leaves to the scene: its services, battle data, panels
 * and sequences. It also carries the time of a pause over to the return, where it becomes a
 * GameFocusedComponent in the battle's world, from which systems can tell since when the player
 * was away.
 */
#include "game/frame/DefaultGameLevelController.h"

#include "engine/ecs/World.h"
#include "game/components/SessionComponents.h"
#include "game/config/WarriorShopConfig.h"
#include "game/data/Data.h"
#include "game/frame/tables/Tables.h"
#include "game/services/TimestampService.h"

namespace Quillmere {

GameSequence::Elements DefaultGameLevelController::GetInitGameSequence() const {
    return DefaultGameInitSequence();
}

GameSequence::Elements DefaultGameLevelController::GetWinSequence() const {
    return DefaultGameWinSequence();
}

GameSequence::Elements DefaultGameLevelController::GetLoseSequence() const {
    return DefaultGameLoseSequence();
}

void DefaultGameLevelController::InitServices() {
    // The base creates the service registry, so it must run before the game's services are
    // registered.
    LevelController::InitServices();
    RegisterGameServices();
}

void DefaultGameLevelController::InitData() {
    Data::Battle().StartNewBattle();
    // The cost is stored in the battle's record, so it has to be set after the record has been
    // started afresh.
    Data::Battle().Empty.WarriorCost = Data::Configs().WarriorShopConfig->CurrentWarriorCost();
}

void DefaultGameLevelController::InitUiMapping() {
    MapPanels(Service::UiManager());
}

void DefaultGameLevelController::OnPauseChanged(bool paused) {
    LevelController::OnPauseChanged(paused);
    if (paused)
        OnPause();
    else
        OnResume();
}

void DefaultGameLevelController::OnPause() {
    Data::Battle().Empty.NeedSave = true;
    _unFocusedTimestamp = Service::Timestamp().GetUtcMilliseconds();
    Log::Info("Offline timestamp: {}", _unFocusedTimestamp);
}

void DefaultGameLevelController::OnResume() {
    // Zero means that no pause has been noted yet, so a resume that comes first has no absence to
    // report.
    if (_unFocusedTimestamp == 0)
        return;
    Log::Info("GameFocused: {}", _unFocusedTimestamp);
    World* world = Data::Battle().Empty.World;
    // Without a battle there is no world to hold the component, and the absence goes unrecorded.
    if (!world)
        return;
    // An earlier absence that no frame has made up for yet reaches up to now, and so includes this one.
    if (!world->Any<GameFocusedComponent>())
        world->Create(GameFocusedComponent{_unFocusedTimestamp});
}

} // namespace Quillmere
