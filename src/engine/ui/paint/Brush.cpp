/*
 * Turns plates, sprites, text and rays into triangles. Shapes are worked out in the object's own
 * units; points then pass through the current placement to the screen, and colours through Shade
 * for tint and grey. Rounded shapes are built from rings of vertices: Trace lists the points,
 * AddOutline adds them, Bridge joins two rings and Fill closes the middle. ChooseCorners has to
 * run before the first ring, since Bridge pairs vertices by index. EndShape hands the finished
 * shape over to be clipped and batched.
 */
#include "engine/ui/paint/Brush.h"

#include "engine/ui/UiTheme.h"
#include "engine/ui/paint/GlyphAtlas.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLayout.h"

#include <array>

namespace Engine {
namespace {

constexpr int MaxCornerSegments = 18;

Gradient Flat(Color color) {
    return {color, color};
}

Gradient Faded(const Gradient& colors, float alpha) {
    return {colors.Top.WithAlpha(colors.Top.A * alpha), colors.Bottom.WithAlpha(colors.Bottom.A * alpha)};
}

// An inset that stops in the middle instead of turning the rectangle inside out.
Rect Shrunk(const Rect& rect, float by) {
    return {glm::min(rect.Min + by, rect.Center()), glm::max(rect.Max - by, rect.Center())};
}

// Lifts only the bottom edge, as y points up, and stops it at the top.
Rect Raised(Rect rect, float by) {
    rect.Min.y = std::min(rect.Min.y + by, rect.Max.y);
    return rect;
}

// A radius that insets have driven below zero becomes 0, and one of 30 on a rectangle of 100 by 40
// becomes 20.
float FittingRadius(const Rect& rect, float radius) {
    return std::max(0.0f, std::min({radius, rect.Width() * 0.5f, rect.Height() * 0.5f}));
}

// Zero turns point up, (0, 1), and a quarter turn points right, (1, 0).
Vector2 Clockwise(float turns) {
    return {std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi)};
}

} // namespace

void Brush::ZoomAbout(Vector2 point, float scale) {
    // The offset holds the point still: at 100 on the screen and a scale of 2 it is -100, and -100
    // + 2 * 100 is 100 again. It reads _place, so it has to come before the change below.
    const Placement zoom{_place.ToScreen(point) * (1 - scale), {scale, 0}, {0, scale}};
    Current.Zoom = zoom.Around(Current.Zoom);
    _place = zoom.Around(_place);
}

// The layers of a plate are bands that meet, not shapes on top of each other: no pixel is filled twice, and a plate
// that fades out never shows its ink through its face.
void Brush::PaintPlate(const Rect& rect, const PlateStyle& style) {
    const float radius = FittingRadius(rect, style.Radius);
    // All rings below share this table, so their vertex counts match even where an inset takes the
    // radius down to nothing.
    ChooseCorners(radius);
    if (style.Soft > 0)
        return PaintGlow(rect, radius, style);
    if (style.Shadow > 0)
        PaintShadow(rect, radius, style);

    const float half = HalfPixel();
    const Gradient faceColors{style.Top, style.Bottom};
    const std::optional<Color> lip = style.Lip > 0 ? std::optional(style.LipColor) : std::nullopt;
    const bool outlined = style.Outline > 0;
    const Gradient rimColors = outlined ? Flat(style.OutlineColor) : faceColors;
    // The radius shrinks with the inset, which keeps the rings concentric. Without an outline the
    // rim borders directly on the lip, so its lower corners take the lip's colour.
    const auto addRim = [&](float by, float alpha) {
        const auto lower = lip && !outlined ? std::optional(lip->WithAlpha(lip->A * alpha)) : std::nullopt;
        return AddOutline(Shrunk(rect, by), radius - by, Faded(rimColors, alpha), lower);
    };

    // From half a pixel outside at alpha 0 to half a pixel inside at full alpha, which softens the
    // edge.
    Outline last = addRim(-half, 0);
    last = Bridge(last, addRim(half, 1));
    // With pixels of one unit and an outline of 3 the inset is 3.5: the outline is solid from 0.5
    // to 2.5 and blends into the face until 3.5. A thinner outline than one pixel is widened to
    // one.
    const float inset = (outlined ? std::max(style.Outline, 2 * half) : 0) + half;
    const Rect inside = Shrunk(rect, inset);
    const Rect face = Raised(inside, style.Lip);
    if (outlined) {
        last = Bridge(last, addRim(inset - 2 * half, 1));
        last = Bridge(last, AddOutline(inside, radius - inset, faceColors, lip));
    }
    if (lip) {
        // With pixels of one unit and a lip of 8, the lip's colour holds up to 7 and has turned
        // into the face's at 8.
        const Rect belowFace = Raised(inside, std::max(0.0f, style.Lip - 2 * half));
        last = Bridge(last, AddOutline(belowFace, radius - inset, faceColors, lip));
        last = Bridge(last, AddOutline(face, radius - inset, faceColors));
    }
    if (style.Top.A > 0 || style.Bottom.A > 0)
        Fill(last);

    // The margin is at most 14 percent of the face's height, so 7 on a face of 50.
    Rect gloss = face.Inset(std::min(style.GlossInset, face.Height() * 0.14f));
    gloss.Min.y = gloss.Max.y - std::min(face.Height() * style.Gloss, style.GlossLimit);
    if (!gloss.IsEmpty())
        PaintRounded(gloss, radius - inset - style.GlossInset * 0.5f, {style.GlossTop, style.GlossBottom});
    _mesh.EndShape();
}

// Draws only a band without a fill, so hardly any shadow lies behind a translucent face. The band
// starts one pixel inside the plate, to reach under its soft rim, hangs lower by Shadow and fades
// out over one more pixel.
void Brush::PaintShadow(const Rect& rect, float radius, const PlateStyle& style) {
    const float half = HalfPixel();
    const Gradient colors = Flat(style.ShadowColor);
    Rect lower = Shrunk(rect, half);
    const Outline hidden = AddOutline(Shrunk(rect, 2 * half), radius - 2 * half, colors);
    lower.Min.y -= style.Shadow;
    const Outline rim = Bridge(hidden, AddOutline(lower, radius - half, colors));
    Rect faded = lower;
    faded.Min.y -= 2 * half;
    Bridge(rim, AddOutline(faded, radius - half, Faded(colors, 0)));
}

// Alpha climbs from 0 at the edge along a smooth curve. For a Soft of 10 the rings lie 2, 4, 6, 8
// and 10 inside, with 0.10, 0.35, 0.65, 0.90 and 1 of the style's alpha. PaintPlate returns right
// after it, so the shape is ended here.
void Brush::PaintGlow(const Rect& rect, float radius, const PlateStyle& style) {
    constexpr int Steps = 5;
    const Gradient colors{style.Top, style.Bottom};
    Outline last = AddOutline(rect, radius, Faded(colors, 0));
    for (int step = 1; step <= Steps; ++step) {
        const float share = static_cast<float>(step) / Steps;
        const float by = style.Soft * share;
        last =
            Bridge(last, AddOutline(Shrunk(rect, by), radius - by, Faded(colors, glm::smoothstep(0.0f, 1.0f, share))));
    }
    Fill(last);
    _mesh.EndShape();
}

// Relies on the corner table of its caller and leaves EndShape to it, so the gloss becomes part of
// the plate's shape.
void Brush::PaintRounded(const Rect& rect, float radius, const Gradient& colors) {
    const float half = HalfPixel();
    const float fitting = FittingRadius(rect, radius);
    const Outline rim = AddOutline(rect.Inset(-half), fitting + half, Faded(colors, 0));
    Fill(Bridge(rim, AddOutline(Shrunk(rect, half), fitting - half, colors)));
}

void Brush::ChooseCorners(float radius) {
    // Segments grow with the root of the radius in pixels: 20 pixels give 5, 50 give 8.
    const int segments = std::min(CeilToInt(std::sqrt(radius * _place.PixelsPerUnit()) * 1.1f), MaxCornerSegments);
    if (_corner.size() == static_cast<std::size_t>(segments) + 1)
        return;
    _corner.clear();
    for (int i = 0; i <= segments; ++i)
        _corner.push_back(Clockwise(0.25f * Share(i, segments)));
}

// Writes the corners clockwise from the top right, turning the same directions by a further
// quarter for each. The middle half of the list is therefore the two lower corners.
void Brush::Trace(const Rect& rect, float radius) {
    // A single direction cannot round a corner, so the radius drops to 0 and four plain corners
    // remain.
    const float fitting = _corner.size() > 1 ? FittingRadius(rect, radius) : 0;
    const Rect centres = rect.Inset(fitting);
    _points.clear();
    for (const Vector2 d : _corner)
        _points.push_back(centres.Max + d * fitting);
    for (const Vector2 d : _corner)
        _points.push_back(Vector2(centres.Max.x, centres.Min.y) + Vector2(d.y, -d.x) * fitting);
    for (const Vector2 d : _corner)
        _points.push_back(centres.Min - d * fitting);
    for (const Vector2 d : _corner)
        _points.push_back(Vector2(centres.Min.x, centres.Max.y) + Vector2(-d.y, d.x) * fitting);
}

Brush::Outline Brush::AddOutline(const Rect& rect, float radius, const Gradient& colors, std::optional<Color> lower) {
    Trace(rect, radius);
    const Vector4 bottom = Shade(colors.Bottom);
    // The floor of 0.01 avoids a division by zero for a rectangle without height.
    const Vector4 rise = (Vector4(Shade(colors.Top)) - bottom) / std::max(rect.Height(), 0.01f);
    const glm::u8vec4 lowerShade = Shade(lower.value_or(Color()));
    const auto count = static_cast<std::uint32_t>(_points.size());
    std::uint32_t last = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        // Of 24 points, 6 to 17 belong to the lower corners.
        const bool isLower = lower && i >= count / 4 && i < count / 4 * 3;
        const glm::u8vec4 blend = bottom + rise * (_points[i].y - rect.Min.y) + 0.5f;
        last = _mesh.Add({.Position = _place.ToScreen(_points[i]), .Color = isLower ? lowerShade : blend});
    }
    // The indices are consecutive, so the last one leads back to the first: 123 with 24 points
    // gives 100.
    return {last + 1 - count, count};
}

Brush::Outline Brush::Bridge(Outline from, Outline to) {
    // Beginning with the last vertex as the previous one closes the ring. Both rings need the same
    // count.
    for (std::uint32_t i = 0, previous = from.Count - 1; i < from.Count; previous = i++)
        _mesh.Quad(from.First + previous, from.First + i, to.First + i, to.First + previous);
    return to;
}

// Level strips from the top down, which rasterise faster than the slivers of a fan.
void Brush::Fill(Outline outline) {
    // The first and last points both lie on the top edge, and each further pair is level. 24
    // points make 11 strips.
    for (std::uint32_t right = outline.First, left = right + outline.Count - 1; right + 1 < left; ++right, --left)
        _mesh.Quad(right, right + 1, left - 1, left);
}

void Brush::PaintSprite(const Rect& rect, std::string_view path, const Gradient& colors, UiPaint paint,
                        bool keepAspect) {
    const float pixels = std::max(rect.Width(), rect.Height()) * _place.PixelsPerUnit();
    const std::optional<SpriteRegion> region = rect.IsEmpty() ? std::nullopt : Sprites->Find(path, pixels);
    if (!region)
        return;
    Vector2 size = rect.Size();
    // A sprite of aspect 1 in a box of 200 by 100 becomes 100 by 100 and stays centred.
    if (keepAspect)
        size = glm::min(size, Vector2(size.y * region->Aspect, size.x / region->Aspect));
    AddQuad({rect.Center() - size * 0.5f, rect.Center() + size * 0.5f}, {region->UvBottomLeft, region->UvTopRight},
            colors, {.Paint = Current.Grey && paint == UiPaint::Sprite ? UiPaint::Grey : paint});
    _mesh.EndShape(region->Page);
}

// Works from back to front: lowered outline, outline, faces, then the sprites among the letters.
// Each pass covers the whole text before the next, so no outline hides a neighbour's face.
void Brush::PaintText(Vector2 bottomLeft, const TextLayout& text, const LabelStyle& style) {
    if (style.Outline > 0 && style.Drop > 0)
        PaintLetters(bottomLeft, text, style, true, style.Drop);
    if (style.Outline > 0)
        PaintLetters(bottomLeft, text, style, true, 0);
    PaintLetters(bottomLeft, text, style, false, 0);

    const UiTheme& theme = UiTheme::Current();
    const Gradient plain = Flat(Color().WithAlpha(style.Face.A));
    for (const TextLayout::Placed& letter : text.Letters()) {
        if (letter.Source.Sprite < 0)
            continue;
        // In ems from the pen; half the drop is taken off so that the sprite is centred on the
        // letters and their drop together.
        const Vector2 middle(TextLayout::SpriteAdvance * 0.5f, theme.GetFont().CapHeight() * 0.5f - style.Drop * 0.5f);
        const Vector2 centre = bottomLeft + letter.Pen + middle * letter.Size;
        const Rect box = Rect{centre, centre}.Inset(-0.5f * TextLayout::SpriteSize * letter.Size);
        if (const std::string_view path = theme.InlineSprite(letter.Source.Sprite); !path.empty())
            PaintSprite(box, path, plain, UiPaint::Sprite, true);
    }
}

void Brush::PaintLetters(Vector2 bottomLeft, const TextLayout& text, const LabelStyle& style, bool asOutline,
                         float drop) {
    constexpr float FieldPerEm = 0.5f * GlyphField::TexelsPerEm / GlyphField::Spread;
    constexpr float LowestEdge = 0.08f; // below it the soft rim would reach the end of the field
    const Font& font = UiTheme::Current().GetFont();
    // The letter's own rim lies at 0.5 in the field, and lower values lie further out. If
    // FieldPerEm were 4, an outline of 0.05 em would move the edge to 0.3.
    const float edge = std::max(LowestEdge, 0.5f - (asOutline ? style.Outline * FieldPerEm : 0));
    const float pixelsPerUnit = _place.PixelsPerUnit();

    for (const TextLayout::Placed& letter : text.Letters()) {
        if (letter.Source.Sprite >= 0)
            continue;
        const GlyphAtlas::Glyph& glyph = _glyphs.Find(font, letter.Source.Letter);
        if (glyph.Bounds.IsEmpty())
            continue;
        // The face's own alpha is set aside here because the next line multiplies it in, for
        // tinted letters too.
        Color color = asOutline ? style.OutlineColor : letter.Source.Tint.value_or(style.Face.WithAlpha(1));
        color.A *= style.Face.A;
        // Outlines overlap each other and lie under the faces, so they have to fade faster to look even.
        if (asOutline)
            color.A *= style.Face.A * Current.Tint.A;
        const Vector2 pen = bottomLeft + letter.Pen - Vector2(0, drop * letter.Size);
        // Screen pixels per unit of the field. The lower limit keeps 0.5 / sharpness from
        // exceeding the edge, so small letters do not fade beyond the end of the field.
        const float sharpness = std::max(letter.Size * pixelsPerUnit / FieldPerEm, 0.5f / edge);
        AddQuad({pen + glyph.Bounds.Min * letter.Size, pen + glyph.Bounds.Max * letter.Size}, glyph.Uv, Flat(color),
                {.Edge = edge, .Sharpness = sharpness, .Paint = UiPaint::Glyph});
    }
    _mesh.EndShape();
}

// Each ray fills half of its share of the circle: 12 rays are 15 degrees wide and 15 apart. Their
// tips lie on the ellipse that fits the rectangle.
void Brush::PaintRays(const Rect& rect, int count, float degrees, Color inner, Color outer) {
    struct Side {
        std::uint32_t Root, Tip;
    };
    // A side of a ray, with a band one pixel wide beside it in which the ray fades out.
    const auto addSide = [&](float ray, float outwards) {
        const Vector2 along = Clockwise(degrees / 360 + ray / static_cast<float>(count));
        const auto addLine = [&](Vector2 shift, float alpha) {
            const Gradient colors = Faded({inner, outer}, alpha);
            const Vector2 root = rect.Center() + shift;
            return Side{_mesh.Add({.Position = _place.ToScreen(root), .Color = Shade(colors.Top)}),
                        _mesh.Add({.Position = _place.ToScreen(root + along * rect.Size() * 0.5f),
                                   .Color = Shade(colors.Bottom)})};
        };
        const Side side = addLine({}, 1);
        // The shift points counterclockwise for a ray's first side and clockwise for its second,
        // so the band lies outside the wedge.
        const Side faded = addLine(Vector2(along.y, -along.x) * (outwards * 2 * HalfPixel()), 0);
        _mesh.Quad(side.Root, side.Tip, faded.Tip, faded.Root);
        return side;
    };
    for (int ray = 0; ray < count; ++ray) {
        const Side first = addSide(static_cast<float>(ray) - 0.25f, -1);
        _mesh.Triangle(first.Root, first.Tip, addSide(static_cast<float>(ray) + 0.25f, 1).Tip);
    }
    _mesh.EndShape();
}

// The caller's kind supplies the paint, edge and sharpness; position, uv and colour are
// overwritten for each corner.
void Brush::AddQuad(const Rect& rect, const Rect& uv, const Gradient& colors, UiVertex kind) {
    const glm::u8vec4 top = Shade(colors.Top);
    const glm::u8vec4 bottom = Shade(colors.Bottom);
    std::uint32_t last = 0;
    for (const Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
        kind.Position = _place.ToScreen(rect.At(corner));
        kind.Uv = uv.At(corner);
        kind.Color = corner.y > 0 ? top : bottom;
        last = _mesh.Add(kind);
    }
    _mesh.Quad(last - 3, last - 2, last - 1, last);
}

// Replaces the corner table and the points, so it must not come between two rings of a shape.
void Brush::ClipTo(const Rect& rect, float radius) {
    ChooseCorners(FittingRadius(rect, radius));
    Trace(rect, radius);
    for (Vector2& point : _points)
        point = _place.ToScreen(point);
    _mesh.ClipTo(_points);
}

void Brush::ClipToSlice(const Rect& rect, float fromTurns, float toTurns) {
    // For 100 by 100 the reach is 200; the far side of a quarter slice then passes 141 from the
    // middle, beyond the corners at 71.
    const float reach = rect.Width() + rect.Height();
    _mesh.ClipTo(std::array{_place.ToScreen(rect.Center()),
                            _place.ToScreen(rect.Center() + Clockwise(fromTurns) * reach),
                            _place.ToScreen(rect.Center() + Clockwise(toTurns) * reach)});
}

// Tint comes before grey, so lightness is that of the tinted colour. Adding 0.5 rounds, since the
// conversion to bytes cuts off: 0.5 becomes 128.
glm::u8vec4 Brush::Shade(Color color) const {
    color = color * Current.Tint;
    Vector4 shade(color.R, color.G, color.B, color.A);
    if (Current.Grey) {
        // A cool grey, like that of locked things, so that ink does not turn black.
        const float lightness = glm::dot(Vector3(shade), Vector3(0.3f, 0.59f, 0.11f));
        shade = Vector4(Vector3(lightness) + Vector3(0, 0.02f, 0.14f), color.A);
    }
    return glm::clamp(shade, 0.0f, 1.0f) * 255.0f + 0.5f;
}

} // namespace Engine
