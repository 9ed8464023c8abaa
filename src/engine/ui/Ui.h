#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace Engine {

class Button;
class GameObject;
class Target;
class Widget;
struct CanvasView;

// Questions about the interface as a whole, and its two steps in a frame. Points and rectangles are in pixels from the
// bottom left of the screen. None of it needs GL.
class Ui {
public:
    // The frontmost thing that catches a touch at this point, or null.
    static Target* TargetAt(Vector2 point);
    static bool IsOverUi(Vector2 point) { return TargetAt(point) != nullptr; }
    // The widget that a tap here would work; null when it would hit none, or one that is not interactable.
    static Widget* WidgetAt(Vector2 point);
    static Button* ButtonAt(Vector2 point);

    // The bounds of a UI object's rectangle; nothing when it is on no canvas that is being shown.
    static std::optional<Rect> ScreenRect(const GameObject& object);
    // What masks and the screen's edges leave of those; nothing when the object is switched off or faded out.
    static std::optional<Rect> VisibleRect(const GameObject& object);
    // What masks leave of a rectangle in the object's own units, whether or not it lies on the screen; nothing as for
    // `VisibleRect`.
    static std::optional<Rect> UnmaskedRect(const GameObject& object, const Rect& local);

    // Brings all canvases, sizes and positions up to date now. The runtime does so at the end of each frame.
    static void ForceLayout();

    // The canvases that are being shown, from back to front.
    static void CollectViews(std::vector<CanvasView>& views);

    // For the runtime.
    static void RegisterComponents();
    static void HandleInput();
};

} // namespace Engine
