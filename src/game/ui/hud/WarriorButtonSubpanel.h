#pragma once

#include "engine/scene/GameObject.h"
#include "game/services/Prelude.h"
#include "game/ui/framework/Binds.h"
#include "game/ui/framework/PanelController.h"

namespace Quillmere {

// One of the buy button's two looks: the price, the next warrior's level, and the way to the level after it.
class WarriorButtonSubpanelContent final : public ISubpanelController {
public:
    // What stands before the price.
    explicit WarriorButtonSubpanelContent(std::string_view priceIcon) : _priceIcon(priceIcon) {}

    void Refresh() const;

private:
    void OnInit() override;
    void ShowShopLevel() const;

    std::string_view _priceIcon;
    LocalisedLabelBind _warriorButtonLevelText;
    LabelBind _warriorButtonPriceText;
    ImageBind _warriorButtonLevelProgress;
    GameObjectBind _buyState;
    GameObjectBind _maxState;
};

// The button that buys a warrior for gold.
class WarriorButtonSubpanel final : public ISubpanelController {
public:
    GameObject& TutorialBox() const { return *_tutorialBox; }
    // Looks again at whether a warrior can be bought.
    void ForceUpdate();

private:
    void OnInit() override;
    void UpdateLook();
    void UpdatePrice();
    void OnPress();

    Handle<WarriorButtonSubpanelContent> _enabledState;
    Handle<WarriorButtonSubpanelContent> _disabledState;
    Handle<GameObject> _tutorialBox;
};

} // namespace Quillmere
