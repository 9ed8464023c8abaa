/*
 * Maps the main screen alone and sets a battle up with four elements, without loading a level or
 * waiting for the scene.
 */
#include "game/frame/samples/EmptyLevelController.h"

#include "game/frame/sequences/InitElements.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/MainScreen.h"

namespace Quillmere {

void EmptyLevelController::InitUiMapping() {
    Service::UiManager().AddMapping<MainScreen>(Panels::MainScreen);
}

GameSequence::Elements EmptyLevelController::GetInitGameSequence() const {
    // Static, because the returned span only points at the array.
    static constexpr GameSequence::Element EmptyInitGameSequence[] = {AudioElement, FPSElement, MainScreenElement,
                                                                      BattleControllerElement};
    return EmptyInitGameSequence;
}

} // namespace Quillmere
