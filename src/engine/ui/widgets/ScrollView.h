#pragma once

#include "engine/ui/widgets/Widget.h"

namespace Engine {

// A window onto a larger child, which the player drags along one axis. The content glides on when it is let go and
// springs back from beyond its ends. Disabling the component stops the player from scrolling, and nothing else.
class ScrollView final : public Target {
public:
    RectTransform& Viewport() const { return Transform(); }
    RectTransform& Content() const { return *_content; }

    // 1 with the content's top at the viewport's top, 0 with its bottom at the bottom; 1 when it all fits.
    float VerticalNormalizedPosition() const { return 1 - Share(_offset, Range()); }
    void SetVerticalNormalizedPosition(float position) { SetOffset((1 - Clamp01(position)) * Range()); }

    // How far it is scrolled from the content's top or left, and how far it can be.
    float Offset() const { return _offset; }
    float Range() const;
    // Also ends a glide.
    void SetOffset(float offset);

    void Load(Fields& fields) override;
    void OnEnable() override { RequestLayout(); }
    void OnDisable() override;
    void Update() override;
    void OnResized() override { RequestLayout(); }
    void OnChildResized() override { RequestLayout(); }
    void Arrange() override;

private:
    friend class PointerRouter;

    // Stops a glide; true if that was too fast for the player to have aimed at anything.
    bool Catch();
    // In canvas units, positive in the direction that scrolls on.
    float Travel(Vector2 fromScreen, Vector2 toScreen) const;
    void BeginDrag();
    void Drag(float travel);
    void EndDrag() { _dragStart.reset(); }
    void Spin(float notches);
    float Clamped(float offset) const { return std::clamp(offset, 0.0f, Range()); }
    void PlaceContent();

    Handle<RectTransform> _content;
    int _axis = 1;
    float _offset = 0;
    float _velocity = 0;
    std::optional<float> _dragStart;
};

} // namespace Engine
