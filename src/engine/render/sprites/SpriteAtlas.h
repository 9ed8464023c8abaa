#pragma once

#include "engine/core/Text.h"
#include "engine/render/gl/GlObjects.h"
#include "engine/ui/UiDrawList.h"

#include <functional>
#include <map>
#include <string>
#include <unordered_map>

namespace Engine {

// Keeps the UI's pictures on a few large textures. A picture is painted when it is first asked for, at the next power
// of two above its size on screen, and again when it is later shown much larger or smaller.
class SpriteAtlas final : public SpriteSource {
public:
    // Paints the picture at a path with `pixels` on its longer side. Throws if there is none.
    using Painter = std::function<Bitmap(std::string_view path, int pixels)>;

    explicit SpriteAtlas(Painter painter);

    // A picture that cannot be painted is logged once.
    std::optional<SpriteRegion> Find(std::string_view path, float pixels) override;

    const Gl::Texture& Page(int index) const { return _pages[static_cast<std::size_t>(index)]; }

private:
    struct Picture {
        std::map<int, SpriteRegion> Sizes;
        bool IsBroken = false;
    };
    // A strip across a page, filled from the left with pictures of one size.
    struct Shelf {
        int Page = 0;
        glm::ivec2 Free{0};
    };

    SpriteRegion Store(const Bitmap& picture, int size);
    Shelf OpenShelf(int height);

    Painter _painter;
    std::unordered_map<std::string, Picture, TextHash, std::equal_to<>> _pictures;
    std::vector<Gl::Texture> _pages;
    std::map<int, Shelf> _shelves;
    int _usedHeight = 0; // Of the last page.
};

} // namespace Engine
