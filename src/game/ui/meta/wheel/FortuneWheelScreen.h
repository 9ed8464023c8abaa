#pragma once

#include "engine/ecs/World.h"
#include "game/ui/framework/FullScreenPanelController.h"

namespace Quillmere {

class FortuneWheelAnimations;
class ResourcesTopPanel;

// The fortune wheel, spun for free or for an ad. The prize is drawn and stored before the wheel turns, so it is had
// exactly once: when the animation shows it, when the screen closes before that, or at the game's next start.
class FortuneWheelScreen final : public FullScreenPanelController {
private:
    void OnInit() override;
    void OnDeInit() override { GiveReward(); }
    void UpdateState();
    void ShowStock(int secondsUntilNextSpin) const;
    void Spin(bool isFree);
    void GiveReward();

    Handle<ResourcesTopPanel> _resourcesTopPanel;
    Handle<FortuneWheelAnimations> _animations;
    Handle<World> _world;
    // Holds the portal's timer while a prize is pending, so that no box takes the cell that a warrior prize needs.
    Entity _portalBlockEntity;
    int _spinsInRow = 0;
};

} // namespace Quillmere
