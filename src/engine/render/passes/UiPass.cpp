/*
 * Uploads a frame's UI triangles once and then draws ranges of them with a single shader, in which
 * a paint number on each vertex chooses between flat colour, a letter and the ways of showing a
 * sprite. Upload fills the geometry, the `screen` uniform and the glyph texture that Draw reads,
 * so it has to come first in a frame. Texture unit 0 is for glyphs and unit 1 for the batch's
 * sprite page.
 */
#include "engine/render/passes/UiPass.h"

#include "engine/render/sprites/SpriteAtlas.h"
#include "engine/ui/UiDrawList.h"

namespace Engine {
namespace {

// Position (0, 0) lands on the clip corner (-1, -1) and `screen` on (1, 1), without a flip of y:
// on a 200x100 screen, (50, 50) becomes (-0.5, 0).
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColour;
layout(location = 3) in float edge;
layout(location = 4) in float sharpness;
layout(location = 5) in float vertexPaint;
uniform vec2 screen;
out vec4 colour;
out vec4 uvAndRamp;
flat out int paint;
void main() {
    colour = vertexColour;
    uvAndRamp = vec4(vertexUv, edge, sharpness);
    paint = int(vertexPaint);
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

// The constants are those of `UiPaint`. Sprites are premultiplied, and so is the result.
constexpr std::string_view FragmentShader = R"(
const int Solid = 0, Glyph = 1, Sprite = 2, Silhouette = 3, Grey = 4;
uniform sampler2D glyphs, sprites;
in vec4 colour;
in vec4 uvAndRamp;
flat in int paint;
out vec4 pixel;
void main() {
    vec4 mask = vec4(1.0);
    if (paint == Glyph) {
        mask = vec4(clamp((textureLod(glyphs, uvAndRamp.xy, 0.0).r - uvAndRamp.z) * uvAndRamp.w + 0.5, 0.0, 1.0));
    } else if (paint != Solid) {
        mask = textureLod(sprites, uvAndRamp.xy, 0.0);
        if (paint != Sprite)
            mask.rgb = vec3(paint == Grey ? dot(mask.rgb, vec3(0.3, 0.59, 0.11)) : mask.a);
    }
    pixel = vec4(colour.rgb * colour.a, colour.a) * mask;
})";

Gl::Geometry MakeGeometry() {
    using enum Gl::Attribute::Type;
    // The first number of each entry must match a `location` in the vertex shader. Colour bytes
    // arrive as 0 to 1, while the paint byte keeps its value as a float until the shader casts it
    // to an int.
    const Gl::Attribute vertex[] = {
        {0, 2, Float, offsetof(UiVertex, Position)},       {1, 2, Float, offsetof(UiVertex, Uv)},
        {2, 4, NormalisedByte, offsetof(UiVertex, Color)}, {3, 1, Float, offsetof(UiVertex, Edge)},
        {4, 1, Float, offsetof(UiVertex, Sharpness)},      {5, 1, Byte, offsetof(UiVertex, Paint)}};
    return {Gl::Geometry::Usage::Streamed, sizeof(UiVertex), vertex};
}

} // namespace

// The glyph texture starts as a single texel, so there is something to bind before any letters
// have been uploaded.
UiPass::UiPass(const SpriteAtlas& sprites, DrawStats& stats)
    : _sprites(sprites), _stats(stats), _program(VertexShader, FragmentShader), _geometry(MakeGeometry()),
      _glyphs({1, 1}, Gl::Texture::Format::Red) {
    _program.Use();
    _program.Set("glyphs", 0);
    _program.Set("sprites", 1);
}

void UiPass::Upload(const UiDrawList& list, glm::vec2 screen) {
    _program.Use();
    _program.Set("screen", screen);
    _geometry.Upload(std::as_bytes(std::span(list.Vertices)), list.Indices);

    // The revision starts out empty, so the first texels are taken whatever their number; after
    // that only a new revision costs an upload.
    if (!list.Glyphs.Texels || _glyphRevision == list.Glyphs.Revision)
        return;
    const glm::ivec2 size(list.Glyphs.Size);
    if (_glyphs.Size() != size)
        _glyphs = Gl::Texture(size, Gl::Texture::Format::Red);
    _glyphs.Write({.Size = size}, list.Glyphs.Texels);
    _glyphRevision = list.Glyphs.Revision;
}

void UiPass::Draw(const UiBatch& batch) const {
    if (batch.IndexCount == 0)
        return;
    // A negative page means that the batch has no sprites; the glyphs then fill unit 1 too.
    _program.Use();
    (batch.SpritePage < 0 ? _glyphs : _sprites.Page(batch.SpritePage)).Bind(1);
    _glyphs.Bind(0);
    Gl::SetBlend(Gl::Blend::Premultiplied);
    _geometry.Draw(batch.FirstIndex, batch.IndexCount);
    _stats.Count(batch.IndexCount / 3);
}

} // namespace Engine
