#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

// A letter or an inline sprite of a text, with what the tags before it have set.
struct RichLetter {
    char32_t Letter = 0;
    int Sprite = -1;
    float Scale = 1; // of the label's size
    std::optional<Color> Tint;
};

// Reads UTF-8 with the tags <sprite=N>, <color=name or #hex> and <size=N, +N, -N or N%>. A tag that is not closed
// holds to the end; <font…> is dropped; anything else in angle brackets is text. `size` is the label's own.
void ParseRichText(std::string_view text, float size, std::vector<RichLetter>& letters);
void ParsePlainText(std::string_view text, std::vector<RichLetter>& letters);

} // namespace Engine
