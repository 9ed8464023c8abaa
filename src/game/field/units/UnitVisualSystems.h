#pragma once

#include "engine/ecs/System.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// Gives a warrior the look of his new level.
class UpdateUnitsVisualSystem final : public System {
public:
    void Run(World& world) override;
};

// Dynamite looks the same at every level, so only an animation marks its merge.
class BombVisualSystem final : public System {
public:
    void Run(World& world) override;
};

// Makes a warrior an archer, with an archer's reach, for as long as his cell is a tower's.
class ShapeshiftSystem final : public System {
public:
    void Init(World& world) override { Run(world); }
    void Run(World& world) override;
};

} // namespace Quillmere
