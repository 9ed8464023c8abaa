/*
 * Turns UTF-8 into a flat list of letters and sprites, each carrying the scale and tint in force
 * where it stands. Parser goes through the text once, trying a tag at each '<' and otherwise
 * taking one letter. Open tags lie on two stacks, one for colours and one for scales, so a closing
 * tag brings back the value before it.
 */
#include "engine/ui/text/RichText.h"

#include <bit>

#include "engine/core/Text.h"

namespace Engine {
namespace {

constexpr char32_t ReplacementLetter = 0xFFFD;

// Needs a text that is not empty, and takes at least one byte, so the loops that call it come to
// an end. A broken sequence gives one replacement letter, and the byte that broke it stays to be
// read as the next lead.
char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return ReplacementLetter;

    // The mask strips the length bits from the lead byte. For C3 A9 the length is 2, C3 & 1F is 3,
    // and 3 << 6 | 29 gives E9, the letter é.
    char32_t letter = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return ReplacementLetter;
        letter = letter << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return letter;
}

// With a size of 40, "20" gives 0.5, "-10" gives 1 - 0.25 = 0.75 and "150%" gives 1.5. A result
// outside 0 to 100 is refused, which leaves the tag in the text.
std::optional<float> ParseScale(std::string_view value, float size) {
    const bool percent = value.ends_with('%');
    const bool relative = value.starts_with('+') || value.starts_with('-');
    value.remove_suffix(percent ? 1 : 0);
    const std::optional<float> number = ParseNumber<float>(value);
    if (!number)
        return std::nullopt;
    const float scale = *number / (percent ? 100 : size) + (relative ? 1.0f : 0.0f);
    return scale > 0 && scale < 100 ? std::optional(scale) : std::nullopt;
}

class Parser {
public:
    Parser(float size, std::vector<RichLetter>& letters) : _size(size), _letters(letters) {}

    void Read(std::string_view text) {
        while (!text.empty()) {
            const std::size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
            // A refused tag gives up only its '<' as a letter, so a valid tag that starts later,
            // before the same '>', is still found.
            if (end != std::string_view::npos && ApplyTag(text.substr(1, end - 1)))
                text.remove_prefix(end + 1);
            else
                Add(TakeLetter(text), -1);
        }
    }

private:
    void Add(char32_t letter, int sprite) {
        _letters.push_back({letter, sprite, _scales.empty() ? 1 : _scales.back(),
                            _colors.empty() ? std::nullopt : std::optional(_colors.back())});
    }

    bool ApplyTag(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        std::string_view value = equals == std::string_view::npos ? "" : tag.substr(equals + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);

        if (name == "sprite") {
            const int sprite = ParseNumber<int>(value).value_or(-1);
            if (sprite >= 0)
                Add(0, sprite);
            return sprite >= 0;
        }
        if (name == "color")
            return Open(_colors, Color::Parse(value));
        if (name == "size")
            return Open(_scales, ParseScale(value, _size));
        if (name == "/color")
            return Close(_colors);
        if (name == "/size")
            return Close(_scales);
        // True without any effect is what drops the font tags from the text.
        return name == "font" || name == "/font";
    }

    template <class Value>
    static bool Open(std::vector<Value>& stack, const std::optional<Value>& value) {
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }

    template <class Value>
    static bool Close(std::vector<Value>& stack) {
        // A closing tag with nothing open is still swallowed rather than shown.
        if (!stack.empty())
            stack.pop_back();
        return true;
    }

    float _size;
    std::vector<RichLetter>& _letters;
    std::vector<Color> _colors;
    std::vector<float> _scales;
};

} // namespace

void ParseRichText(std::string_view text, float size, std::vector<RichLetter>& letters) {
    letters.clear();
    Parser(size, letters).Read(text);
}

void ParsePlainText(std::string_view text, std::vector<RichLetter>& letters) {
    letters.clear();
    while (!text.empty())
        letters.push_back({.Letter = TakeLetter(text)});
}

} // namespace Engine
