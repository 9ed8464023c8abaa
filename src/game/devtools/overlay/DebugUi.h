#pragma once

#include "engine/ecs/System.h"
#include "game/ui/hud/world/WorldPanels.h"

namespace Quillmere {

// Shows a field object's health as a number.
class DebugUi final : public IPanelController {
public:
    void Setup(World& world, Entity entity) { _subject = {world, entity}; }
    void SetActive(bool enable) const { Object().SetActive(enable); }
    GameObject& Root() const { return Object(); }

private:
    void OnInit() override;
    void UpdateTimeRemainEstimation() const;

    LabelBind _damageText;
    PanelSubject _subject;
};

// Gives everything that can be damaged its DebugUi, hidden unless a developer has asked for them, and keeps the visible
// ones turned to the camera.
class DebugUiSystem final : public System {
public:
    void Run(World& world) override;
};

} // namespace Quillmere
