#pragma once

#include "engine/core/Lifetime.h"

#include <vector>

namespace Engine {

class UiElement;

// The elements that have asked to be arranged. Arranging one resizes others, which then ask in turn, until all has
// settled; in a frame in which nothing changed the queue is empty and layout costs nothing.
class LayoutQueue {
public:
    void Add(UiElement& element);
    void Run();

private:
    std::vector<Handle<UiElement>> _waiting;
    std::vector<Handle<UiElement>> _round;
};

} // namespace Engine
