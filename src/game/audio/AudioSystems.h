#pragma once

#include "engine/ecs/System.h"
#include "game/services/Prelude.h"

// The systems that turn what has happened in this frame into sounds. Apart from the attacks, a rule sounds once in a
// frame however many entities it is about. What a battle save has merely listed as destroyed makes no sound.
namespace Quillmere {

// Warriors and dynamite being picked up, put down and merged.
class AudioDragSystem final : public System {
public:
    void Run(World& world) override;
};

// One sound for each swing, fainter towards the top and the bottom of the screen.
class AudioHitSystem final : public System {
public:
    void Run(World& world) override;
};

// Boxes appearing, landing and opening. A box that has landed loses its AnimationFinishedComponent here.
class AudioBoxSystem final : public System {
public:
    void Run(World& world) override;
};

// A dynamite explosion that has done its damage.
class AudioExplosionSystem final : public System {
public:
    void Run(World& world) override;
};

// Enemies, bosses, buildings, cages and gates going down.
class AudioDeathSystem final : public System {
public:
    void Run(World& world) override;
};

// The princess's arrival, or else her kiss.
class AudioPrincessSystem final : public System {
public:
    void Run(World& world) override;
};

} // namespace Quillmere
