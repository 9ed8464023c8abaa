#pragma once

#include "game/tutorial/BaseTutorial.h"

// The first captured building.
namespace Quillmere {

// Leads the player to the chest of a captured building.
class ActivateBuildingTutorial final : public BaseTutorial {
public:
    ActivateBuildingTutorial();

private:
    bool CanStart(World& world) override;
    bool CanFinish(World& world) override;
};

// Leads the player to the gold that a building has produced.
class CollectBuildingGoldTutorial final : public BaseTutorial {
public:
    CollectBuildingGoldTutorial();

private:
    bool CanStart(World& world) override;
    bool CanFinish(World& world) override;
};

} // namespace Quillmere
