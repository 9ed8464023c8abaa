#pragma once

#include "game/tutorial/BaseTutorial.h"

// What towers are good for.
namespace Quillmere {

// Has the player drag a warrior onto a captured tower. It follows the tutorials of the library and of automation.
class TowerTutorial final : public BaseTutorial {
public:
    TowerTutorial();

private:
    bool CanStart(World& world) override;
    bool CanFinish(World& world) override;
};

// A few seconds into a battle, shows the tower from which the foremost mage can be reached. It locks nothing.
class MageTutorial final : public BaseTutorial {
public:
    MageTutorial();

private:
    bool CanStart(World& world) override;
    bool CanFinish(World& world) override;

    // Only the time in which the player is free counts.
    float _timeSinceStart = 0;
};

} // namespace Quillmere
