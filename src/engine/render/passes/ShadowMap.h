#pragma once

#include "engine/render/DrawStats.h"
#include "engine/render/ModelList.h"
#include "engine/render/gl/GlObjects.h"

namespace Engine {

class MeshBatcher;
class View;

// The sun's soft shadows. The map lies flat on the ground, and each texel holds how far the ray that lands on it is
// covered (red) and, multiplied by that, the height of the highest cover (green). Unlike depths, these two can be
// blurred, so a soft edge costs one blur of a small picture and then a single look-up for each pixel of the screen.
class ShadowMap {
public:
    // Gives a fragment shader `float Sunshine(vec3 place)`, from 0 to 1, for a place transformed by `WorldToMap`.
    static const std::string_view Lookup;

    // A coarse map has half the resolution and rougher casters: for drawing in software.
    ShadowMap(bool coarse, MeshBatcher& batcher, DrawStats& stats);

    // Draws the shadows that fall on what the view sees. Changes the bound target.
    void Update(std::span<const ModelInstance> instances, const View& view, glm::vec3 toSun);

    const glm::mat4& WorldToMap() const { return _worldToMap; }
    const Gl::Texture& Texture() const { return _blurred.Colours(); }

private:
    // `slant` is how far a ray towards the sun moves in x and z for each unit that it rises.
    void FitTo(const View& view, glm::vec2 slant);
    void DrawCasters(std::span<const ModelInstance> instances, const View& view, glm::vec2 slant);
    void Blur(const Gl::Target& from, const Gl::Target& into);

    MeshBatcher& _batcher;
    DrawStats& _stats;
    Gl::Program _casters;
    Gl::Fill _blur;
    Gl::Target _sharp, _blurred;
    glm::mat4 _worldToMap{1};
    glm::vec2 _unitsPerTexel{1};
};

} // namespace Engine
