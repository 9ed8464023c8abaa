#pragma once

#include "engine/ecs/World.h"
#include "game/components/InputComponents.h"

#include <optional>

namespace Quillmere {

// Recognises a touch that ends on the cell where it began, however long it took. It knows only of the touches that
// began while it was being asked.
class CellTap {
public:
    // The cell that was tapped in this frame, if any.
    std::optional<Vector2Int> Poll(World& world) {
        std::optional<Vector2Int> tapped;
        for (auto [entity, touch] : world.Filter<TileTouchComponent>()) {
            if (touch.TouchStarted)
                _touchStartPosition = touch.TilePosition;
            else if (touch.TilePosition == _touchStartPosition)
                tapped = touch.TilePosition;
        }
        return tapped;
    }

private:
    Vector2Int _touchStartPosition{0};
};

} // namespace Quillmere
