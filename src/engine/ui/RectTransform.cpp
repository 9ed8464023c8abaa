/*
 * Derives a rectangle's size and place from its parent's and passes changes down the tree. `Load`
 * merges the template layers into anchors, pivot, size delta and offset. `FollowParent` then does
 * the central work: it carries the object along with its anchor point, recomputes the size and, if
 * that changed, has `ReportResize` make the children follow in turn. The anchor point and parent
 * of the last run are remembered, because movement is applied as a difference and not as an
 * absolute position.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Insets.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiTheme.h"

namespace Engine {
namespace {

constexpr float DefaultSide = 100;
constexpr float Negligible = 0.001f;

// What the templates say of a rectangle, all their layers taken together.
struct RectSettings {
    Rect Anchors{Vector2(0.5f), Vector2(0.5f)};
    Vector2 Pivot{0.5f};
    Vector2 At{0};
    // Unset is not the same as zero: `Load` then takes 100 units on an axis that does not stretch
    // and the full span on one that does.
    std::optional<Vector2> Size;
    Insets Inset;
};

Rect ReadAnchors(const Json& json) {
    if (json.IsArray() && json.Size() == 4) {
        const auto shares = json.As<Vector4>();
        return {{shares.x, shares.y}, {shares.z, shares.w}};
    }
    if (json.IsString() && json.AsText().starts_with("fill")) {
        constexpr std::string_view Names[] = {"fill",  "fillX",    "fillTop",  "fillBottom",
                                              "fillY", "fillLeft", "fillRight"};
        // In the order of `Names`, since the index of the name picks the span. "fillX" stretches
        // in width only, at half the parent's height.
        constexpr Rect Spans[] = {{{0, 0}, {1, 1}},       {{0, 0.5f}, {1, 0.5f}}, {{0, 1}, {1, 1}}, {{0, 0}, {1, 0}},
                                  {{0.5f, 0}, {0.5f, 1}}, {{0, 0}, {0, 1}},       {{1, 0}, {1, 1}}};
        return Spans[json.AsChoice(Names)];
    }
    // An alignment is a single point, so both anchors coincide and nothing stretches.
    return {ReadAlignment(json), ReadAlignment(json)};
}

void ReadShortForm(const Json& json, RectSettings& settings) {
    const std::vector<Json> items = json.IsString() ? std::vector{json} : json.Items();
    const bool anchored = !items.empty() && items.front().IsString();
    std::vector<float> numbers;
    for (std::size_t i = anchored ? 1 : 0; i < items.size(); ++i)
        numbers.push_back(items[i].As<float>());
    const std::size_t count = numbers.size();
    if (anchored)
        settings.Anchors = ReadAnchors(items.front());

    // After a plain "fill" the numbers are insets, repeated as needed: 8, 4 gives left 8, top 4,
    // right 8, bottom 4, and no number gives zeros. Three cannot be spread over four sides and end
    // in the failure below. Position and size from earlier layers are dropped, as they would
    // distort the fill.
    if (anchored && items.front().AsText() == "fill" && count != 3 && count <= 4) {
        const auto side = [&](std::size_t index) { return count > 0 ? numbers[index % count] : 0; };
        settings.Inset = {side(0), side(1), side(2), side(3)};
        settings.At = {};
        settings.Size.reset();
    } else if (count == 4) {
        settings.At = {numbers[0], numbers[1]};
        settings.Size = {numbers[2], numbers[3]};
    } else if (count == 2 && anchored) {
        // Two numbers are a position after an anchor, but a size without one.
        settings.At = {numbers[0], numbers[1]};
    } else if (count == 2) {
        settings.Size = {numbers[0], numbers[1]};
    } else if (count > 0) {
        json.Fail("expected [width, height], [x, y, width, height], or an anchor before [x, y] or all four");
    }
}

RectSettings ReadSettings(const std::vector<Json>& layers) {
    RectSettings settings;
    // Layers are applied in order to the same settings, so a later anchor or pivot replaces an
    // earlier one.
    for (const Json& layer : layers) {
        if (!layer.IsObject()) {
            ReadShortForm(layer, settings);
            continue;
        }
        if (layer["anchor"])
            settings.Anchors = ReadAnchors(layer["anchor"]);
        if (layer["pivot"])
            settings.Pivot = ReadAlignment(layer["pivot"]);
        layer.Read("at", settings.At);
        layer.Read("size", settings.Size);
        layer.Read("inset", settings.Inset);
    }
    return settings;
}

} // namespace

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>())
        return *existing;
    auto& added = object.AddComponent<RectTransform>();
    added.FollowParent();
    return added;
}

RectTransform* RectTransform::Parent() const {
    GameObject* parent = Object().Parent();
    if (!parent)
        return nullptr;
    if (auto* direct = parent->GetComponent<RectTransform>())
        return direct;
    // An object that only groups others hands its own parent's rectangle on to them.
    return parent->GetComponentInParent<RectTransform>() ? &Of(*parent) : nullptr;
}

void RectTransform::Load(Fields& fields) {
    fields.Allow({"anchor", "pivot", "at", "size", "inset"});
    fields.Read("grow", _grow);
    fields.Read("free", _free);
    const std::vector<Json>& layers = fields.Layers();
    const RectSettings& settings = *fields.Shared<RectSettings>([&] { return ReadSettings(layers); });

    _anchorMin = settings.Anchors.Min;
    _anchorMax = settings.Anchors.Max;
    _pivot = settings.Pivot;
    // 1 on an axis whose anchors differ, 0 on the others; insets count only where it is 1.
    const Vector2 stretches = glm::notEqual(_anchorMin, _anchorMax);
    // Insets applied to an empty rectangle yield what they take from any parent. Left 20 and right
    // 0 give a width of -20 and, with the pivot in the middle, a shift of 10: in a parent 300 wide
    // the result is 280 wide and centred 10 to the right.
    const Rect inset = settings.Inset.Inside({});
    _sizeDelta = settings.Size.value_or((1.0f - stretches) * DefaultSide) + inset.Size() * stretches;
    MoveBy({settings.At + inset.At(_pivot) * stretches, 0});
    FollowParent();
}

void RectTransform::FollowParent() {
    RectTransform* parent = Parent();
    const Rect frame = parent ? parent->LocalRect() : Rect();
    // With both anchors on the right edge of a centred parent that grows from 300 to 400 wide,
    // this point goes from 150 to 200 and the object moves by 50.
    const Vector2 anchorPoint = AnchorPointIn(frame);
    // Going from one parent to another must leave the pose as the scene has set it.
    if (!_anchoredTo || _anchoredTo == parent)
        MoveBy({anchorPoint - _anchorPoint, 0});
    _anchoredTo = parent;
    _anchorPoint = anchorPoint;

    // Insets larger than the parent leave a size of zero, not a negative one.
    const Vector2 size = glm::max(frame.Size() * (_anchorMax - _anchorMin) + _sizeDelta, 0.0f);
    // The new size is stored before it is reported, because the children read it through
    // `LocalRect`. An unchanged size ends the descent here.
    if (std::exchange(_size, size) != size)
        ReportResize();
}

void RectTransform::ReportResize() {
    // Children come first, so that the elements told afterwards find them already adjusted. The
    // parent's elements are told last.
    for (const auto& child : Object().Children())
        if (auto* rect = child->GetComponent<RectTransform>())
            rect->FollowParent();
    for (UiElement* element : _elements)
        element->OnResized();
    if (_anchoredTo)
        for (UiElement* element : _anchoredTo->_elements)
            element->OnChildResized();
}

void RectTransform::SetSize(Vector2 size) {
    // A difference below 0.001 on both axes counts as none, so rounding does not set off another
    // round of resizing.
    if (glm::all(glm::lessThan(glm::abs(size - _size), Vector2(Negligible))))
        return;
    const RectTransform* parent = Parent();
    // The reverse of the sum in `FollowParent`: for a width of 284 in a parent of 300 with anchors
    // at 0 and 1, the delta is -16.
    SetSizeDelta(size - (parent ? parent->Size() * (_anchorMax - _anchorMin) : Vector2(0)));
}

void RectTransform::SetSizeDelta(Vector2 delta) {
    _sizeDelta = delta;
    FollowParent();
}

Vector2 RectTransform::AnchoredPosition() const {
    // The animation's offset is taken out here and put back in `SetAnchoredPosition`, so layout
    // code works with the resting position and does not cancel a running animation.
    return Vector2(Object().LocalPosition() - _clipOffset) - _anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Object().SetLocalPosition({_anchorPoint + position + Vector2(_clipOffset), Object().LocalPosition().z});
}

void RectTransform::SetCenter(Vector2 center) {
    // The rectangle's middle is measured from the pivot: with the pivot at the bottom left and a
    // size of 100x40, a centre at (0, 0) puts the pivot at (-50, -20).
    SetAnchoredPosition(center - LocalRect().Center() - _anchorPoint);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    FollowParent();
}

void RectTransform::Pin(int axis) {
    // Both anchors meet where the pivot lay between them: 0 and 1 with a pivot of 0.25 become
    // 0.25. The anchor point stays the same and the current size becomes the delta, so there is no
    // need to follow the parent again.
    _anchorMin[axis] = _anchorMax[axis] = _anchorMin[axis] + (_anchorMax[axis] - _anchorMin[axis]) * _pivot[axis];
    _sizeDelta[axis] = _size[axis];
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const auto corner = [this](float x, float y) { return Object().TransformPoint({LocalRect().At({x, y}), 0}); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

AnimatedProperty RectTransform::FindProperty(std::string_view name) {
    if (name != "at")
        return {};
    // Each new offset replaces the last one, so only the difference is moved: going from 10 to 15
    // moves by 5, and going back to 0 restores the place the layout gave.
    return {Vector4(0),
            [this](const Vector4& offset) { MoveBy(Vector3(offset) - std::exchange(_clipOffset, offset)); }};
}

void RectTransform::MoveBy(Vector3 distance) {
    Object().SetLocalPosition(Object().LocalPosition() + distance);
}

} // namespace Engine
