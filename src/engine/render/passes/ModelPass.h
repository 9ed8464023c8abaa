#pragma once

#include "engine/render/Light.h"
#include "engine/render/ModelList.h"
#include "engine/render/gl/GlObjects.h"

namespace Engine {

class MeshBatcher;
class ShadowMap;
class View;

// Lights and draws the pieces that a view sees: the solid ones, then translucent shapes from back to front, then
// solid pieces that are fading.
class ModelPass {
public:
    explicit ModelPass(MeshBatcher& batcher);

    // Draws into the bound target, which needs a depth buffer. `shadows` may be null.
    void Draw(std::span<const ModelInstance> instances, const View& view, const Light& light, const ShadowMap* shadows);

    // The same without shadows, translucent shapes and fading pieces.
    void DrawSolidOnly(std::span<const ModelInstance> instances, const View& view, const Light& light);

private:
    void Select(std::span<const ModelInstance> instances, const View& view);
    void Begin(const View& view, const Light& light, const ShadowMap* shadows) const;
    void End() const;
    void DrawSolid(const View& view);
    void DrawTranslucent(const View& view);
    void DrawFading(const View& view);

    MeshBatcher& _batcher;
    Gl::Program _program;
    Gl::Texture _noShadows;
    std::vector<const ModelInstance*> _solid, _translucent, _fading;
};

} // namespace Engine
