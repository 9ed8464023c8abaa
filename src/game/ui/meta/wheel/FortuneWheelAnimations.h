#pragma once

#include "game/config/FortuneWheelConfig.h"
#include "game/ui/framework/PanelController.h"

namespace Quillmere {

class ResourcesTopPanel;

// The picture and the amount of one prize.
class PrizeAppearance final : public ISubpanelController {
public:
    void Setup(const FortuneWheelSlot& slot) const;
};

// Turns the wheel to a prize that is already decided, lifts that prize out, shows it for a while, and puts the wheel
// back. It grants nothing itself.
class FortuneWheelAnimations final : public ISubpanelController {
public:
    Event<> ShouldGiveReward;
    Event<> ShouldUpdateState;

    // The bar whose counters the prizes fly to.
    void Setup(ResourcesTopPanel& resourcesTopPanel);
    void SpinToSlot(const FortuneWheelSlot& slot);
    static int GetSectionFromAngle(float degrees);

    bool AnimationIsRunning() const { return _animationIsRunning; }
    bool WheelIsRotating() const { return _wheelIsRotating; }

private:
    void OnInit() override;
    void SetAngle(float degrees);
    void Turn(float degrees);
    void Reveal(const FortuneWheelSlot& slot, int index);
    void FlyPrize(const FortuneWheelSlot& slot) const;
    void ShowSkippedIncome(int minutes) const;
    void Restore();

    Handle<ResourcesTopPanel> _resourcesTopPanel;
    Handle<GameObject> _wheel;
    CanvasGroupBind _wheelContainer;
    CanvasGroupBind _reward;
    CanvasGroupBind _timeSkipper;
    Handle<PrizeAppearance> _rewardPrizeAppearance;
    std::vector<Handle<PrizeAppearance>> _prizes;
    float _angle = 0; // Anticlockwise, from 0 up to 360.
    int _lastSection = 0;
    bool _animationIsRunning = false;
    bool _wheelIsRotating = false;
};

} // namespace Quillmere
