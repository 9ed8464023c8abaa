#pragma once

#include <memory>

#include "engine/ui/UiDrawList.h"

namespace Engine {

// Reads the canvases of the running scene into a draw list. It changes nothing in the scene and needs no GL; the
// renderer keeps one for as long as it lives.
class UiPainter {
public:
    UiPainter();
    ~UiPainter();

    void Paint(SpriteSource& sprites, UiDrawList& list);

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Engine
