#pragma once

#include "engine/ecs/System.h"
#include "engine/ecs/World.h"
#include "game/services/Prelude.h"

#include <cstdint>

namespace Quillmere {

// The time for which the game was closed or paused, in UTC milliseconds. It is capped by the most that can be caught
// up on, and is never negative, whatever the clock has done.
struct Absence {
    std::int64_t From = 0;
    std::int64_t Until = 0;

    static Absence Since(std::int64_t timestamp);
    std::int64_t Milliseconds() const { return Until - From; }
    std::int64_t Seconds() const { return Milliseconds() / 1000; }
    std::int64_t Minutes() const { return Seconds() / 60; }
};

// A system that makes up for an absence: at set-up for a loaded save, and in the first frame after each resume. It asks
// for a save, so that no absence can be paid twice.
class OfflineSystem : public System {
public:
    void Init(World& world) override;
    void Run(World& world) override;

private:
    virtual void CatchUp(World& world, Absence absence) = 0;
    void CatchUpSince(World& world, std::int64_t timestamp);
};

} // namespace Quillmere
