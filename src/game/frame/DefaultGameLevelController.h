#pragma once

#include "game/frame/LevelController.h"

#include <cstdint>

namespace Quillmere {

// The level controller of the scene "Game". Besides bringing the game's own services, panels and sequences, it notes
// when the player leaves, so that the systems can make up for the time away.
class DefaultGameLevelController final : public LevelController {
private:
    GameSequence::Elements GetInitGameSequence() const override;
    GameSequence::Elements GetWinSequence() const override;
    GameSequence::Elements GetLoseSequence() const override;

    void InitServices() override;
    void InitData() override;
    void InitUiMapping() override;
    void OnPauseChanged(bool paused) override;

    void OnPause();
    void OnResume();

    // UTC milliseconds of the latest pause; 0 before the first one of this scene.
    std::int64_t _unFocusedTimestamp = 0;
};

} // namespace Quillmere
