/*
 * Freezes the panel of some gates when their level drops, and reveals the new level later on
 * demand. SwitchToTargetLevel only stores the level and starts the bounce; the numbers change when
 * the animation's marker calls OnScaleTrigger.
 */
#include "game/tutorial/guides/DestroyableObjectUITutorial.h"

#include "game/components/IdentityComponents.h"

namespace Quillmere {

void DestroyableObjectUITutorial::OnInit() {
    DestroyableObjectUI::OnInit();
    _gatesCounterAnimator = Bind("Gates");
    Bind<AnimationMarkerBind>("Gates").Triggered += {this, &DestroyableObjectUITutorial::OnScaleTrigger};
}

void DestroyableObjectUITutorial::Setup(World& world, Entity entity, int initialLevel) {
    _initialLevel = initialLevel;
    DestroyableObjectUI::Setup(world, entity);
}

void DestroyableObjectUITutorial::OnUpdate() {
    const auto* level = Subject().TryGet<LevelComponent>();
    // Once set, the hold stays: with an initial level of 3, the first sight of level 2 stops the
    // base updates for good.
    _isHeld |= level && level->Level < _initialLevel;
    if (!_isHeld)
        DestroyableObjectUI::OnUpdate();
}

void DestroyableObjectUITutorial::SwitchToTargetLevel(int targetLevel) {
    _targetLevel = targetLevel;
    _gatesCounterAnimator.SetTrigger("Scale");
}

void DestroyableObjectUITutorial::OnScaleTrigger() const {
    Display().ShowLevel(_targetLevel);
    Display().ShowHealth(Subject());
}

} // namespace Quillmere
