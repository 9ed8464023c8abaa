/*
 * Wraps one in-memory FreeType face and turns its letters into advances in ems and into distance
 * fields. The constructor opens the face and sets the pixel size and spread that Rasterise relies
 * on. Measuring and rasterising both load into the face's single glyph slot, so a result must be
 * read before the next load.
 */
#include "engine/ui/text/Font.h"

#include <algorithm>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

namespace Engine {

struct Font::Face {
    std::string File; // FreeType reads from it for as long as the face lives
    FT_Library Library = nullptr;
    FT_Face Handle = nullptr;

    // Freeing the library also frees the faces opened from it. The body runs before the members
    // go, so File is still there for it.
    ~Face() { FT_Done_FreeType(Library); }

    const FT_Glyph_Metrics& Measure(char32_t letter) {
        FT_Load_Char(Handle, letter, FT_LOAD_NO_SCALE);
        return Handle->glyph->metrics;
    }
    float ToEms(FT_Pos units) const { return static_cast<float>(units) / Handle->units_per_EM; }
};

Font::Font(std::string file) : _face(std::make_unique<Face>()) {
    _face->File = std::move(file);
    const auto* bytes = reinterpret_cast<const FT_Byte*>(_face->File.data());
    if (FT_Init_FreeType(&_face->Library) != 0 ||
        FT_New_Memory_Face(_face->Library, bytes, static_cast<FT_Long>(_face->File.size()), 0, &_face->Handle) != 0)
        throw std::runtime_error("The font cannot be read");

    const FT_Int spread = GlyphField::Spread;
    FT_Property_Set(_face->Library, "bsdf", "spread", &spread);
    FT_Set_Pixel_Sizes(_face->Handle, 0, GlyphField::TexelsPerEm);
    _capHeight = _face->ToEms(_face->Measure(U'H').horiBearingY);
}

Font::~Font() = default;

float Font::Advance(char32_t letter) const {
    const auto [entry, isNew] = _advances.try_emplace(letter);
    // Only the first request for a letter loads the glyph; later ones are served from the map.
    if (isNew)
        entry->second = _face->ToEms(_face->Measure(letter).horiAdvance);
    return entry->second;
}

GlyphField Font::Rasterise(char32_t letter) const {
    // Going through a bitmap is many times faster than measuring the curves, and copes with overlapping contours.
    FT_GlyphSlot slot = _face->Handle->glyph;
    // A space has an empty bitmap, so it leaves here with an empty field before the second
    // rendering, which turns the bitmap into distances.
    if (FT_Load_Char(_face->Handle, letter, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0 || slot->bitmap.width == 0 ||
        FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0)
        return {};

    GlyphField field;
    field.Width = static_cast<int>(slot->bitmap.width);
    field.Height = static_cast<int>(slot->bitmap.rows);
    field.Texels.resize(static_cast<std::size_t>(field.Width) * field.Height);
    // Rows are copied singly because the pitch may be wider than the row.
    for (int row = 0; row < field.Height; ++row)
        std::copy_n(slot->bitmap.buffer + row * slot->bitmap.pitch, field.Width, &field.Texels[row * field.Width]);

    // The slot gives the top edge, so a top of 60 with 80 rows puts the bottom 20 texels below the
    // baseline.
    const Vector2 bottomLeft(slot->bitmap_left, slot->bitmap_top - field.Height);
    const float texel = 1.0f / GlyphField::TexelsPerEm;
    field.Bounds = {bottomLeft * texel, (bottomLeft + Vector2(field.Width, field.Height)) * texel};
    return field;
}

} // namespace Engine
