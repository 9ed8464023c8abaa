/*
 * Looks for a size at which a text fits its box, then places its letters. Set repeats BreakLines
 * and Measure for each size it tries, since a smaller size lets more ems into a line and so moves
 * the breaks, and runs Place once on the outcome. Line widths are in ems and need multiplying by
 * _size; the box, the extent and the pens are in canvas units.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text/Font.h"

namespace Engine {
namespace {

constexpr float ShrinkStep = 0.96f;
constexpr float Tracking = 0.015f; // in ems; outlines make letters look closer than they are
constexpr float Tolerance = 0.5f;  // in canvas units, so that a box made to fit its text never fails by rounding
constexpr float LineSlack = 0.3f;  // the ems of blank above and below the capitals that may stick out of the box

bool IsBlank(const RichLetter& letter) {
    return letter.Letter == U' ';
}

float AdvanceOf(const RichLetter& letter, const Font& font) {
    return letter.Scale * (letter.Sprite >= 0 ? TextLayout::SpriteAdvance : font.Advance(letter.Letter) + Tracking);
}

} // namespace

void TextLayout::Set(const std::vector<RichLetter>& letters, const Font& font, const TextFormat& format, Vector2 box) {
    // A MinSize below 1 is raised to 1, or to Size if that is smaller, and one above Size comes
    // down to Size, which leaves a single try.
    const float minSize = std::clamp(format.MinSize, std::min(1.0f, format.Size), format.Size);
    // From 46 the tries go 44.16, 42.39 and so on; the max makes the last one exactly minSize,
    // where the loop ends even if the text overflows.
    for (_size = format.Size;; _size = std::max(minSize, _size * ShrinkStep)) {
        BreakLines(letters, font, format.Wrap ? (box.x + Tolerance) / _size : INFINITY);
        Measure(format, box);
        if (!_overflows || _size <= minSize)
            break;
    }
    Place(letters, font, format, box);
}

void TextLayout::BreakLines(const std::vector<RichLetter>& letters, const Font& font, float maxWidth) {
    _lines.clear();
    for (std::size_t begin = 0; begin < letters.size();) {
        Line line{begin, begin, 0, 0};
        float width = 0;
        float scale = 0;
        for (std::size_t i = begin; i < letters.size() && letters[i].Letter != U'\n'; ++i) {
            width += AdvanceOf(letters[i], font);
            scale = std::max(scale, letters[i].Scale);
            const bool endsWord = !IsBlank(letters[i]) && (i + 1 == letters.size() || IsBlank(letters[i + 1]) ||
                                                           letters[i + 1].Letter == U'\n');
            // The first word is taken however wide it is, so each line makes progress and a long
            // word overflows rather than splits.
            if (endsWord && width > maxWidth && line.End > begin)
                break;
            // The line grows only at the end of a word, so blanks at its end add nothing to its
            // width.
            if (endsWord)
                line = {begin, i + 1, width, scale};
        }
        // A line without words still needs a height, and takes it from the blank or line break it
        // begins with.
        if (line.End == begin)
            line.Scale = letters[begin].Scale;
        _lines.push_back(line);

        std::size_t next = line.End;
        while (next < letters.size() && IsBlank(letters[next]))
            ++next;
        // Just one line break is consumed here: "a\n\nb" makes three lines, while a break at the
        // very end adds none.
        begin = next < letters.size() && letters[next].Letter == U'\n' ? next + 1 : next;
    }
}

void TextLayout::Measure(const TextFormat& format, Vector2 box) {
    _extent = {};
    for (const Line& line : _lines) {
        _extent.x = std::max(_extent.x, line.Width * _size);
        _extent.y += line.Scale * format.LineHeight * _size;
    }
    _overflows =
        !_lines.empty() && (_extent.x > box.x + Tolerance || _extent.y - LineSlack * _size > box.y + Tolerance);
}

void TextLayout::Place(const std::vector<RichLetter>& letters, const Font& font, const TextFormat& format,
                       Vector2 box) {
    // An infinite side becomes the extent itself, which keeps infinity out of the alignment below.
    const Vector2 room(std::isinf(box.x) ? _extent.x : box.x, std::isinf(box.y) ? _extent.y : box.y);
    _placed.clear();
    _ink = {Vector2(INFINITY), Vector2(-INFINITY)};
    float top = (room.y - _extent.y) * format.Align.y + _extent.y;
    for (const Line& line : _lines) {
        const float size = line.Scale * _size;
        // Centres the capitals in the line. With a line height of 1.12, capitals of 0.7 and a size
        // of 100, the baseline lies 91 below the top, leaving 21 above the capitals and 21 below
        // the baseline.
        Vector2 pen((room.x - line.Width * _size) * format.Align.x,
                    top - (format.LineHeight + font.CapHeight()) * size * 0.5f);
        if (line.End > line.Begin)
            _ink = _ink.Including(pen).Including(pen + Vector2(line.Width * _size, font.CapHeight() * size));
        for (std::size_t i = line.Begin; i < line.End; ++i) {
            if (!IsBlank(letters[i]))
                _placed.push_back({letters[i], pen, letters[i].Scale * _size});
            pen.x += AdvanceOf(letters[i], font) * _size;
        }
        top -= format.LineHeight * size;
    }
    if (_ink.IsEmpty())
        _ink = {};
}

} // namespace Engine
