/*
 * Builds a map, seen along the sun's rays, of how much of each texel is covered and how high its
 * casters reach, and supplies the shader function that reads it. Update first fits the map to the
 * ground in view, because drawing the casters needs the resulting matrix and texel size. It then
 * draws the casters into one target and blurs them back and forth between two targets of equal
 * size. Lookup compares a receiver's height with the blurred heights to get soft edges.
 */
#include "engine/render/passes/ShadowMap.h"

#include "engine/render/passes/MeshBatcher.h"
#include "engine/render/passes/View.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <limits>
#include <string>

namespace Engine {
namespace {

constexpr glm::ivec2 CoarseSize(384, 640);
// The heights that the map can tell apart, and those between which shadows are received.
constexpr float LowestHeight = -1, HeightRange = 5;
constexpr float LowestReceiver = -0.75f, HighestReceiver = 1;
// Stands in for the distance of rays that never come down, such as those above the horizon.
constexpr float FarthestReceiver = 80;
// A texel of the coarse map is never smaller than this, since the blur that makes an edge soft counts in texels.
constexpr float SmallestTexel = 0.03f;
constexpr std::size_t MostCalls = 14;

// The height goes out as a colour, not a depth. The fixed z keeps casters from being clipped,
// however tall they are.
constexpr std::string_view CasterVertexShader = R"(
uniform mat4 worldToMap;
out float height;
void main() {
    vec3 place = (worldToMap * vec4(Position(), 1.0)).xyz;
    height = place.z;
    gl_Position = vec4(place.xy * 2.0 - 1.0, 0.0, 1.0);
})";

// Red marks cover. After blurring, red is the covered share and green is the height weighted by
// that share, which is why Lookup multiplies the receiver's height by red.
constexpr std::string_view CasterFragmentShader = R"(
in float height;
out vec4 texel;
void main() {
    texel = vec4(1.0, height, 0.0, 0.0);
})";

// Averages four points on a slightly turned square around the texel. The weights add up to 1, so
// evenly covered areas keep their values.
constexpr std::string_view BlurShader = R"(
uniform sampler2D sharp;
uniform vec2 radius;
in vec2 uv;
out vec4 texel;
void main() {
    vec2 along = radius * vec2(1.0, 0.45), across = radius * vec2(-0.45, 1.0);
    texel = 0.25 * (texture(sharp, uv + along) + texture(sharp, uv - along) +
                    texture(sharp, uv + across) + texture(sharp, uv - across));
})";

// Where the view's ray through a corner of the screen comes down to a height.
glm::vec3 CornerAtHeight(const glm::mat4& clipToWorld, glm::vec2 corner, float height) {
    // The second point only gives the ray's direction, so it need not lie on the far plane.
    const glm::vec4 near = clipToWorld * glm::vec4(corner, -1, 1), ahead = clipToWorld * glm::vec4(corner, 0.9f, 1);
    const glm::vec3 origin = glm::vec3(near) / near.w, direction = glm::normalize(glm::vec3(ahead) / ahead.w - origin);
    // From height 10 with a downward slope of -0.5, height 0 is 20 units along the ray. A start
    // already below the height gives a negative distance, which is clamped to the start itself.
    const float distance = direction.y < 0 ? (height - origin.y) / direction.y : FarthestReceiver;
    return origin + direction * std::clamp(distance, 0.0f, FarthestReceiver);
}

// A caster's box, stretched along the rays down to the ground.
Bounds WithShadow(const Bounds& box, glm::vec2 slant) {
    // The shadow falls away from the sun. A box from -1 to 1 in x with its top at 4 and a slant of
    // 0.5 shifts by -2 at the ground, so the result spans -3 to 1.
    const float top = std::max(box.Centre.y + box.Extent.y, 0.0f);
    const glm::vec2 halfReach = -slant * top / 2.0f;
    return {{box.Centre.x + halfReach.x, top / 2, box.Centre.z + halfReach.y},
            {box.Extent.x + std::abs(halfReach.x), top / 2, box.Extent.z + std::abs(halfReach.y)}};
}

} // namespace

// A caster at height 1 is stored as 0.4 and the ground at 0 is 0.2, so (0.4 - 0.212) * 45 clamps
// to full shade. The caster's own top gives 0.4 - 0.412, below zero, and stays lit. Where half the
// blurred texel is covered, the upper limit cover.r leaves half the sun.
const std::string_view ShadowMap::Lookup = R"(
uniform sampler2D shadowMap;
float Sunshine(vec3 place) {
    const float Bias = 0.012, Hardness = 45.0;
    vec2 cover = texture(shadowMap, place.xy).rg;
    return 1.0 - clamp((cover.g - cover.r * (min(place.z, 1.0) + Bias)) * Hardness, 0.0, cover.r);
}
)";

ShadowMap::ShadowMap(bool coarse, MeshBatcher& batcher, DrawStats& stats)
    : _batcher(batcher), _stats(stats),
      _casters(std::string(MeshBatcher::VertexInputs).append(CasterVertexShader), CasterFragmentShader),
      _blur(BlurShader), _sharp(CoarseSize * (coarse ? 1 : 2)), _blurred(_sharp.Size()) {}

void ShadowMap::Update(std::span<const ModelInstance> instances, const View& view, glm::vec3 toSun) {
    // The horizontal shift for each unit of height. The floor of 0.1 keeps a low sun from
    // stretching shadows without end: for x 0.9 and y 0.05 the slant is 9, not 18.
    const glm::vec2 slant = glm::vec2(toSun.x, toSun.z) / std::max(toSun.y, 0.1f);
    FitTo(view, slant);
    DrawCasters(instances, view, slant);
    Blur(_sharp, _blurred);
    // The blur reaches a fixed number of texels, and those of the fine map are half as wide, so it
    // takes two more rounds. An odd number of rounds leaves the result in _blurred.
    if (_sharp.Size() != CoarseSize) {
        Blur(_blurred, _sharp);
        Blur(_sharp, _blurred);
    }
}

void ShadowMap::FitTo(const View& view, glm::vec2 slant) {
    // Sends (x, y, z) to (x - slant.x * y, z - slant.y * y, y), so points on one sun ray share a
    // map place. With slant (0.5, 0), the point (2, 4, 3) goes to (0, 3) at height 4.
    const glm::mat4 alongRays({1, 0, 0, 0}, {-slant, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1});

    const glm::mat4 clipToWorld = glm::inverse(view.WorldToClip());
    glm::vec2 low(std::numeric_limits<float>::max()), high = -low;
    for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1)}) {
        for (const float height : {LowestReceiver, HighestReceiver}) {
            const glm::vec2 landing(alongRays * glm::vec4(CornerAtHeight(clipToWorld, corner, height), 1));
            low = glm::min(low, landing);
            high = glm::max(high, landing);
        }
    }
    // A size in whole units and a corner on whole texels keep the edges still while the camera scrolls.
    const glm::vec2 size = glm::max(glm::ceil(high - low + 0.1f), glm::vec2(CoarseSize) * SmallestTexel);
    _unitsPerTexel = size / glm::vec2(_sharp.Size());
    // Rounding down moves the corner by less than a texel; the 0.1 added to the size makes up for
    // that while texels are no wider than 0.1.
    low = glm::floor(low / _unitsPerTexel) * _unitsPerTexel;
    // Applied from right to left: shear along the rays, move the corner to zero, then scale to 0
    // to 1. Heights from -1 to 4 fill that range.
    _worldToMap =
        glm::translate(glm::scale(glm::mat4(1), 1.0f / glm::vec3(size, HeightRange)), -glm::vec3(low, LowestHeight)) *
        alongRays;
}

void ShadowMap::DrawCasters(std::span<const ModelInstance> instances, const View& view, glm::vec2 slant) {
    // The blur hides what a coarse map's casters lose, up to three texels.
    const float tolerance = (_sharp.Size() == CoarseSize ? 3.0f : 1.3f) * std::max(_unitsPerTexel.x, _unitsPerTexel.y);
    for (const ModelInstance& instance : instances) {
        // The stretched box keeps casters that are out of view while their shadow may be in it. A
        // fading piece loses its shadow at once below half alpha.
        if (instance.CastsShadow && instance.Tint.a >= 0.5f && view.Sees(WithShadow(instance.Box, slant)))
            _batcher.Add(instance, MeshPart::Shadow, tolerance);
    }
    _sharp.Clear(glm::vec4(0));
    // The maximum keeps the highest caster in each texel whatever the drawing order, so the
    // batcher may reorder.
    Gl::SetBlend(Gl::Blend::Maximum);
    _casters.Use();
    _casters.Set("worldToMap", _worldToMap);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    _batcher.Draw(MostCalls);
    glDisable(GL_CULL_FACE);
}

// The two targets must differ, since a texture cannot be read while it is drawn into. Blending
// goes off here because DrawCasters leaves it at maximum.
void ShadowMap::Blur(const Gl::Target& from, const Gl::Target& into) {
    into.Bind();
    from.Colours().Bind(0);
    Gl::SetBlend(Gl::Blend::Off);
    _blur.Shader().Use();
    _blur.Shader().Set("radius", 1.0f / glm::vec2(_sharp.Size()));
    _blur.Draw();
    _stats.Count(1);
}

} // namespace Engine
