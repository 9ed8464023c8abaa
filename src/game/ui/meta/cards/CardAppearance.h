#pragma once

#include "game/config/CardsConfig.h"
#include "game/ui/framework/PanelController.h"

// The faces of a card. A card's template holds one face for each rarity, and its view drives the one that fits.
namespace Quillmere {

// What all faces show: the picture, the name, a level with its effect, and copies against those needed.
class CardFace : public ISubpanelController {
protected:
    void ShowLevel(const CardInfo& card, int level) const;
    void ShowCopies(int copies, int needed, bool upgradable) const;
    // For faces that frame the picture of a building in one way and any other in another.
    void ShowIconByKind(const CardInfo& card) const;
};

// The face of a shelf card: the player's progress, or why there is none yet.
class CardAppearance : public CardFace {
public:
    virtual void SetupCard(const CardInfo& card);

private:
    void OnInit() override;
};

// The face of a card that is shown by itself, whatever its kind.
class RewardCardAppearance final : public CardAppearance {
public:
    void SetupCard(const CardInfo& card) override;
};

// The face of a card that has just been raised, before and after.
class UpgradeCardAppearance final : public CardFace {
public:
    void ShowPreviousState(const CardInfo& card) const;
    void ShowCurrentState(const CardInfo& card) const;
};

} // namespace Quillmere
