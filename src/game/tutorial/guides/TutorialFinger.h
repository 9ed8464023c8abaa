#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "game/services/Prelude.h"

#include <functional>

namespace Engine {
class Animator;
}

namespace Quillmere {

// Where the finger points.
enum class TutorialFingerType { Top, Right, Bottom };

// The hand that shows where to tap or how to swipe. Its object's origin is the fingertip.
class TutorialFinger final : public Component {
public:
    void RotateFinger(TutorialFingerType type) const;
    void ShowClick(TutorialFingerType type);
    void ShowSwipe(TutorialFingerType type);
    void Hide() const { Object().Destroy(); }
    bool IsSwipe() const { return _isSwipe; }

    // In canvas units from the middle of its parent.
    void Place(Vector2 position) const;
    // Keeps to that position in every frame, and goes away with the target.
    void Follow(Lifetime target, std::function<Vector2()> position);

    void Load(Fields& fields) override;
    void LateUpdate() override;

private:
    Routine Appear();

    Handle<GameObject> _fingerToRotate;
    Handle<Animator> _animator;
    bool _isSwipe = false;
    Lifetime _target;
    std::function<Vector2()> _position;
};

} // namespace Quillmere
