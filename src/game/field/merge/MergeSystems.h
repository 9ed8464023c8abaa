#pragma once

#include "engine/ecs/System.h"
#include "engine/scene/GameObject.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// Marks the unit that a drag is about to merge with, and sets off the burst when it does.
class MergeEffectsSystem final : public System {
public:
    void Run(World& world) override;

private:
    void HighlightPossibleMerge(Vector3 position);
    void DisablePossibleMergeHighlight();

    Handle<GameObject> _hoverEffect;
};

// Merges a unit that is dropped on its equal: the one that stood there rises a level, and the dropped one ends.
class MergeSystem final : public System {
public:
    void Run(World& world) override;
};

} // namespace Quillmere
