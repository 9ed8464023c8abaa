/*
 * Shows a text whose lines are set lazily: a change marks the layout stale, and the first reader
 * afterwards, be it Paint, Overflows or TextRect, sets it anew. With a fit, a change also requests
 * Arrange, which measures the text and resizes the rectangle to it.
 */
#include "engine/ui/graphics/Label.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Ui.h"
#include "engine/ui/paint/Brush.h"

namespace Engine {

void Label::Load(Fields& fields) {
    UiElement::Load(fields);
    fields.Shorthand("text");
    fields.Read("text", _text);
    fields.Read("padding", _padding);
    fields.Read("fit", _fit);
    fields.Read("maxWidth", _maxWidth);
    fields.Read("tags", _readsTags);
    fields.Allow(
        {"style", "size", "minSize", "wrap", "lineHeight", "align", "colour", "outline", "outlineColour", "drop"});
    _style = *fields.Shared<LabelStyle>([&] {
        LabelStyle style = _style;
        // A layer that is not an object is the text itself, by the shorthand, and must not be
        // taken for style names.
        for (const Json& layer : fields.Layers())
            if (layer.IsObject())
                UiTheme::Current().Apply(layer, style);
        return style;
    });
}

void Label::SetText(std::string_view text) {
    if (_text == text)
        return;
    _text = text;
    Invalidate();
}

void Label::Invalidate() {
    _layoutIsStale = true;
    if (_fit.Any())
        RequestLayout();
}

bool Label::IsVisible() const {
    return IsActiveAndEnabled() && !_text.empty() && Alpha() > 0 && Ui::VisibleRect(Object()).has_value();
}

const TextLayout& Label::Layout() const {
    if (std::exchange(_layoutIsStale, false))
        SetInto(Transform().Size() - _padding.Total());
    return _layout;
}

Rect Label::TextRect() const {
    return Layout().Ink().Moved(_padding.Inside(Transform().LocalRect()).Min);
}

void Label::SetInto(Vector2 box) const {
    if (_readsTags)
        ParseRichText(_text, _style.Format.Size, _letters);
    else
        ParsePlainText(_text, _letters);
    _layout.Set(_letters, UiTheme::Current().GetFont(), _style.Format, box);
}

void Label::Arrange() {
    // Along a fitted axis the text gets the limit instead of the present size. With a fit in
    // width, size (100, 40) and _maxWidth 300, the box is (300, 40) less the padding.
    SetInto(glm::mix(Transform().Size(), Vector2(_maxWidth, INFINITY), _fit.Along) - _padding.Total());
    // The lines were set in a trial box, so the next reader must set them in the final rectangle.
    _layoutIsStale = true;
    _fit.Apply(Transform(), glm::min(_layout.Extent() + _padding.Total(), Vector2(_maxWidth, INFINITY)));
}

void Label::Paint(Brush& brush) const {
    const Rect box = _padding.Inside(Transform().LocalRect());
    // The margin of one font size leaves room for outlines and drops. Text out of sight is not
    // even set in lines.
    if (!_text.empty() && Alpha() > 0 && brush.MayShow(box.Inset(-_style.Format.Size)))
        brush.PaintText(box.Min, Layout(), _style);
}

AnimatedProperty Label::FindProperty(std::string_view name) {
    if (name == "colour")
        return AnimatedProperty::Of(_style.Face);
    return name == "alpha" ? AnimatedProperty::Of(_style.Face.A) : AnimatedProperty();
}

} // namespace Engine
