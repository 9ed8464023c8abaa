/*
 * Turns the pointer's state into calls on one widget and one scroll view. Step runs Press when the
 * pointer goes down, Hold while it stays down, and Release when it goes up. Press chooses both
 * receivers; Hold may take the press away from the widget in favour of the view, after which
 * Release has nothing left to click.
 */
#include "engine/ui/widgets/PointerRouter.h"

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "engine/ui/widgets/ScrollView.h"

namespace Engine {
namespace {

constexpr float DragThreshold = 20; // canvas units

ScrollView* ScrollViewAt(Vector2 point) {
    const Target* target = Ui::TargetAt(point);
    ScrollView* view = target ? target->Object().GetComponentInParent<ScrollView>() : nullptr;
    return view && view->IsActiveAndEnabled() ? view : nullptr;
}

} // namespace

void PointerRouter::Step() {
    const PointerState& pointer = Input::Pointer();
    if (pointer.WentDown)
        Press(pointer.Position);
    else if (pointer.IsHeld || pointer.WentUp)
        Hold(pointer.Position);
    // Not an else, so a press that starts and ends within one step is still released.
    if (pointer.WentUp)
        Release(pointer.Position, pointer.WasCanceled);

    if (Input::Wheel() != 0)
        if (ScrollView* view = ScrollViewAt(pointer.Position))
            view->Spin(Input::Wheel());
}

void PointerRouter::Press(Vector2 point) {
    _start = point;
    _scrolling = false;
    _scrollView = ScrollViewAt(point);
    // A press that stops a fast glide reaches no widget, so halting a list does not click what
    // happens to be under the pointer. The view is kept and can still be dragged.
    _widget = _scrollView && _scrollView->Catch() ? nullptr : Ui::WidgetAt(point);
    if (!_widget)
        return;
    if (_widget->KeepsDrags())
        _scrollView = nullptr;
    _widget->SetHeld(true);
    _widget->OnPointerDown(point);
}

void PointerRouter::Hold(Vector2 point) {
    if (_scrollView && _scrollView->IsActiveAndEnabled()) {
        // Travel counts only along the view's axis, so moving across it leaves the press with the
        // widget.
        if (!_scrolling && std::abs(_scrollView->Travel(_start, point)) > DragThreshold) {
            _scrolling = true;
            LetGoOfWidget();
            _scrollView->BeginDrag();
        }
        if (_scrolling)
            _scrollView->Drag(_scrollView->Travel(_start, point));
    }
    if (_widget && _widget->Responds())
        _widget->OnPointerHeld(point);
}

void PointerRouter::Release(Vector2 point, bool canceled) {
    if (const Handle<ScrollView> view = std::exchange(_scrollView, nullptr))
        view->EndDrag();
    const Handle<Widget> widget = LetGoOfWidget();
    // A click needs the pointer to go up over the widget it went down on.
    if (widget && !canceled && widget == Ui::WidgetAt(point))
        widget->OnClick();
}

Handle<Widget> PointerRouter::LetGoOfWidget() {
    if (_widget)
        _widget->SetHeld(false);
    return std::exchange(_widget, nullptr);
}

} // namespace Engine
