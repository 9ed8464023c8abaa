#pragma once

#include "engine/ui/Insets.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiTheme.h"

#include <string>

namespace Engine {

// Shows a sprite, which is named by the resource path of an SVG icon or of a model's template. It can be tinted, and
// shown in part as a bar or a dial.
class Image : public UiElement, public Animatable {
public:
    // The side from which the filled part grows; a dial fills clockwise from the top.
    enum class FillFrom { Left, Right, Bottom, Top, Dial };

    // Multiplies the sprite's colours, or is the colour of its silhouette.
    Color Tint;
    // Sprite, Silhouette or Grey.
    UiPaint Look = UiPaint::Sprite;

    const std::string& Sprite() const { return _sprite; }
    // An empty path shows nothing.
    void SetSprite(std::string_view path) { _sprite = path; }

    // From 0 to 1. An image that glides shows a new amount after a moment.
    float FillAmount() const { return _fill; }
    void SetFillAmount(float amount);

    void Load(Fields& fields) override;
    void OnEnable() override;
    void Paint(Brush& brush) const final;
    AnimatedProperty FindProperty(std::string_view name) override;

protected:
    void LoadPicture(Fields& fields);
    // `filled` is the part of `whole` that shows; the brush is clipped to it already.
    virtual void PaintPicture(Brush& brush, const Rect& whole, const Rect& filled) const;

private:
    float ShownFill() const;

    std::string _sprite;
    Color _top;
    Color _bottom;
    Insets _padding;
    bool _stretch = false;

    FillFrom _fillFrom = FillFrom::Left;
    float _fill = 1;
    bool _glides = false;
    float _glideFrom = 1;
    double _glideStart = 0;
    double _enabledAt = 0;
};

// The rounded slab that buttons, panels, cards and bars are made of, drawn in the layers of its style. As an image it
// can be tinted and filled, and carries its sprite, if it has one, on its face.
class Plate final : public Image {
public:
    PlateStyle Style;

    // Applies styles of the theme, such as "gold" or "small red", on top of what it has.
    void ApplyStyle(std::string_view names);

    void Load(Fields& fields) override;

private:
    void PaintPicture(Brush& brush, const Rect& whole, const Rect& filled) const override;
};

// Beams of light around the middle of its rectangle, slowly turning.
class Rays final : public UiElement {
public:
    void Load(Fields& fields) override;
    void Paint(Brush& brush) const override;

private:
    int _count = 14;
    float _degreesPerSecond = 6;
    Color _color;
    float _rimAlpha = 0; // as a share of the colour's
};

} // namespace Engine
