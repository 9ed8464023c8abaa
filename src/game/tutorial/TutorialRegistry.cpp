/*
 * Builds a fresh set of tutorial objects, from which the caller picks by id. Nothing has been set
 * up at this point: a tutorial gets its world only when the level's system calls `Setup`, so those
 * that are not picked can simply be destroyed.
 */
#include "game/tutorial/TutorialRegistry.h"

#include "game/tutorial/first/CampTutorials.h"
#include "game/tutorial/first/FirstBattleTutorials.h"
#include "game/tutorial/lessons/AutomateBuildingTutorial.h"
#include "game/tutorial/lessons/BuildingTutorials.h"
#include "game/tutorial/lessons/LibraryUpgradeTutorial.h"
#include "game/tutorial/lessons/MinionsTutorials.h"
#include "game/tutorial/lessons/PrincessTutorials.h"
#include "game/tutorial/lessons/TowerTutorials.h"

namespace Quillmere {

// The order here does not decide the order of play, because the level's list is walked on the
// outside and this set is searched for each id. A tutorial that is not added here is passed over
// silently, even if a level lists its id.
std::vector<std::unique_ptr<BaseTutorial>> CreateTutorials() {
    std::vector<std::unique_ptr<BaseTutorial>> all;
    // The first level
    all.push_back(std::make_unique<BuyUnitTutorial>());
    all.push_back(std::make_unique<MoveUnitTutorial>());
    all.push_back(std::make_unique<CollectGoldTutorial>());
    all.push_back(std::make_unique<BuySecondUnitTutorial>());
    all.push_back(std::make_unique<MergeTutorial>());
    all.push_back(std::make_unique<UpgradeTentTutorial>());
    all.push_back(std::make_unique<NextChunkTutorial>());
    all.push_back(std::make_unique<PortalTutorial>());

    // The later levels
    all.push_back(std::make_unique<ActivateBuildingTutorial>());
    all.push_back(std::make_unique<AutomateBuildingTutorial>(TutorialIds::AutomateBuilding, "house"));
    // The same class and building argument as the one before; only the id differs, so each of the
    // two is listed and stored as completed on its own.
    all.push_back(std::make_unique<AutomateBuildingTutorial>(TutorialIds::AutomateBuildingGoblin, "house"));
    all.push_back(std::make_unique<TowerTutorial>());
    all.push_back(std::make_unique<MageTutorial>());
    all.push_back(std::make_unique<LibraryUpgradeTutorial>());
    all.push_back(std::make_unique<CollectBuildingGoldTutorial>());
    all.push_back(std::make_unique<MinionsTutorial>());
    all.push_back(std::make_unique<MinionsTutorialKill>());
    all.push_back(std::make_unique<BafferAppearTutorial>());
    all.push_back(std::make_unique<BafferUseTutorial>());
    return all;
}

} // namespace Quillmere
