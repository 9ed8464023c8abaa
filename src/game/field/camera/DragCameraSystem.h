#pragma once

#include "engine/ecs/System.h"
#include "game/components/InputComponents.h"

namespace Quillmere {

// Scrolls the field along its rows. The ground stays under a finger that holds no unit, and glides on after a quick
// swipe as if the finger were slowing down.
class DragCameraSystem final : public System {
public:
    // The rig's z that puts this cell's row in the middle of the screen, as far as the limits allow.
    static float GetCameraPositionToCenterOnPos(Vector2Int fieldPos);

    void Init(World& world) override;
    void Run(World& world) override;
    void Destroy(World&) override { Expire(); }

private:
    void HandleTouchBegin(World& world, const TileTouchComponent& touch);
    void HandleTouchEnd(Vector2 screenPosition);
    void OnDecelerationUpdate();
    void StopGlide();
    void MoveCamera(Vector2 screenPosition);

    bool _dragStarted = false;
    Vector2 _lastScreenPos{0};
    // In viewport units.
    Vector2 _dragStartedPosition{0};
    float _dragStartedTime = 0;
    // In pixels a second.
    float _currentDragSpeed = 0;
    Vector2 _dragDirection{0};
};

} // namespace Quillmere
