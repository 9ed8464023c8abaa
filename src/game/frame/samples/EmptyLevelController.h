#pragma once

#include "game/frame/LevelController.h"

namespace Quillmere {

// The least that a level controller needs, to start a new kind of scene from. None of the game's scenes uses it.
class EmptyLevelController final : public LevelController {
private:
    void InitUiMapping() override;
    GameSequence::Elements GetInitGameSequence() const override;
    GameSequence::Elements GetWinSequence() const override { return {}; }
    GameSequence::Elements GetLoseSequence() const override { return {}; }
};

} // namespace Quillmere
