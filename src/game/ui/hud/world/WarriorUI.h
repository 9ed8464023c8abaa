#pragma once

#include "engine/ecs/System.h"
#include "game/ui/hud/world/WorldPanels.h"

namespace Quillmere {

// The level badge of a warrior or of dynamite. It is green while a princess lifts him.
class WarriorUI final : public IPanelController {
public:
    static constexpr char GreenTextFormat[] = "<color=green>{0}";
    static constexpr char DefaultTextFormat[] = "<color=white>{0}";

    void SetupWithWarrior(World& world, Entity entity);

private:
    void OnInit() override;
    void OnUpdate();

    LabelBind _levelLabel;
    PanelSubject _unit;
    int _shownLevel = -1;
    bool _shownLifted = false;
};

// Gives each unit its badge once it has arrived, and keeps it with the unit's model.
class WarriorUiSystem final : public System {
public:
    void Run(World& world) override;
};

} // namespace Quillmere
