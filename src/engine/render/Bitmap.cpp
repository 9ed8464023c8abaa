/*
 * Moves pictures between SDL's surfaces and bottom-up premultiplied bitmaps, and draws rims around
 * them. Rasterising loads the SVG as RGBA bytes, then flips the rows and multiplies the colours by
 * alpha; saving flips the rows back and drops the alpha. A rim is made in two steps: a brush is
 * stamped along the silhouette into the alpha of an empty bitmap, then the picture is laid over
 * the coloured result. Failures reported by SDL become exceptions.
 */
#include "engine/render/Bitmap.h"

#include "engine/core/Math.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership at once, so a surface is freed on every way out, and turns a null into an
// exception with SDL's last error.
SdlSurface Checked(SDL_Surface* surface) {
    if (!surface)
        throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

// SDL counts rows from the top.
std::uint8_t* RowFromBottom(const SDL_Surface& surface, int y) {
    // In a picture of 4 rows, y = 0 gives SDL's row 3. The pitch is used because rows may be
    // padded, and the cast keeps the product out of int.
    return static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

SdlSurface LoadSvg(std::string_view svg, int width, int height) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    // A source that could not be opened is passed on as a null surface, so that one check reports
    // both failures.
    const SdlSurface loaded = Checked(source ? IMG_LoadSizedSVG_RW(source.get(), width, height) : nullptr);
    // RGBA32 fixes the order of the bytes in memory on any platform, and RasteriseSvg reads them
    // by position.
    return Checked(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

struct BrushDot {
    glm::ivec2 Offset;
    float Cover;
};

// A round brush with a soft edge, drawn out downwards by `drop`.
std::vector<BrushDot> MakeBrush(float width, float drop) {
    std::vector<BrushDot> brush;
    const int reach = Saturate(width + drop) + 1;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const glm::vec2 offset(x, y);
            // The distance to the upright line from (0, -drop) to the origin. With a drop of 2,
            // offset (0, -2) lies on the line and offset (0, 1) is 1 away.
            const float distance = glm::distance(offset, glm::vec2(0, glm::clamp(offset.y, -drop, 0.0f)));
            // With a width of 1.5, a dot 1.5 away covers fully, one 2 away covers half, and from
            // 2.5 on there is none.
            if (distance < width + 1)
                brush.push_back({{x, y}, std::min(width + 1 - distance, 1.0f)});
        }
    }
    return brush;
}

bool IsInside(const Bitmap& picture, glm::ivec2 point) {
    return point.x >= 0 && point.y >= 0 && point.x < picture.Size.x && point.y < picture.Size.y;
}

// The point must lie inside the picture. Beyond the edge counts as open, so a shape that touches
// the edge has a silhouette there too.
bool IsOnSilhouette(const Bitmap& picture, glm::ivec2 point) {
    const auto isOpen = [&](glm::ivec2 at) { return !IsInside(picture, at) || picture.At(at.x, at.y).a < 255; };
    return picture.At(point.x, point.y).a > 0 &&
           (isOpen(point + glm::ivec2(1, 0)) || isOpen(point - glm::ivec2(1, 0)) || isOpen(point + glm::ivec2(0, 1)) ||
            isOpen(point - glm::ivec2(0, 1)));
}

void Stamp(Bitmap& rim, const std::vector<BrushDot>& brush, glm::ivec2 centre, float alpha) {
    for (const BrushDot& dot : brush) {
        // Taking the maximum keeps overlapping stamps from adding up to a harder edge. Dots
        // outside are skipped, so a rim shows in full only where the picture has a clear margin.
        if (const glm::ivec2 at = centre + dot.Offset; IsInside(rim, at))
            rim.At(at.x, at.y).a = std::max(rim.At(at.x, at.y).a, Saturate<std::uint8_t>(alpha * dot.Cover));
    }
}

} // namespace

void Bitmap::Paste(const Bitmap& other, glm::ivec2 corner) {
    for (int y = 0; y < other.Size.y; ++y) {
        for (int x = 0; x < other.Size.x; ++x)
            At(corner.x + x, corner.y + y) = other.At(x, y);
    }
}

// The premultiplied colours are written as they are, so translucent pixels look as if they lay on
// black.
void Bitmap::SavePng(const std::filesystem::path& file) const {
    const SdlSurface surface = Checked(SDL_CreateRGBSurfaceWithFormat(0, Size.x, Size.y, 24, SDL_PIXELFORMAT_RGB24));
    for (int y = 0; y < Size.y; ++y) {
        std::uint8_t* out = RowFromBottom(*surface, y);
        for (int x = 0; x < Size.x; ++x) {
            for (int channel = 0; channel < 3; ++channel)
                *out++ = At(x, y)[channel];
        }
    }
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
}

Bitmap RasteriseSvg(std::string_view svg, int pixels) {
    const SdlSurface surface = LoadSvg(svg, pixels, pixels);
    Bitmap picture({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        const std::uint8_t* in = RowFromBottom(*surface, y);
        // The product needs int, and adding 127 rounds it: 200 at alpha 128 gives 25727 / 255 =
        // 100, while at alpha 255 it stays 200.
        for (int x = 0; x < surface->w; ++x, in += 4)
            picture.At(x, y) = glm::u8vec4((glm::ivec3(in[0], in[1], in[2]) * int{in[3]} + 127) / 255, in[3]);
    }
    return picture;
}

Bitmap Outlined(const Bitmap& picture, glm::vec4 colour, float width, float drop) {
    const std::vector<BrushDot> brush = MakeBrush(width, drop);
    // Until the last loop, only the alpha of this bitmap is used, as the strength of the rim.
    Bitmap result(picture.Size);
    for (int y = 0; y < picture.Size.y; ++y) {
        for (int x = 0; x < picture.Size.x; ++x) {
            if (IsOnSilhouette(picture, {x, y}))
                Stamp(result, brush, {x, y}, picture.At(x, y).a);
        }
    }
    for (std::size_t i = 0; i < result.Pixels.size(); ++i) {
        const glm::vec4 front(picture.Pixels[i]);
        // Premultiplied and on the scale of 0 to 255: an opacity of 0.5 on a strength of 200 gives
        // an alpha of 100.
        const glm::vec4 rim = glm::vec4(glm::vec3(colour), 1) * colour.a * static_cast<float>(result.Pixels[i].a);
        // An opaque pixel hides the rim, and one with alpha 51 lets 0.8 of it through. The half
        // rounds, as the conversion truncates, and the limit prevents a wrap past 255.
        result.Pixels[i] = glm::u8vec4(glm::min(front + rim * (1 - front.a / 255) + 0.5f, 255.0f));
    }
    return result;
}

} // namespace Engine
