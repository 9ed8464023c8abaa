#pragma once

#include "game/tutorial/BaseTutorial.h"

namespace Quillmere {

// Waits until the player owns a building of that kind and can pay for its automation, then leads them through raising
// its card and automating it. It follows the library's tutorial.
class AutomateBuildingTutorial final : public BaseTutorial {
public:
    AutomateBuildingTutorial(std::string_view tutorialId, std::string_view tutorialBuildingId);

private:
    bool CanStart(World& world) override;
    bool CanFinish(World& world) override;
};

} // namespace Quillmere
