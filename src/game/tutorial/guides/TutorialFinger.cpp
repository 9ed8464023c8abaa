/*
 * Turns, animates and places the tutorial's hand. A click and a swipe differ only in a flag, which
 * Appear reads after the entrance to choose the next animation. Follow stores a position function
 * that LateUpdate asks in each frame, until the target is gone and the finger destroys itself.
 */
#include "game/tutorial/guides/TutorialFinger.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Quillmere {

void TutorialFinger::Load(Fields& fields) {
    fields.Read("_fingerToRotate", _fingerToRotate);
    fields.Read("_animator", _animator);
}

void TutorialFinger::RotateFinger(TutorialFingerType type) const {
    switch (type) {
    case TutorialFingerType::Top:
        return _fingerToRotate->SetLocalRotation(Euler({0, 0, 0}));
    case TutorialFingerType::Right:
        return _fingerToRotate->SetLocalRotation(Euler({0, 0, -90}));
    case TutorialFingerType::Bottom:
        // The two half turns together flip the hand upside down but keep its left and right, which
        // a turn about z alone would swap.
        return _fingerToRotate->SetLocalRotation(Euler({0, 180, 180}));
    }
    Log::Error("Unsupported finger direction");
}

void TutorialFinger::ShowClick(TutorialFingerType type) {
    _isSwipe = false;
    RotateFinger(type);
    StartRoutine(this, Appear());
}

void TutorialFinger::ShowSwipe(TutorialFingerType type) {
    _isSwipe = true;
    RotateFinger(type);
    StartRoutine(this, Appear());
}

Routine TutorialFinger::Appear() {
    _animator->SetTrigger("In");
    while (_animator->NormalizedTime() < 1)
        co_await NextFrame();
    _animator->SetTrigger(_isSwipe ? "Swipe" : "Click");
}

void TutorialFinger::Place(Vector2 position) const {
    RectTransform::Of(Object()).SetAnchoredPosition(position);
}

void TutorialFinger::Follow(Lifetime target, std::function<Vector2()> position) {
    _target = std::move(target);
    _position = std::move(position);
    // Placed at once, so that the finger need not wait for the next LateUpdate.
    Place(_position());
}

void TutorialFinger::LateUpdate() {
    // Without a call to Follow, the finger stays where Place has put it.
    if (!_position)
        return;
    if (_target.IsAlive())
        Place(_position());
    else
        Hide();
}

} // namespace Quillmere
