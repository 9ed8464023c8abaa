/*
 * Starts a scene with four elements in place of the default twelve; loading a level and setting up
 * cameras are not among them.
 */
#include "game/frame/template/EmptyLevelController.h"

#include "game/frame/sequences/InitElements.h"

namespace Quillmere {

GameSequence::Elements EmptyLevelController::GetInitGameSequence() const {
    static constexpr GameSequence::Element EmptyInitGameSequence[] = {AudioElement, FPSElement, MainScreenElement,
                                                                      BattleControllerElement};
    return EmptyInitGameSequence;
}

} // namespace Quillmere
