/*
 * Turns a path and a size on screen into a region of a texture page, painting the picture on a
 * miss. Find rounds the size and looks in the path's entry, Store copies the bitmap with its
 * margin onto the current shelf for that size, and OpenShelf cuts shelves from the last page or
 * adds a page. Space is not given back, so the number of pages only grows.
 */
#include "engine/render/sprites/SpriteAtlas.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <bit>

namespace Engine {
namespace {

constexpr int PageSize = 2048;
constexpr int SmallestSize = 32, LargestSize = 1024;
// Clear texels around each picture, so that filtering never reaches a neighbour.
constexpr int Margin = 1;
// A picture may be stretched this much before a larger one is painted.
constexpr float MostStretch = 1.1f;

} // namespace

SpriteAtlas::SpriteAtlas(Painter painter) : _painter(std::move(painter)) {}

std::optional<SpriteRegion> SpriteAtlas::Find(std::string_view path, float pixels) {
    auto found = _pictures.find(path);
    if (found == _pictures.end())
        found = _pictures.emplace(path, Picture{}).first;
    Picture& picture = found->second;

    // 140 pixels need 128 texels and get 128; 141 need 129 and get 256.
    const int needed = std::clamp(CeilToInt(pixels / MostStretch), SmallestSize, LargestSize);
    const int size = static_cast<int>(std::bit_ceil(static_cast<unsigned>(needed)));
    if (!picture.IsBroken && !picture.Sizes.contains(size)) {
        Guarded(path, [&] { picture.Sizes.emplace(size, Store(_painter(path, size), size)); });
        // No entry after the attempt means that painting or storing failed. The mark stays, so the
        // path is not tried again and even sizes stored earlier are no longer given out.
        picture.IsBroken = !picture.Sizes.contains(size);
    }
    return picture.IsBroken ? std::nullopt : std::optional(picture.Sizes.at(size));
}

SpriteRegion SpriteAtlas::Store(const Bitmap& picture, int size) {
    Bitmap framed(picture.Size + 2 * Margin);
    framed.Paste(picture, glm::ivec2(Margin));

    // Each size has one open shelf; when that is full, a new one replaces it and the rest of the
    // old row stays empty.
    const auto [place, isNew] = _shelves.try_emplace(size);
    Shelf& shelf = place->second;
    // Rounding can make a picture one pixel larger than it was asked to be.
    if (isNew || shelf.Free.x + framed.Size.x > PageSize)
        shelf = OpenShelf(size + 1 + 2 * Margin);
    const glm::ivec2 corner = shelf.Free;
    shelf.Free.x += framed.Size.x;
    _pages[static_cast<std::size_t>(shelf.Page)].Write({corner, framed.Size}, framed.Pixels.data());

    // The region leaves out the margin, which only the filter may touch.
    const glm::vec2 low(corner + Margin), extent(picture.Size);
    return {shelf.Page, low / float{PageSize}, (low + extent) / float{PageSize}, extent.x / extent.y};
}

// Size 128 asks for a height of 131, so 15 such shelves fit on a page.
SpriteAtlas::Shelf SpriteAtlas::OpenShelf(int height) {
    if (_pages.empty() || _usedHeight + height > PageSize) {
        _pages.emplace_back(glm::ivec2(PageSize), Gl::Texture::Format::Rgba);
        _usedHeight = 0;
    }
    const Shelf shelf{static_cast<int>(_pages.size()) - 1, {0, _usedHeight}};
    _usedHeight += height;
    return shelf;
}

} // namespace Engine
