/*
 * Leads a scene from its services through the init sequence into a battle, and on to a closing
 * sequence. When the init sequence finishes, OnBattleReady takes the battle controller over from
 * the sequence's context, and that controller's two events decide which sequence runs next.
 */
#include "game/frame/LevelController.h"

#include "game/frame/loading/ErrorScreen.h"
#include "game/frame/tables/Tables.h"
#include "game/services/GlobalEvents.h"

namespace Quillmere {

void LevelController::Start() {
    // The steps build on one another, so an exception in one skips the rest and brings up the
    // error screen.
    ErrorScreen::ShowIfFails([this] {
        InitServices();
        InitData();
        InitUiMapping();
        RunSequence(GetInitGameSequence(), {this, &LevelController::OnBattleReady});
    });
}

void LevelController::Update() {
    // There is no service before InitServices has run, nor after OnDestroy.
    if (_service)
        _service->OnUpdate();
}

void LevelController::OnDestroy() {
    // The sequence and the battle are given up first, while the services and the data still exist.
    Retire(std::move(_sequence));
    Retire(std::move(_battleController));
    if (_service)
        std::exchange(_service, nullptr)->DeInit();
    DeInitData();
}

void LevelController::OnApplicationPause(bool paused) {
    if (_service)
        OnPauseChanged(paused);
}

void LevelController::InitServices() {
    _service = &Service::Create();
    RegisterCoreServices();
}

void LevelController::OnPauseChanged(bool paused) {
    Log::Info("Application paused: {}", paused);
    Service::GlobalEvent().Dispatch(ApplicationPauseChangedEvent{paused});
}

void LevelController::RunSequence(GameSequence::Elements elements, Delegate<SequenceContext&> finished) {
    Retire(std::exchange(_sequence, std::make_unique<GameSequence>(elements, std::move(finished))));
    _sequence->Start();
}

void LevelController::OnBattleReady(SequenceContext& context) {
    _battleController = std::move(context.BattleController);
    // Both events are subscribed to before the battle starts, so its end cannot be missed.
    _battleController->BattleWin += {this, [this] { RunSequence(GetWinSequence()); }};
    _battleController->BattleLose += {this, [this] { RunSequence(GetLoseSequence()); }};
    _battleController->Start();
}

} // namespace Quillmere
