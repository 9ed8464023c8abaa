#pragma once

#include "game/ui/framework/BasePopup.h"
#include "game/ui/meta/cards/CardViews.h"

namespace Quillmere {

// The card of a captured building. It raises the card until that is high enough, and then automates the building.
class BuildingInfoPopup final : public BasePopup {
public:
    void SetBuildingEntity(Entity buildingEntity);
    Entity BuildingEntity() const { return _buildingEntity; }

    GameObject* UpgradeButtonTutorBox() const { return Element("UpgradeButtonTutorBox").Get(); }
    GameObject* AutomateButtonTutorBox() const { return Element("AutomateButtonTutorBox").Get(); }

private:
    void OnInit() override;
    void Fill();
    void OnUpgrade();
    void OnAutomate();
    void ReportAutomation() const;

    ActionBind _upgradeButton;
    ActionBind _automateButton;
    const CardInfo* _config = nullptr;
    Entity _buildingEntity;
    Handle<BuildingCard> _cardSubpanel;
    Handle<BuyTextAppearance> _appearance;
};

} // namespace Quillmere
