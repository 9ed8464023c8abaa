/*
 * Packs letters in shelves from the top left, one texel apart, and remembers each result, even the
 * empty one of a letter that did not fit, which is therefore not rasterised again.
 */
#include "engine/ui/paint/GlyphAtlas.h"

#include <algorithm>

#include "engine/ui/text/Font.h"

namespace Engine {

const GlyphAtlas::Glyph& GlyphAtlas::Find(const Font& font, char32_t letter) {
    const auto [entry, isNew] = _glyphs.try_emplace(letter);
    if (isNew)
        entry->second = Add(font, letter);
    return entry->second;
}

GlyphAtlas::Glyph GlyphAtlas::Add(const Font& font, char32_t letter) {
    const GlyphField field = font.Rasterise(letter);
    if (_cursor.x + field.Width > Size) {
        // The next shelf starts below the tallest glyph of this one.
        _cursor = {0, _cursor.y + _shelfHeight + 1};
        _shelfHeight = 0;
    }
    if (field.Texels.empty() || _cursor.y + field.Height > Size)
        return {};

    for (int row = 0; row < field.Height; ++row)
        std::copy_n(&field.Texels[row * field.Width], field.Width, &_texels[(_cursor.y + row) * Size + _cursor.x]);
    // Row 0 of the field is its top, so the bottom left has the larger y.
    const Vector2 bottomLeft(_cursor.x, _cursor.y + field.Height);
    const Vector2 topRight(_cursor.x + field.Width, _cursor.y);

    _cursor.x += field.Width + 1;
    _shelfHeight = std::max(_shelfHeight, field.Height);
    ++_revision;
    return {field.Bounds, {bottomLeft / static_cast<float>(Size), topRight / static_cast<float>(Size)}};
}

} // namespace Engine
