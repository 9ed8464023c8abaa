#pragma once

#include "engine/ecs/System.h"
#include "engine/ecs/World.h"
#include "game/components/InputComponents.h"
#include "game/services/GlobalEvents.h"

#include <optional>

namespace Quillmere {

// Turns the touch service's screen points into one-frame events that say which cell the pointer is over. A gesture
// that has begun on the field always gets its end, at the last point that could be made sense of.
class InputSystem final : public System {
public:
    void Init(World& world) override;
    void Destroy(World&) override { Expire(); }

private:
    void OnTouchBegin(Vector2 screenPosition);
    void OnTouch(Vector2 screenPosition);
    void OnTouchEnd(Vector2 screenPosition);
    void OnApplicationPauseChanged(const ApplicationPauseChangedEvent& event);

    // A held pointer is steadier than a fresh one: it sticks to its cell near the edges, and sees through units.
    std::optional<DragTouchComponent> Locate(Vector2 screenPosition, bool isHeld) const;
    Vector2Int GetFieldPointFromRaycastPoint(Vector3 point, bool checkBorder) const;

    Handle<World> _world;
    bool _touchBegin = false;
    Vector2Int _touchBeginFieldPos{0};
    float _touchBeginTime = 0;
    DragTouchComponent _lastTouch;
};

// Ends the frame's input events.
class InputCleanupSystem final : public System {
public:
    void Run(World& world) override;
};

} // namespace Quillmere
