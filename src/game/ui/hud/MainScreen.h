#pragma once

#include "engine/scene/GameObject.h"
#include "game/services/Prelude.h"
#include "game/ui/framework/Binds.h"
#include "game/ui/framework/PanelController.h"
#include "game/ui/hud/ResourcesTopPanel.h"
#include "game/ui/hud/WarriorButtonSubpanel.h"

namespace Quillmere {

class MainScreenBottomButton;

// The display that stays over the running battle: the currencies, the level, the buy button and the ways to the bank,
// the library and the wheel.
class MainScreen final : public IPanelController {
public:
    // Empty while it is not shown.
    static Handle<MainScreen> Shown();

    // Where rewards fly to.
    GameObject& MoneyCounterTransform() const { return _resourcesTopPanel->MoneyCounterTransform(); }
    GameObject& HammerCounterTransform() const { return _resourcesTopPanel->HammerCounterTransform(); }
    GameObject& CrystalCounterTransform() const { return _resourcesTopPanel->CrystalCounterTransform(); }

    WarriorButtonSubpanel& WarriorButton() const { return *_warriorButton; }
    GameObject& LibraryTutorialBox() const;

    int CurrentWarriorsCount() const;
    int MaxWarriorsCount() const;

private:
    void OnInit() override;
    void UpdateWarriorsCounter() const;

    LabelBind _warriorsCountText;
    Handle<ResourcesTopPanel> _resourcesTopPanel;
    Handle<WarriorButtonSubpanel> _warriorButton;
    Handle<MainScreenBottomButton> _libraryButton;
};

} // namespace Quillmere
