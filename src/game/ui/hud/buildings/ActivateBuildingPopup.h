#pragma once

#include "engine/ecs/Entity.h"
#include "game/ui/framework/BasePopup.h"

namespace Quillmere {

class ChestRewardAppearance;

// Shows the chest that a building holds: to claim once the building is captured, and as a preview before.
class ActivateBuildingPopup final : public BasePopup {
public:
    void Setup(Entity buildingEntity, bool canActivate);

private:
    void OnInit() override;
    bool ShouldActivateEmptyButton() const override { return !_canActivate; }
    void ShowChest() const;
    void OnOkButton();

    ActionBind _claimButton;
    Handle<ChestRewardAppearance> _contents;
    Entity _buildingEntity;
    bool _canActivate = false;
};

} // namespace Quillmere
