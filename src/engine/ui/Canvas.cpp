/*
 * Works out where canvases and their objects appear in pixels, and keeps screen canvases fitted to
 * the screen and their camera. `Follow` changes the canvas's size and pose and has to run again
 * when the screen or camera changes, while `View` only reads them and builds the matrix that
 * `CanvasView::Place` applies to objects. Groups and masks act during painting, by changing the
 * brush's tint, greyness and clipping.
 */
#include "engine/ui/Canvas.h"

#include "engine/input/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/paint/Brush.h"

namespace Engine {

Placement CanvasView::Place(const GameObject& object) const {
    const Matrix4& world = object.WorldMatrix();
    // Column 3 of the world matrix is the object's origin. When its w is not positive, the result
    // has zero axes, which `Placement` counts as flat, so no point can be mapped back onto it.
    const Vector4 origin = WorldToScreen * world[3];
    if (origin.w <= 0)
        return {{}, {}, {}};
    // Panels face their camera, so the slope of the projection at the origin holds for the whole rectangle.
    const Vector2 pixel = Vector2(origin) / origin.w;
    // The derivative of x/w along an axis. With w = 2, pixel x = 100 and a step of 4 in x and 0.02
    // in w, one unit covers (4 - 100 * 0.02) / 2 = 1 pixel.
    const auto slope = [&](const Vector4& axis) {
        const Vector4 step = WorldToScreen * axis;
        return (Vector2(step) - pixel * step.w) / origin.w;
    };
    return {pixel, slope(world[0]), slope(world[1])};
}

Roster<Canvas>& Canvas::All() {
    return Context::Get<Roster<Canvas>>();
}

void Canvas::Load(Fields& fields) {
    UiElement::Load(fields);
    fields.Read("world", _inWorld);
    fields.Read("order", _order);
    fields.Read("distance", _distance);
    fields.Read("camera", _camera);
}

void Canvas::OnEnable() {
    All().Join(*this, _seat);
    Follow();
}

void Canvas::SetWorldCamera(Camera* camera) {
    _camera = camera;
    Follow();
}

Vector2 Canvas::Size() {
    const Vector2 screen = Screen::Size();
    // The larger ratio wins, so neither minimum is undercut. A 1536x2048 screen gives max(0.703,
    // 0.9375), hence 1440x1920 units; a 1080x2340 screen gives 1, hence 1080x2340.
    const float unitsPerPixel = std::max(ScreenWidth / screen.x, LeastHeight / screen.y);
    return screen * unitsPerPixel;
}

void Canvas::Follow() {
    if (_inWorld)
        return;
    const Vector2 size = Size();
    Transform().SetSize(size);
    if (!_camera)
        return;
    const GameObject& eye = _camera->Object();
    Object().SetPosition(eye.Position() + eye.Forward() * _distance);
    Object().SetRotation(eye.Rotation());
    // An orthographic camera sees twice its `OrthographicSize` in height, and the canvas's height
    // in units must fill just that: with 5 and 1920 units the scale is 10 / 1920.
    Object().SetLocalScale(Vector3(2 * _camera->OrthographicSize / size.y));
}

std::optional<CanvasView> Canvas::View() const {
    CanvasView view{&Object(), FindCamera(), _inWorld, _order};
    // A missing camera passes this test, because a screen canvas can do without one; a world
    // canvas is turned away further down.
    if (view.SeenBy && !(view.SeenBy->IsActiveAndEnabled() && (view.SeenBy->CullingMask & MaskOf(Object().Layer()))))
        return std::nullopt;
    const Vector3 middle(Screen::Size() * 0.5f, 0);
    if (!_inWorld) {
        const Vector3 pixelsPerUnit(Screen::Size().x / Size().x);
        // The inverse cancels the canvas's own pose, so the camera has no part in where a screen
        // canvas is drawn. Its origin lands in the middle of the screen.
        view.WorldToScreen = Compose(middle, NoRotation, pixelsPerUnit) * glm::inverse(Object().WorldMatrix());
        return view;
    }
    if (!view.SeenBy)
        return std::nullopt;
    view.Distance = view.SeenBy->WorldToViewportPoint(Object().Position()).z;
    // Projected coordinates from -1 to 1 are scaled by half the screen and moved by as much: on a
    // width of 1080, -1 becomes 0 and 1 becomes 1080. `Place` does the division by w.
    view.WorldToScreen =
        Compose(middle, NoRotation, middle) * view.SeenBy->ProjectionMatrix() * view.SeenBy->ViewMatrix();
    return view;
}

const Camera* Canvas::FindCamera() const {
    if (_camera || !_inWorld)
        return _camera.Get();
    const Camera* first = nullptr;
    Camera::All().ForEach([&](const Camera& camera) {
        // The lowest `Depth` wins, and on a tie the camera met first stays.
        if ((camera.CullingMask & MaskOf(Object().Layer())) != 0 && (!first || camera.Depth < first->Depth))
            first = &camera;
    });
    return first;
}

void CanvasGroup::Load(Fields& fields) {
    UiElement::Load(fields);
    fields.Shorthand("alpha");
    fields.Read("alpha", Alpha);
    fields.Read("interactable", Interactable);
    fields.Read("blocksPointer", BlocksPointer);
    fields.Read("grey", Grey);
}

void CanvasGroup::BeforePaint(Brush& brush) const {
    // Multiplied into the tint that is already there: 0.5 on top of 0.5 leaves 0.25. Grey can only
    // be switched on here, so an inner group cannot undo an outer one.
    brush.Current.Tint.A *= Clamp01(Alpha);
    brush.Current.Grey |= Grey;
}

AnimatedProperty CanvasGroup::FindProperty(std::string_view name) {
    return name == "alpha" ? AnimatedProperty::Of(Alpha) : AnimatedProperty();
}

void Mask::Load(Fields& fields) {
    UiElement::Load(fields);
    fields.Shorthand("radius");
    fields.Read("radius", _radius);
    fields.Read("inset", _inset);
}

void Mask::BeforeChildren(Brush& brush) const {
    // The pointer search tests this same window, but as a plain rectangle: the radius only shapes
    // the drawing.
    brush.ClipTo(Window(), _radius);
}

} // namespace Engine
