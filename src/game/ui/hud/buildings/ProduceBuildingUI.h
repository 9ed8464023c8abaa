#pragma once

#include "game/services/LargeNumber.h"
#include "game/ui/hud/world/WorldPanels.h"

#include <optional>

namespace Quillmere {

struct CardInfo;

// Where the player collects a building's gold, buys its levels, and opens its card to automate it.
class ProduceBuildingUI final : public ISubpanelController {
public:
    static constexpr char PricePlaceholder[] = "<sprite=9>{0}";
    static constexpr char DisabledPricePlaceholder[] = "<sprite=10>{0}";

    void SetupWithData(World& world, Entity entity);
    // The card is high enough for automation, or the player can pay for raising it that far.
    bool CanAutomateBuilding() const;

    // Where tutorials point.
    GameObject& UpgradeButtonTutorBox() const { return *Element("UpgradeButtonTutorBox"); }
    GameObject& AutomateButtonTutorBox() const { return *Element("AutomateButtonTutorBox"); }
    GameObject& CollectGoldTransform() const { return *Element("CollectGoldTutorBox"); }

private:
    // The upgrade button has a lit and a grey face with the same three labels.
    struct UpgradeFace {
        GameObjectBind Object;
        LabelBind Level;
        LocalisedLabelBind Levels;
        LabelBind Cost;
    };

    void OnInit() override;
    void OnUpdate();
    void ShowCycle();
    void SetupUpgradeButton() const;
    void SetupAutomateButton() const;

    void OnIncomeButtonPressed() const;
    void UpgradeButtonPressed() const;
    void OnAutomateButton() const;
    void PayHammers(std::string_view id) const;
    float CoinPhase() const;

    PanelSubject _building;
    // Null for a building without a card.
    const CardInfo* _config = nullptr;
    std::optional<LargeNumber> _shownIncome;

    ImageBind _produceProgress;
    GameObjectBind _progressBack;
    LabelBind _produceAmountText;
    ActionBind _takeMoneyButton;
    SliderBind _upgradeProgress;
    SliderBind _nextUpgradeProgress;
    UpgradeFace _enabledFace;
    UpgradeFace _disabledFace;
    GameObjectBind _automatedState;
    GameObjectBind _nonAutomatedState;
    GameObjectBind _enoughCardsState;
    GameObjectBind _enoughToUpgradeState;
    GameObjectBind _notEnoughCardsState;
};

} // namespace Quillmere
