#pragma once

#include "game/ui/hud/world/WorldPanels.h"

namespace Quillmere {

// The bar that fills up towards the next box. It is hidden while no box could be delivered.
class DeliveryUi : public IPanelController {
public:
    void Setup(World& world, Entity entity) { _source = {world, entity}; }

private:
    virtual float Progress(const PanelSubject& source) const = 0;
    // Whether something other than a lack of room holds the next box back.
    virtual bool IsWaiting(World& world) const = 0;

    void OnInit() override;
    void OnUpdate() const;
    void OnUpdateVisibility() const;

    ImageBind _progress;
    GameObjectBind _progressObj;
    PanelSubject _source;
};

class PortalUi final : public DeliveryUi {
private:
    float Progress(const PanelSubject& source) const override;
    bool IsWaiting(World& world) const override;
};

// The tent's.
class StagecoachUi final : public DeliveryUi {
private:
    float Progress(const PanelSubject& source) const override;
    bool IsWaiting(World& world) const override;
};

} // namespace Quillmere
