/*
 * Draws the visible pieces of a scene with sun, sky and ground light and optional shadows. Select
 * sorts the pieces into lists, Begin sets the state and uniforms that the draws share, and each
 * draw step queues its list in the batcher and flushes it before the next step starts. The order
 * matters: translucent shapes are tested against the depths of the solid ones, and fading pieces
 * reuse the blending that the translucent step sets.
 */
#include "engine/render/passes/ModelPass.h"

#include "engine/render/model/ShapeSet.h"
#include "engine/render/passes/MeshBatcher.h"
#include "engine/render/passes/ShadowMap.h"
#include "engine/render/passes/View.h"

#include <GLES3/gl3.h>
#include <glm/gtc/color_space.hpp>

#include <algorithm>
#include <string>

namespace Engine {
namespace {

// Limits the solid shapes only; translucent shapes take at most one call and fading pieces at most
// two.
constexpr std::size_t MostCalls = 36;

// Position, Normal and Colour come from the batcher's inputs, which are put in front of this text.
// The normal's length travels separately as litness, since the fragment shader rescales the normal
// to length 1. An unlit shape has a zero normal and so gets no lift either.
constexpr std::string_view VertexShader = R"(
uniform mat4 worldToClip, worldToShadowMap;
out vec4 colour;
out vec4 normalAndLitness;
out vec3 shadowPlace;
void main() {
    // Looking the shadow up a little above the surface keeps a shape out of its own blurred shadow.
    const float Lift = 0.05;
    vec3 position = Position(), normal = Normal();
    colour = Colour();
    normalAndLitness = vec4(normal, length(normal));
    shadowPlace = (worldToShadowMap * vec4(position + normal * Lift, 1.0)).xyz;
    gl_Position = worldToClip * vec4(position, 1.0);
})";

// Light adds up linearly. Encoding the sum to sRGB and multiplying the sRGB paint by it gives the same as lighting
// linear paint and encoding that; in the range that light has, the encoding is close to a square root.
constexpr std::string_view FragmentShader = R"(
uniform vec3 sun, sky, ground, toSun;
in vec4 colour;
in vec4 normalAndLitness;
in vec3 shadowPlace;
out vec4 pixel;
void main() {
    vec3 normal = normalAndLitness.xyz * inversesqrt(dot(normalAndLitness.xyz, normalAndLitness.xyz) + 1e-8);
    vec3 light = mix(ground, sky, 0.5 + 0.5 * normal.y) + sun * max(dot(normal, toSun), 0.0) * Sunshine(shadowPlace);
    vec3 shade = mix(vec3(1.0), 0.91 * sqrt(light) + 0.09, normalAndLitness.w);
    pixel = vec4(min(colour.rgb * shade, 1.0) * colour.a, colour.a);
})";

} // namespace

ModelPass::ModelPass(MeshBatcher& batcher)
    : _batcher(batcher), _program(std::string(MeshBatcher::VertexInputs).append(VertexShader),
                                  std::string(ShadowMap::Lookup).append(FragmentShader)),
      _noShadows({1, 1}, Gl::Texture::Format::Rgba) {
    // An empty texel has no cover, so Sunshine clamps to between 0 and 0 and returns 1. Without a
    // shadow map everything is thus in full sun, wherever the lookup lands.
    const glm::u8vec4 uncovered(0);
    _noShadows.Write({.Size = {1, 1}}, &uncovered);
}

void ModelPass::Draw(std::span<const ModelInstance> instances, const View& view, const Light& light,
                     const ShadowMap* shadows) {
    Select(instances, view);
    Begin(view, light, shadows);
    DrawSolid(view);
    DrawTranslucent(view);
    DrawFading(view);
    End();
}

void ModelPass::DrawSolidOnly(std::span<const ModelInstance> instances, const View& view, const Light& light) {
    Select(instances, view);
    Begin(view, light, nullptr);
    DrawSolid(view);
    End();
}

void ModelPass::Select(std::span<const ModelInstance> instances, const View& view) {
    _solid.clear();
    _translucent.clear();
    _fading.clear();
    // A piece can land in two lists, one for its solid shapes and one for its translucent ones. A
    // tint alpha below 1 moves only the solid shapes to the fading list.
    for (const ModelInstance& instance : instances) {
        if (!view.Sees(instance.Box))
            continue;
        if (instance.Shapes->HasSolids())
            (instance.Tint.a < 1 ? _fading : _solid).push_back(&instance);
        if (instance.Shapes->HasTranslucents())
            _translucent.push_back(&instance);
    }
}

void ModelPass::Begin(const View& view, const Light& light, const ShadowMap* shadows) const {
    glEnable(GL_DEPTH_TEST);
    // Equal depths must pass, because DrawFading draws the same triangles twice; GL_LESS would
    // reject the whole second round.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    // The batcher rewinds mirrored pieces, so one front face setting serves them all.
    glFrontFace(GL_CW);
    _program.Use();
    _program.Set("worldToClip", view.WorldToClip());
    _program.Set("worldToShadowMap", shadows ? shadows->WorldToMap() : glm::mat4(1));
    // Colours are made linear before they are scaled, since the shader adds the lights up
    // linearly.
    _program.Set("sun", glm::convertSRGBToLinear(light.Sun) * light.SunStrength);
    _program.Set("sky", glm::convertSRGBToLinear(light.Sky) * light.AmbientStrength);
    _program.Set("ground", glm::convertSRGBToLinear(light.Ground) * light.AmbientStrength);
    // The shader takes a dot product with this as a cosine, so it needs length 1, and ToSun must
    // not be zero.
    _program.Set("toSun", glm::normalize(light.ToSun));
    (shadows ? shadows->Texture() : _noShadows).Bind(0);
}

// Blending, the program and the front face setting stay as the last step left them.
void ModelPass::End() const {
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

// The depth buffer settles what is in front, so the batcher is free to reorder these.
void ModelPass::DrawSolid(const View& view) {
    for (const ModelInstance* instance : _solid)
        _batcher.Add(*instance, MeshPart::Solid, view.Tolerance(instance->Box.Centre));
    Gl::SetBlend(Gl::Blend::Off);
    _batcher.Draw(MostCalls);
}

void ModelPass::DrawTranslucent(const View& view) {
    // Farthest first, as blending needs; at equal depth the address decides, which keeps the order
    // of the instances.
    std::sort(_translucent.begin(), _translucent.end(), [&](const ModelInstance* a, const ModelInstance* b) {
        return std::pair(-view.Depth(a->Box.Centre), a) < std::pair(-view.Depth(b->Box.Centre), b);
    });
    for (const ModelInstance* instance : _translucent)
        _batcher.Add(*instance, MeshPart::Translucent, view.Tolerance(instance->Box.Centre));
    Gl::SetBlend(Gl::Blend::Premultiplied);
    // Translucent shapes are hidden by solid ones but leave no depth, so they do not hide what is
    // drawn later. Writing must be on again for the depths that DrawFading lays down.
    glDepthMask(GL_FALSE);
    _batcher.DrawInOrder();
    glDepthMask(GL_TRUE);
}

// Laying down the depths first shows only the outside of a fading model, not the shapes within it.
void ModelPass::DrawFading(const View& view) {
    // Sets no blending of its own, so it has to follow DrawTranslucent, which leaves premultiplied
    // blending on.
    for (const ModelInstance* instance : _fading)
        _batcher.Add(*instance, MeshPart::Solid, view.Tolerance(instance->Box.Centre));
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    _batcher.DrawInOrder();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // If an outer face lies at depth 0.3 and an inner one at 0.4, the first round leaves 0.3, so
    // now only the outer face passes and blends once.
    _batcher.Repeat();
}

} // namespace Engine
