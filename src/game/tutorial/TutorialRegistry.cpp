#include "game/tutorial/TutorialRegistry.h"

#include "game/tutorial/first/CampTutorials.h"
#include "game/tutorial/first/FirstBattleTutorials.h"

namespace Quillmere {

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

    return all;
}

} // namespace Quillmere
