#pragma once

#include "engine/input/Screen.h"
#include "game/services/Service.h"

namespace Quillmere {

class InputService final : public IService {
public:
    // A point on the screen's edge is inside.
    bool IsOutOfScreenPosition(Vector2 position) const { return !Rect{{0, 0}, Screen::Size()}.Contains(position); }
};

} // namespace Quillmere
