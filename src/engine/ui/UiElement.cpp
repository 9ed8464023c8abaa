#include "engine/ui/UiElement.h"

#include "engine/core/Context.h"
#include "engine/ui/layout/LayoutQueue.h"

namespace Engine {

RectTransform& UiElement::Transform() const {
    if (!_transform && !IsExpired())
        _transform = RectTransform::Of(Object());
    // Like any component's memory, that of a destroyed object's rectangle lasts until the end of the frame.
    return _transform ? *_transform : Object().RequireComponent<RectTransform>();
}

void UiElement::Awake() {
    Transform()._elements.push_back(this);
}

void UiElement::OnDestroy() {
    if (_transform)
        std::erase(_transform->_elements, this);
}

void UiElement::RequestLayout() {
    if (!std::exchange(_awaitsLayout, true))
        Context::Get<LayoutQueue>().Add(*this);
}

} // namespace Engine
