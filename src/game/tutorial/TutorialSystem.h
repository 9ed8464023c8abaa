#pragma once

#include "engine/ecs/System.h"
#include "game/tutorial/BaseTutorial.h"

namespace Quillmere {

// Drives the tutorials that the level lists, in the level's order. Once one of them is finished, it also lets offers
// begin.
class TutorialSystem final : public System {
public:
    void Init(World& world) override;
    void Run(World& world) override;
    void Destroy(World& world) override;

private:
    std::vector<std::unique_ptr<BaseTutorial>> _tutorials;
};

} // namespace Quillmere
