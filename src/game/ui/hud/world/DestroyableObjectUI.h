#pragma once

#include "engine/ecs/System.h"
#include "game/ui/hud/world/HealthDisplay.h"

namespace Quillmere {

// The level of an enemy, a cage, a tower or gates, and from the first hit on its health and the time that it will last.
class DestroyableObjectUI : public IPanelController {
public:
    void Setup(World& world, Entity entity);
    float HealthProgress() const { return _display.Fill(); }

protected:
    void OnInit() override;
    virtual void OnUpdate();

    const PanelSubject& Subject() const { return _subject; }
    const HealthDisplay& Display() const { return _display; }

private:
    void SetupAppearance();

    GameObjectBind _enemyNotDamaged;
    GameObjectBind _enemyDamaged;
    GameObjectBind _buildingNotDamaged;
    GameObjectBind _buildingDamaged;
    GameObjectBind _gates;
    HealthDisplay _display;
    PanelSubject _subject;
    bool _isDamagedState = false;
};

// Keeps a health panel over everything that can be fought, except on the cells that a mage shields.
class DestroyableUISystem final : public System {
public:
    void Run(World& world) override;
};

} // namespace Quillmere
