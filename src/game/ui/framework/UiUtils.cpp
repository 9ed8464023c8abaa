/*
 * Finds where a scroll view must stand to bring an element to its top or middle. Both target
 * functions measure a distance in the viewport's local space, turn it into a share of the hidden
 * content and subtract that from the current position.
 */
#include "game/ui/framework/UiUtils.h"

#include "engine/ui/widgets/ScrollView.h"

namespace Quillmere::UiUtils {
namespace {

// Position 1 is the top of the content, so a positive distance, downwards, lowers the position. An
// element near either end stops at that end.
float PositionAfterScrolling(const ScrollView& scrollView, float distance) {
    return Clamp01(scrollView.VerticalNormalizedPosition() - NormalizeScrollDistance(scrollView, distance));
}

} // namespace

ActionBind CreateActionBind(const Panel& panel, std::string_view bindId, std::string_view buttonId, bool soundEnabled) {
    const auto button = panel.Bind<ActionBind>(bindId);
    button.SetButtonId(buttonId);
    button.SetSoundEnabled(soundEnabled);
    return button;
}

Rect TransformBoundsTo(const GameObject* source, const GameObject& target) {
    const RectTransform* rect = source ? source->GetComponent<RectTransform>() : nullptr;
    if (!rect)
        return {};
    constexpr float Far = std::numeric_limits<float>::max();
    // Starts inside out, so the first corner replaces both limits.
    Rect bounds{Vector2(Far), Vector2(-Far)};
    for (const Vector3& corner : rect->WorldCorners())
        bounds = bounds.Including(target.InverseTransformPoint(corner));
    return bounds;
}

float NormalizeScrollDistance(const ScrollView& scrollView, float distance) {
    const RectTransform& viewport = scrollView.Viewport();
    // Content 1500 high in a viewport of 500 hides 1000, so a distance of 250 gives 0.25.
    const float hidden =
        TransformBoundsTo(&scrollView.Content().Object(), viewport.Object()).Height() - viewport.LocalRect().Height();
    // The corners come through the world, so content that just fits may seem a hair taller.
    return hidden >= 1 ? distance / hidden : 0;
}

float GetTargetTop(const ScrollView& scrollView, const GameObject& target) {
    const RectTransform& viewport = scrollView.Viewport();
    const Rect bounds = TransformBoundsTo(&target, viewport.Object());
    // Positive when the element's top lies below the viewport's.
    return PositionAfterScrolling(scrollView, viewport.LocalRect().Max.y - bounds.Max.y);
}

float GetTargetCenter(const ScrollView& scrollView, const GameObject& target) {
    const RectTransform& viewport = scrollView.Viewport();
    const Rect bounds = TransformBoundsTo(&target, viewport.Object());
    return PositionAfterScrolling(scrollView, viewport.LocalRect().Center().y - bounds.Center().y);
}

} // namespace Quillmere::UiUtils
