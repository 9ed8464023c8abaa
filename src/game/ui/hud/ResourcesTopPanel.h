#pragma once

#include "engine/scene/GameObject.h"
#include "game/services/LargeNumber.h"
#include "game/services/Prelude.h"
#include "game/ui/framework/Binds.h"
#include "game/ui/framework/PanelController.h"

#include <optional>

namespace Quillmere {

// The gold counter, which counts up to a new amount.
class MoneySubpanel final : public ISubpanelController {
public:
    GameObject& MoneyCounterTransform() const { return *_moneyText.Object(); }

private:
    void OnInit() override;
    void OnMoneyChanged();
    void Count();

    LabelBind _moneyText;
    // The amount at which the counter last came to rest.
    std::optional<LargeNumber> _currentMoneyPrice;
    float _moneyUpdateTimer = 0;
    bool _updateMoneyCounter = false;
};

// The bar of gold, hammers and crystals at the top of a screen. Once the bank is open to the player, a tap on the
// hammers or the crystals leads to their shelf. Its template is "Prefabs/Panels/Parts/TopPanel".
class ResourcesTopPanel final : public ISubpanelController {
public:
    explicit ResourcesTopPanel(std::string_view analyticsScreenId) : _analyticsScreenId(analyticsScreenId) {}

    void SetButtonsBlocked(bool blocked) { _areButtonsBlocked = blocked; }

    // Where rewards fly to.
    GameObject& MoneyCounterTransform() const { return _moneySubpanel->MoneyCounterTransform(); }
    GameObject& HammerCounterTransform() const { return *_hammersCounterText.Object(); }
    GameObject& CrystalCounterTransform() const { return *_crystalCounterText.Object(); }

private:
    void OnInit() override;
    void UpdateCounters() const;
    void OnHammersClick() const;
    void OnCrystalsClick() const;

    std::string _analyticsScreenId;
    Handle<MoneySubpanel> _moneySubpanel;
    LabelBind _hammersCounterText;
    LabelBind _crystalCounterText;
    bool _areButtonsBlocked = false;
};

} // namespace Quillmere
