#pragma once

#include "game/components/SceneHandles.h"

// The pointer over the field, and the unit that it drags.
namespace Quillmere {

// On an entity of its own, for one frame: the pointer went down or came up.
struct TileTouchComponent {
    Vector2Int TilePosition{0};
    Vector3 WorldPositionFirstCollision{0};
    Vector3 WorldPositionLastCollision{0};
    Vector3 ScreenPosition{0};
    bool TouchStarted = false;
    bool IsClick = false; // it came up quickly, on the cell where it went down
};

// On an entity of its own, for one frame: the pointer is down here, or has just come up.
struct DragTouchComponent {
    Vector2Int TilePosition{0};
    Vector3 WorldPosFirstCollision{0};
    Vector3 WorldPosLastCollision{0};
    Vector3 ScreenPosition{0};
};

// The player may drag this unit. Tutorials take it away and give it back.
struct DraggableComponent {};

// What touches hit on this unit; switched off while the unit is pushed aside.
struct InputColliderComponent {
    Handle<BoxCollider> Collider;
};

// The part of a unit that is lifted while it is dragged.
struct ContentTransformComponent {
    Handle<GameObject> Content;
};

// The unit is being dragged from this cell. Whoever resolves the drop removes it.
struct DragStartComponent {
    Vector2Int Position{0};
};

// For one frame: the drag began.
struct DragJustStartedComponent {};

// The unit was let go over this cell. Whoever resolves the drop removes it.
struct DragEndComponent {
    Vector2Int Position{0};
};

// Where the dragged unit lands if it is let go now.
struct LastAvailableTileComponent {
    Vector2Int TilePosition{0};
};

// The unit has made way for the drag. Its position is still the cell that it was moved from.
struct TemporaryMovedComponent {
    Vector2Int TemporaryPosition{0};
    Vector2Int MovedFrom{0};
};

// For one frame: the unit was put down, if only on its own cell.
struct JustPlacedOnFieldComponent {};

} // namespace Quillmere
