#pragma once

#include "game/tutorial/BaseTutorial.h"

// The boss gates, whose level is held up by plants.
namespace Quillmere {

// When a warrior first attacks the boss, shows the plants that should fall before it.
class MinionsTutorial final : public BaseTutorial {
public:
    MinionsTutorial();

private:
    bool CanStart(World& world) override;
};

// When the first plant falls, the camera goes to the boss to watch it lose its level. Until then a stand-in for the
// boss's panel keeps showing the old one.
class MinionsTutorialKill final : public BaseTutorial {
public:
    MinionsTutorialKill();

private:
    bool CanStart(World& world) override;
};

} // namespace Quillmere
