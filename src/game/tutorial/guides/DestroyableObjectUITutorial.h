#pragma once

#include "game/ui/hud/world/DestroyableObjectUI.h"

namespace Quillmere {

// A health panel of gates that holds back the loss of a level until a tutorial has brought the camera to it.
class DestroyableObjectUITutorial final : public DestroyableObjectUI {
public:
    // It stops following the gates as soon as their level falls below this one.
    void Setup(World& world, Entity entity, int initialLevel);
    // Shows the new level at the peak of a bounce.
    void SwitchToTargetLevel(int targetLevel);

private:
    void OnInit() override;
    void OnUpdate() override;
    void OnScaleTrigger() const;

    AnimatorBind _gatesCounterAnimator;
    int _initialLevel = 0;
    int _targetLevel = 0;
    bool _isHeld = false;
};

} // namespace Quillmere
