/*
 * Finds what lies under a pixel and which part of an object can be seen. Both start from canvas
 * views made afresh for each question. The pointer search takes the views from front to back and
 * descends from each root, while the rectangle questions climb from the object to its canvas,
 * gathering masks and groups on the way. They use rectangles as they stand; `ForceLayout` brings
 * these up to date first.
 */
#include "engine/ui/Ui.h"

#include "engine/input/Screen.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutQueue.h"
#include "engine/ui/layout/Shrink.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/PointerRouter.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"

#include <tuple>

namespace Engine {
namespace {

// Null both for a missing component and for one that is switched off, so a disabled mask or group
// has no effect.
template <class T>
T* Running(const GameObject& object) {
    T* component = object.GetComponent<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

Target* FindTarget(const CanvasView& view, const GameObject& object, Vector2 point) {
    const RectTransform* rect = Running<RectTransform>(object);
    const CanvasGroup* group = rect ? Running<CanvasGroup>(object) : nullptr;
    // Each of these ends the search for the whole branch, not just for this object. A canvas
    // inside another is passed over because it has a view of its own, and would otherwise be
    // searched with the wrong matrix.
    if (!rect || (group && !group->BlocksPointer) || (&object != view.Root && object.GetComponent<Canvas>()))
        return nullptr;
    const std::optional<Vector2> local = view.Place(object).ToLocal(point);
    if (!local)
        return nullptr;

    // Later children are tried first, and children before the object itself. Outside a mask only
    // the children are out of reach; the object's own targets are still tried. Without a mask,
    // children that stick out of their parent's rectangle can be found too.
    if (const Mask* mask = Running<Mask>(object); !mask || mask->Window().Contains(*local))
        for (int i = object.ChildCount() - 1; i >= 0; --i)
            if (Target* found = FindTarget(view, object.Child(i), point))
                return found;
    for (UiElement* element : rect->Elements())
        if (auto* target = dynamic_cast<Target*>(element); target && target->IsEnabled() && target->Catches(*local))
            return target;
    return nullptr;
}

std::optional<CanvasView> ViewOf(const GameObject& object) {
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    return canvas && canvas->IsActiveAndEnabled() ? canvas->View() : std::nullopt;
}

} // namespace

Target* Ui::TargetAt(Vector2 point) {
    std::vector<CanvasView> views;
    CollectViews(views);
    // The views are sorted from back to front, so the search starts at the end.
    for (auto view = views.rbegin(); view != views.rend(); ++view)
        if (Target* found = FindTarget(*view, *view->Root, point))
            return found;
    return nullptr;
}

Widget* Ui::WidgetAt(Vector2 point) {
    const Target* target = TargetAt(point);
    // The target may sit on an object below its widget, so the nearest widget upwards is taken.
    // One that does not respond gives null; nothing behind it is tried, as it has caught the
    // pointer.
    Widget* widget = target ? target->Object().GetComponentInParent<Widget>() : nullptr;
    return widget && widget->Responds() ? widget : nullptr;
}

Button* Ui::ButtonAt(Vector2 point) {
    return dynamic_cast<Button*>(WidgetAt(point));
}

std::optional<Rect> Ui::ScreenRect(const GameObject& object) {
    const std::optional<CanvasView> view = ViewOf(object);
    const RectTransform* rect = object.GetComponent<RectTransform>();
    // The upright box around the four corners, so larger than a turned object itself. Masks and
    // screen edges do not cut it.
    return view && rect ? std::optional(view->Place(object).ScreenBounds(rect->LocalRect())) : std::nullopt;
}

std::optional<Rect> Ui::VisibleRect(const GameObject& object) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    const std::optional<Rect> unmasked = rect ? UnmaskedRect(object, rect->LocalRect()) : std::nullopt;
    if (!unmasked)
        return std::nullopt;
    // Intersected with the screen in pixels, from (0, 0) to its size. What lies wholly outside
    // gives nothing, not an empty rectangle.
    const Rect visible = unmasked->Intersection({{}, Screen::Size()});
    return visible.IsEmpty() ? std::nullopt : std::optional(visible);
}

std::optional<Rect> Ui::UnmaskedRect(const GameObject& object, const Rect& local) {
    const std::optional<CanvasView> view = object.IsActiveInHierarchy() ? ViewOf(object) : std::nullopt;
    if (!view)
        return std::nullopt;
    Rect visible = view->Place(object).ScreenBounds(local);
    // Runs up to and including the canvas's root. The object's own group counts, as it fades the
    // object too, but its own mask does not, as that clips only what is below.
    for (const GameObject* above = &object; above != view->Root->Parent(); above = above->Parent()) {
        if (const CanvasGroup* group = Running<CanvasGroup>(*above); group && group->Alpha <= 0)
            return std::nullopt;
        // Boxes are intersected, not exact shapes: a span of 0 to 100 under a mask from 60 to 200
        // leaves 60 to 100, but under a turned mask the result can be larger than what is really
        // seen.
        if (const Mask* mask = Running<Mask>(*above); mask && above != &object)
            visible = visible.Intersection(view->Place(*above).ScreenBounds(mask->Window()));
    }
    return visible.IsEmpty() ? std::nullopt : std::optional(visible);
}

void Ui::ForceLayout() {
    // Canvases go first: a changed screen resizes them, and the layout has to work with the new
    // sizes.
    Canvas::All().ForEach([](Canvas& canvas) { canvas.Follow(); });
    Context::Get<LayoutQueue>().Run();
}

void Ui::CollectViews(std::vector<CanvasView>& views) {
    const auto behind = [](const CanvasView& a, const CanvasView& b) {
        // World canvases come before screen canvases, then lower orders before higher ones, then
        // farther before nearer: distances 20 and 5 compare as -20 and -5, which puts the farther
        // one behind.
        return std::tuple(!a.InWorld, a.Order, -a.Distance) < std::tuple(!b.InWorld, b.Order, -b.Distance);
    };
    views.clear();
    Canvas::All().ForEach([&](const Canvas& canvas) {
        // Inserting at the upper bound keeps the list sorted and places a canvas after its equals,
        // so of two that tie the later in the roster is in front.
        if (const std::optional<CanvasView> view = canvas.View())
            views.insert(std::ranges::upper_bound(views, *view, behind), *view);
    });
}

void Ui::RegisterComponents() {
    // The only type here whose registered name differs from its class name.
    ComponentTypes::Add<RectTransform>("Rect");
    ComponentTypes::Add<Canvas>("Canvas");
    ComponentTypes::Add<CanvasGroup>("CanvasGroup");
    ComponentTypes::Add<Mask>("Mask");
    ComponentTypes::Add<Row>("Row");
    ComponentTypes::Add<Column>("Column");
    ComponentTypes::Add<Grid>("Grid");
    ComponentTypes::Add<Shrink>("Shrink");
    ComponentTypes::Add<Image>("Image");
    ComponentTypes::Add<Plate>("Plate");
    ComponentTypes::Add<Rays>("Rays");
    ComponentTypes::Add<Label>("Label");
    ComponentTypes::Add<Target>("Target");
    ComponentTypes::Add<Button>("Button");
    ComponentTypes::Add<Toggle>("Toggle");
    ComponentTypes::Add<Slider>("Slider");
    ComponentTypes::Add<ScrollView>("ScrollView");
    ComponentTypes::Add<InputField>("InputField");
    ComponentTypes::Add<Dropdown>("Dropdown");
}

void Ui::HandleInput() {
    Context::Get<PointerRouter>().Step();
}

} // namespace Engine
