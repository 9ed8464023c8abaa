#pragma once

#include "engine/render/DrawStats.h"
#include "engine/render/gl/GlObjects.h"

#include <optional>

namespace Engine {

class SpriteAtlas;
struct UiBatch;
struct UiDrawList;

// Draws the triangles of the UI's draw list, one call for each batch.
class UiPass {
public:
    UiPass(const SpriteAtlas& sprites, DrawStats& stats);

    // Hands the frame's triangles and letters to the card; `screen` is the size that their positions refer to.
    void Upload(const UiDrawList& list, glm::vec2 screen);
    void Draw(const UiBatch& batch) const;

private:
    const SpriteAtlas& _sprites;
    DrawStats& _stats;
    Gl::Program _program;
    Gl::Geometry _geometry;
    Gl::Texture _glyphs;
    std::optional<std::uint32_t> _glyphRevision;
};

} // namespace Engine
