#pragma once

#include "engine/ecs/System.h"
#include "game/ui/hud/world/WorldPanels.h"

namespace Quillmere {

// The button that lets the princess out of a broken cage.
class CageUiSubpanel final : public ISubpanelController {
public:
    void Setup(World& world, Entity cageEntity) { _cage = {world, cageEntity}; }

private:
    void OnInit() override;
    void OnClaimRewardButton() const;

    PanelSubject _cage;
};

// Holds that button over the cage.
class CageUi final : public IPanelController {
public:
    void Setup(World& world, Entity entity);
};

// Gives each cage its panel once the warriors have broken it open.
class CageUiSystem final : public System {
public:
    void Run(World& world) override;
};

} // namespace Quillmere
