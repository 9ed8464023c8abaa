#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Placement.h"
#include "engine/ui/paint/UiMesh.h"

#include <string_view>
#include <vector>

namespace Engine {

class GlyphAtlas;
class TextLayout;
struct LabelStyle;
struct PlateStyle;

// Two colours, blended from the top of a shape to its bottom.
struct Gradient {
    Color Top;
    Color Bottom;
};

// Paints the shapes that the interface is made of, in the units of the object that it is aimed at.
class Brush {
public:
    Brush(UiMesh& mesh, GlyphAtlas& glyphs) : _mesh(mesh), _glyphs(glyphs) {}

    SpriteSource* Sprites = nullptr;

    // What an object passes on to those below it.
    struct Manner {
        Color Tint;
        bool Grey = false;
        Placement Zoom; // from the screen onto itself
    };
    Manner Current;

    void AimAt(const Placement& placement) { _place = Current.Zoom.Around(placement); }
    bool MayShow(const Rect& rect) const { return _mesh.MayShow(_place.ScreenBounds(rect)); }
    // Scales only the picture of the object and of those below it; they stay where they are for the pointer.
    void ZoomAbout(Vector2 point, float scale);

    void PaintPlate(const Rect& rect, const PlateStyle& style);
    void PaintSprite(const Rect& rect, std::string_view path, const Gradient& colors, UiPaint paint, bool keepAspect);
    void PaintText(Vector2 bottomLeft, const TextLayout& text, const LabelStyle& style);
    // Wedges around the middle of `rect`, which change from `inner` to `outer` on their way to its rim.
    void PaintRays(const Rect& rect, int count, float degrees, Color inner, Color outer);

    // Runs `paint` so that it shows only inside `rect`, or only in a slice of it that is measured in turns, clockwise
    // from twelve o'clock.
    template <class Paint>
    void Within(const Rect& rect, Paint paint) {
        const UiMesh::ClipState before = _mesh.SaveClip();
        ClipTo(rect, 0);
        paint();
        _mesh.RestoreClip(before);
    }
    template <class Paint>
    void WithinSlice(const Rect& rect, float turns, Paint paint) {
        // Only convex shapes can clip, so the slice is taken a quarter at a time.
        for (float from = 0; from < turns; from += 0.25f) {
            const UiMesh::ClipState before = _mesh.SaveClip();
            ClipToSlice(rect, from, std::min(turns, from + 0.25f));
            paint();
            _mesh.RestoreClip(before);
        }
    }
    // Lasts until the mesh's clipping is restored.
    void ClipTo(const Rect& rect, float radius);

private:
    // A rounded rectangle as a closed run of vertices. All outlines of one shape have the same number of them.
    struct Outline {
        std::uint32_t First;
        std::uint32_t Count;
    };

    void ChooseCorners(float radius);
    void Trace(const Rect& rect, float radius);
    // Its two lower corners may have a colour of their own.
    Outline AddOutline(const Rect& rect, float radius, const Gradient& colors, std::optional<Color> lower = {});
    Outline Bridge(Outline from, Outline to);
    void Fill(Outline outline);
    void PaintRounded(const Rect& rect, float radius, const Gradient& colors);
    void PaintGlow(const Rect& rect, float radius, const PlateStyle& style);
    void PaintShadow(const Rect& rect, float radius, const PlateStyle& style);
    void PaintLetters(Vector2 bottomLeft, const TextLayout& text, const LabelStyle& style, bool asOutline, float drop);
    void AddQuad(const Rect& rect, const Rect& uv, const Gradient& colors, UiVertex kind);
    void ClipToSlice(const Rect& rect, float fromTurns, float toTurns);
    glm::u8vec4 Shade(Color color) const;
    float HalfPixel() const { return 0.5f / _place.PixelsPerUnit(); }

    UiMesh& _mesh;
    GlyphAtlas& _glyphs;
    Placement _place;
    std::vector<Vector2> _corner; // directions along a quarter of a circle
    std::vector<Vector2> _points;
};

} // namespace Engine
