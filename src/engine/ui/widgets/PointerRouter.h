#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"

namespace Engine {

class ScrollView;
class Widget;

// Follows one press from its start to its end. The press belongs to the widget that it began on, until it has moved far
// enough for a scroll view around that to take it over. It looks for targets only when the pointer goes down or up.
class PointerRouter {
public:
    void Step();

private:
    void Press(Vector2 point);
    void Hold(Vector2 point);
    void Release(Vector2 point, bool canceled);
    Handle<Widget> LetGoOfWidget();

    Handle<Widget> _widget;
    Handle<ScrollView> _scrollView;
    bool _scrolling = false;
    Vector2 _start{0};
};

} // namespace Engine
