#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Engine {

class Camera;
class GameObject;

// How a UI triangle gets its colour. Everything is blended in sRGB, in order, two-sided and without a depth test.
enum class UiPaint : std::uint8_t {
    Solid,      // Color
    Glyph,      // Color, with its alpha times clamp((glyphs.r - Edge) * Sharpness + 0.5, 0, 1)
    Sprite,     // Color times the sprite
    Silhouette, // Color, with its alpha times the sprite's alpha
    Grey,       // Color times the sprite without its hues
};

// One corner of a UI triangle. Shapes arrive tessellated, clipped and with soft rims, so a single shader draws them.
struct UiVertex {
    glm::vec2 Position{}; // pixels from the bottom left of the screen
    glm::vec2 Uv{};       // in the glyph atlas or in the batch's sprite page
    glm::u8vec4 Color{};  // sRGB, straight alpha
    float Edge = 0;
    float Sharpness = 0;
    UiPaint Paint = UiPaint::Solid;
};

// Where a picture lies in the renderer's sprite atlas.
struct SpriteRegion {
    int Page = 0;
    glm::vec2 UvBottomLeft{};
    glm::vec2 UvTopRight{};
    float Aspect = 1; // width over height
};

// The renderer's store of pictures, which the UI asks while it fills a draw list.
class SpriteSource {
public:
    virtual ~SpriteSource() = default;

    // The picture at a resource path: an SVG icon, or else the portrait of a model template. `pixels` is the longer
    // side of the space it gets on screen and changes in every frame of an animation. A region must stay valid until
    // the list has been drawn. Returns nothing if there is no such picture.
    virtual std::optional<SpriteRegion> Find(std::string_view path, float pixels) = 0;
};

// A run of triangles, and the 3D models that stand in front of it.
struct UiBatch {
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
    int SpritePage = -1; // -1 while no triangle of the run shows a sprite

    // If set, the models on and below this object are drawn after the triangles, through `ModelCamera`, on a cleared
    // depth buffer and inside `ModelClip` (pixels: left, bottom, right, top). Models below a screen canvas are drawn
    // in no other way. There may be none below the object.
    const GameObject* Models = nullptr;
    const Camera* ModelCamera = nullptr;
    glm::vec4 ModelClip{};
};

// The distance fields of the letters used so far: one byte a texel, first row at v = 0, to be filtered linearly.
struct GlyphImage {
    int Size = 0; // width and height
    const std::uint8_t* Texels = nullptr;
    std::uint32_t Revision = 0; // changes whenever the texels do
};

// All that the UI shows in one frame, back to front. Keep one list and have it refilled, so that its memory is reused.
struct UiDrawList {
    std::vector<UiVertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<UiBatch> WorldBatches;  // panels standing in the world: above the field, below the `Ui3D` models
    std::vector<UiBatch> ScreenBatches; // above everything else
    GlyphImage Glyphs;
};

} // namespace Engine
