#pragma once

#include "engine/ecs/System.h"
#include "engine/ecs/World.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// From the level at which the bank opens, ends the offers whose time is over.
class OffersSystem final : public System {
public:
    void Run(World& world) override;
};

// The same, at once, for a battle that has been loaded.
class OffersOfflineSystems final : public System {
public:
    void Init(World& world) override;
};

} // namespace Quillmere
