#pragma once

#include "engine/ecs/Entity.h"
#include "game/config/CardsConfig.h"
#include "game/ui/framework/PanelController.h"

namespace Quillmere {

// Celebrates a card's new level. It starts on the old one, and the markers of its animation switch it over.
class UpgradeCardScreen final : public IPanelController {
public:
    // The card has been raised already.
    void Setup(std::string_view cardId);

private:
    void OnInit() override;
    void ShowTexts(int level) const;

    const CardInfo* _cardInfo = nullptr;
};

// Raises a building's card for copies alone, without a report. Its template is Prefabs/Panels/Cards/UpgradeRow,
// which no shipped panel carries.
class UpgradeCardScreenButton final : public ISubpanelController {
public:
    void SetBuildingId(std::string_view id);

private:
    void OnInit() override;
    void Refresh() const;
    bool AwaitsAutomation(int cardLevel) const;
    void OnUpgrade();

    const CardInfo* _config = nullptr;
    ActionBind _upgradeButton;
    Entity _buildingEntity;
};

} // namespace Quillmere
