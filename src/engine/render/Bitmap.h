#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <filesystem>
#include <string_view>
#include <vector>

namespace Engine {

// A picture in memory: sRGB with premultiplied alpha, rows from the bottom up, as GL keeps them.
struct Bitmap {
    glm::ivec2 Size{0};
    std::vector<glm::u8vec4> Pixels;

    explicit Bitmap(glm::ivec2 size = {0, 0}) : Size(size), Pixels(Index(0, size.y, size.x)) {}

    glm::u8vec4& At(int x, int y) { return Pixels[Index(x, y, Size.x)]; }
    glm::u8vec4 At(int x, int y) const { return Pixels[Index(x, y, Size.x)]; }

    // Copies another picture over this one, with its bottom left corner at `corner`. It must fit.
    void Paste(const Bitmap& other, glm::ivec2 corner);

    // Writes the picture without its alpha. Throws if the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    // Reckoned in std::size_t, so that a large picture does not overflow int.
    static std::size_t Index(int x, int y, int width) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

// Draws an SVG document so that its longer side takes `pixels`. Throws if the text is not one.
Bitmap RasteriseSvg(std::string_view svg, int pixels);

// Puts a rim of `colour` behind a picture: `width` pixels all around, and `drop` more below.
Bitmap Outlined(const Bitmap& picture, glm::vec4 colour, float width, float drop);

} // namespace Engine
