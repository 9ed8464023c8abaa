#pragma once

#include "game/ui/framework/Panel.h"

namespace Engine {
class ScrollView;
}

namespace Quillmere::UiUtils {

// The id is what a tutorial's lock of the buttons lets through.
ActionBind CreateActionBind(const Panel& panel, std::string_view bindId, std::string_view buttonId, bool soundEnabled);

// The box around an element's rectangle, in the local space of `target`; empty without an element.
Rect TransformBoundsTo(const GameObject* source, const GameObject& target);

// A distance as a share of the way that the view can scroll; 0 when it cannot.
float NormalizeScrollDistance(const ScrollView& scrollView, float distance);
// The vertical position of the view, from 0 to 1, that brings an element to its top, or to its middle.
float GetTargetTop(const ScrollView& scrollView, const GameObject& target);
float GetTargetCenter(const ScrollView& scrollView, const GameObject& target);

} // namespace Quillmere::UiUtils
