#pragma once

#include "engine/ui/Insets.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiTheme.h"
#include "engine/ui/layout/Fit.h"

#include <string>

namespace Engine {

// A rich text in its object's rectangle. It wraps if its style says so, and shrinks rather than overflow. The text is
// set in lines only when somebody looks at it after a change, so it may be given a new text in every frame.
class Label final : public UiElement, public Animatable {
public:
    // With its tags.
    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);

    Color GetColor() const { return _style.Face; }
    void SetColor(Color color) { _style.Face = color; }
    float Alpha() const { return _style.Face.A; }
    void SetAlpha(float alpha) { _style.Face.A = alpha; }

    // Even at its smallest size the text is too large for the rectangle.
    bool Overflows() const { return Layout().Overflows(); }
    // It has a text, and some of that can be seen on screen, unless something lies over it.
    bool IsVisible() const;
    const TextLayout& Layout() const;
    // Where the text lies, in the object's own units.
    Rect TextRect() const;

    void Load(Fields& fields) override;
    void OnEnable() override { Invalidate(); }
    void OnResized() override { Invalidate(); }
    void Arrange() override;
    void Paint(Brush& brush) const override;
    AnimatedProperty FindProperty(std::string_view name) override;

private:
    void Invalidate();
    void SetInto(Vector2 box) const;

    std::string _text;
    LabelStyle _style = UiTheme::Current().DefaultLabel();
    Insets _padding;
    Fit _fit;
    float _maxWidth = INFINITY;
    bool _readsTags = true;

    mutable std::vector<RichLetter> _letters;
    mutable TextLayout _layout;
    mutable bool _layoutIsStale = true;
};

} // namespace Engine
