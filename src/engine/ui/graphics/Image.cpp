/*
 * Paints sprites, plates and turning rays. Image::Paint settles the tint and the visible part for
 * images and plates alike, then leaves the drawing to PaintPicture, which Plate overrides to put
 * its slab beneath the sprite. A gliding bar needs no update per frame: SetFillAmount notes where
 * and when the glide began, and ShownFill works out the present amount from the clock.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/paint/Brush.h"

namespace Engine {
namespace {

constexpr double GlideRate = 15;      // covers 95% of the way in 0.2 s
constexpr double SettlingTime = 0.05; // the first amount that a new panel's bar is given appears at once

// For a bar 200 wide, filled to 0.25 from the right, this is the strip from 150 to 200. A dial
// keeps the whole rectangle, as Paint cuts its slice.
Rect FilledPart(const Rect& rect, Image::FillFrom from, float amount) {
    switch (from) {
    case Image::FillFrom::Left:
        return {rect.Min, rect.At({amount, 1})};
    case Image::FillFrom::Right:
        return {rect.At({1 - amount, 0}), rect.Max};
    case Image::FillFrom::Bottom:
        return {rect.Min, rect.At({1, amount})};
    case Image::FillFrom::Top:
        return {rect.At({0, 1 - amount}), rect.Max};
    case Image::FillFrom::Dial:
        break;
    }
    return rect;
}

// Starts from an empty style, not from the theme's default plate, so the named styles alone decide
// the colours.
PlateStyle NamedStyle(const Json& names) {
    PlateStyle style;
    UiTheme::Current().Apply(names, style);
    return style;
}

} // namespace

void Image::Load(Fields& fields) {
    fields.Shorthand("sprite");
    LoadPicture(fields);
    if (const Json names = fields["faceOf"]) {
        const PlateStyle style = NamedStyle(names);
        _top = style.Top;
        _bottom = style.Bottom;
    }
    // Read after "faceOf", so it wins if both are given.
    if (const Json names = fields["lipOf"])
        _top = _bottom = NamedStyle(names).LipColor;
}

void Image::LoadPicture(Fields& fields) {
    UiElement::Load(fields);
    fields.Read("sprite", _sprite);
    fields.Read("colour", Tint);
    fields.Read("padding", _padding);
    fields.Read("stretch", _stretch);
    if (fields.Get("grey", false))
        Look = UiPaint::Grey;
    if (fields.Get("silhouette", false))
        Look = UiPaint::Silhouette;
    _glideFrom = _fill = Clamp01(fields.Get("fill", 1.0f));
    fields.Read("glide", _glides);
    if (const Json from = fields["fillFrom"])
        _fillFrom = from.AsEnum<FillFrom>({"left", "right", "bottom", "top", "dial"});
}

// A glide that was cut short by disabling is not resumed: the image comes back at its target.
void Image::OnEnable() {
    _enabledAt = Time::UnscaledElapsed();
    _glideFrom = _fill;
}

void Image::SetFillAmount(float amount) {
    amount = Clamp01(amount);
    // Setting the same amount again must not restart the glide.
    if (_glides && amount != _fill) {
        const double now = Time::UnscaledElapsed();
        // ShownFill has to be read before _fill changes, so that the new glide starts from what is
        // on screen now.
        _glideFrom = now - _enabledAt > SettlingTime ? ShownFill() : amount;
        _glideStart = now;
    }
    _fill = amount;
}

float Image::ShownFill() const {
    if (!_glides)
        return _fill;
    // The rest of the way shrinks exponentially. From 1 to 0.5, after 0.1 s: 0.5 * exp(-1.5) is
    // about 0.11, so 0.61 is shown.
    const auto left =
        static_cast<float>((_glideFrom - _fill) * std::exp((_glideStart - Time::UnscaledElapsed()) * GlideRate));
    // Snapping at the end lets the amount reach exactly 0 or 1, which Paint treats specially.
    return std::abs(left) < 0.001f ? _fill : _fill + left;
}

void Image::Paint(Brush& brush) const {
    constexpr float ShadowReach = 20;
    const Rect whole = Transform().LocalRect();
    const float amount = ShownFill();
    if (amount <= 0 || Tint.A <= 0 || whole.IsEmpty() || !brush.MayShow(whole.Inset(-ShadowReach)))
        return;

    // Put back at the end, or the object's later elements and its children would be tinted too.
    const Color inherited = std::exchange(brush.Current.Tint, brush.Current.Tint * Tint);
    const Rect filled = FilledPart(whole, _fillFrom, amount);
    const auto paint = [&] { PaintPicture(brush, whole, filled); };
    // A full image is not clipped, so a shadow outside the rectangle still shows. A bar's clip is
    // one unit wider than its filled part.
    if (amount >= 1)
        paint();
    else if (_fillFrom == FillFrom::Dial)
        brush.WithinSlice(whole, amount, paint);
    else
        brush.Within(filled.Inset(-1), paint);
    brush.Current.Tint = inherited;
}

void Image::PaintPicture(Brush& brush, const Rect& whole, const Rect&) const {
    if (!_sprite.empty())
        brush.PaintSprite(_padding.Inside(whole), _sprite, {_top, _bottom}, Look, !_stretch);
}

AnimatedProperty Image::FindProperty(std::string_view name) {
    if (name == "colour")
        return AnimatedProperty::Of(Tint);
    if (name == "alpha")
        return AnimatedProperty::Of(Tint.A);
    // Goes through the setter, so an animated amount is clamped, and glides if the image does.
    if (name == "fill")
        return {Vector4(_fill), [this](const Vector4& amount) { SetFillAmount(amount.x); }};
    return {};
}

void Plate::Load(Fields& fields) {
    // Skips Image::Load, so "faceOf", "lipOf" and the "sprite" shorthand stay with plain images.
    LoadPicture(fields);
    fields.Allow({"style", "face", "radius", "outline", "outlineColour", "lip", "lipColour", "shadow", "shadowColour",
                  "gloss", "glossLimit", "glossInset", "glossTop", "glossBottom", "soft"});
    const std::vector<Json>& layers = fields.Layers();
    // The style is copied, so a later ApplyStyle changes this plate alone.
    Style = *fields.Shared<PlateStyle>([&] {
        PlateStyle style = UiTheme::Current().DefaultPlate();
        for (const Json& layer : layers)
            UiTheme::Current().Apply(layer, style);
        return style;
    });
}

void Plate::ApplyStyle(std::string_view names) {
    // The names become a quoted JSON text, so they must contain no quotes or backslashes.
    UiTheme::Current().Apply(Json::Parse(fmt::format("\"{}\"", names), Object().Name()), Style);
}

void Plate::PaintPicture(Brush& brush, const Rect& whole, const Rect& filled) const {
    // A bar keeps its round end as it shortens, until it is no longer than its two ends.
    const Vector2 shortest =
        glm::min(whole.Size(), Vector2(std::min({whole.Width(), whole.Height(), 2 * Style.Radius})));
    // A bar 100 by 20 with radius 10, filled to 0.05 from the left, is drawn 20 long instead of 5;
    // the brush's clip then cuts it off.
    const Rect bar{glm::min(filled.Min, whole.Max - shortest), glm::max(filled.Max, whole.Min + shortest)};
    brush.PaintPlate(bar, Style);
    // Laid out in the whole plate above its lip, so the sprite stays put while the bar changes.
    Image::PaintPicture(brush, Insets{.Bottom = Style.Lip}.Inside(whole), filled);
}

void Rays::Load(Fields& fields) {
    UiElement::Load(fields);
    fields.Shorthand("colour");
    fields.Read("colour", _color);
    fields.Read("count", _count);
    fields.Read("spin", _degreesPerSecond);
    fields.Read("rim", _rimAlpha);
}

void Rays::Paint(Brush& brush) const {
    const Rect rect = Transform().LocalRect();
    // The remainder is taken in double, so the angle stays precise however long the game has run.
    const auto degrees = static_cast<float>(std::fmod(Time::UnscaledElapsed() * _degreesPerSecond, 360));
    if (_color.A > 0 && brush.MayShow(rect))
        brush.PaintRays(rect, _count, degrees, _color, _color.WithAlpha(_color.A * _rimAlpha));
}

} // namespace Engine
