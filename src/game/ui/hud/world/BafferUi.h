#pragma once

#include "engine/ecs/System.h"
#include "engine/ecs/World.h"
#include "game/ui/framework/PanelController.h"

namespace Quillmere {

// Shows how much of her time a princess has left.
class BafferUi final : public IPanelController {
public:
    void Setup(World& world, Entity princess);

private:
    void OnInit() override;
    void OnUpdate();

    ImageBind _healthProgress;
    LocalisedLabelBind _timeLeftText;
    Handle<World> _ecsWorld;
    Entity _entity;
    int _shownSeconds = -1;
};

// Gives each princess her timer, and keeps it above her and turned to the camera.
class BafferUiSystem final : public System {
public:
    void Run(World& world) override;
};

} // namespace Quillmere
