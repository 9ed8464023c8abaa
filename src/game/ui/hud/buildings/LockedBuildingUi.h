#pragma once

#include "game/ui/hud/world/HealthDisplay.h"

namespace Quillmere {

// The level and health of a building that is still the enemy's, and its picture, which previews its chest.
class LockedUiSubPanel final : public ISubpanelController {
public:
    void Setup(World& world, Entity entity);

private:
    void OnInit() override;
    void OnUpdate();
    void SetupText();
    void OnIconButton() const;

    GameObjectBind _buildingNotDamaged;
    GameObjectBind _buildingDamaged;
    HealthDisplay _display;
    PanelSubject _building;
    bool _isDamagedState = false;
};

// Holds that over the building until it is captured.
class LockedBuildingUi final : public IPanelController {
public:
    void Setup(World& world, Entity buildingEntity);
};

// The picture of the building with that id.
std::string_view BuildingIconOf(std::string_view id);

} // namespace Quillmere
