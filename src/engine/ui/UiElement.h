#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

class Brush;

// The base of all UI components. It has the rectangle of its object, hears when that changes, and takes part in layout
// and painting. A subclass that overrides Load, Awake or OnDestroy calls this class's too.
class UiElement : public Component {
public:
    RectTransform& Transform() const;

    void Load(Fields&) override { Transform(); }
    void Awake() override;
    void OnDestroy() override;

    virtual void OnResized() {}
    virtual void OnChildResized() {}
    // Sizes or places things, some time after RequestLayout.
    virtual void Arrange() {}

    // All elements of an object go through each of these three steps together; then come its children.
    virtual void BeforePaint(Brush&) const {}
    virtual void Paint(Brush&) const {}
    virtual void BeforeChildren(Brush&) const {}

protected:
    // Has Arrange called once, at the end of the frame or when the layout is forced.
    void RequestLayout();

private:
    friend class LayoutQueue;

    mutable Handle<RectTransform> _transform;
    bool _awaitsLayout = false;
};

} // namespace Engine
