#pragma once

#include "game/services/Service.h"

namespace Quillmere {

// Turns raw input into the events of a single pointer: one finger at a time on a phone, the left mouse button anywhere
// else. Positions are pixels from the screen's bottom left corner.
class TouchService : public IService {
public:
    TouchService();

    Event<Vector2> OnTouchBegin;
    // The pixels moved to the right since the last frame.
    Event<float> OnSwiped;
    // Only for a touch that has stayed where it began: a click.
    Event<Vector2> OnTouchEnd;
    // In every frame in which the pointer is down, the first included.
    Event<Vector2> OnTouch;
    // For every touch that ends, click or not.
    Event<Vector2> OnTouchHoldEnd;

    void Enable(bool isEnabled) { _isEnabled = isEnabled; }
    // An aid for testing by hand: lets the space key click at the mouse.
    void UpdateKeyboard();

    void OnUpdate() override;
    void DeInit() override;

private:
    void UpdateMouse();
    void PickUpFinger();
    void FollowFinger();

    void Begin(Vector2 position);
    void Swipe(float pixels);
    void Hold(Vector2 position);
    void CheckClick(Vector2 position);
    void End(Vector2 position);

    const bool _isMobile;
    // The squared distance beyond which a touch is no click any more.
    const float _clickThreshold;
    Vector2 _touchBeginPosition{0};
    Vector2 _oldMousePosition{0};
    int _currentFingerId = 0;
    bool _isTouch = false;
    bool _isClick = false;
    bool _isEnabled = true;
};

} // namespace Quillmere
