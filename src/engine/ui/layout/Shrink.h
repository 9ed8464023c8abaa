#pragma once

#include "engine/ui/UiElement.h"

namespace Engine {

// Makes each child smaller, evenly on both axes, until it fits the object's rectangle; it never makes one larger. A
// screen laid out for the room of a phone keeps that look wherever there is as much room, and still fits where the
// safe area leaves less.
class Shrink final : public UiElement {
public:
    void OnEnable() override { RequestLayout(); }
    void OnChildrenChanged() override { RequestLayout(); }
    void OnResized() override { RequestLayout(); }
    void OnChildResized() override { RequestLayout(); }
    void Arrange() override;
};

} // namespace Engine
