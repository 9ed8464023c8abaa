#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/text/RichText.h"

namespace Engine {

class Font;

// How a text is to be set into its box.
struct TextFormat {
    float Size = 46;
    float MinSize = 28;        // the text shrinks down to this before it overflows
    Vector2 Align{0.5f, 0.5f}; // 0 is left and bottom, 1 is right and top
    bool Wrap = false;
    float LineHeight = 1.12f; // in ems
};

// A text broken into lines and placed in a box. Lines are centred on their capitals, so that a number sits in the
// middle of its button.
class TextLayout {
public:
    static constexpr float SpriteSize = 1.16f;    // in ems
    static constexpr float SpriteAdvance = 1.22f; // in ems

    struct Placed {
        RichLetter Source;
        Vector2 Pen; // on the baseline, from the box's bottom left
        float Size;
    };

    // A side of `box` may be infinite: the text then takes what it needs, and starts at 0 on that axis.
    void Set(const std::vector<RichLetter>& letters, const Font& font, const TextFormat& format, Vector2 box);

    const std::vector<Placed>& Letters() const { return _placed; }
    Vector2 Extent() const { return _extent; }
    // Where the lines lie, from the baseline of the lowest to the capitals of the highest, from the box's bottom left.
    const Rect& Ink() const { return _ink; }
    float Size() const { return _size; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    bool Overflows() const { return _overflows; }

private:
    struct Line {
        std::size_t Begin;
        std::size_t End;
        float Width; // in ems of the label's size
        float Scale; // of its largest letter
    };

    void BreakLines(const std::vector<RichLetter>& letters, const Font& font, float maxWidth);
    void Measure(const TextFormat& format, Vector2 box);
    void Place(const std::vector<RichLetter>& letters, const Font& font, const TextFormat& format, Vector2 box);

    std::vector<Line> _lines;
    std::vector<Placed> _placed;
    Vector2 _extent{};
    Rect _ink;
    float _size = 0;
    bool _overflows = false;
};

} // namespace Engine
