#pragma once

#include "engine/ecs/System.h"
#include "game/sdk/analytics/BaseAnalyticsHandler.h"

#include <memory>
#include <vector>

namespace Quillmere {

// Owns the analytics handlers of a battle and takes them through each step in their order.
class AnalyticsSystem final : public System {
public:
    void PreInit(World& world) override;
    void Init(World& world) override { Forward(&BaseAnalyticsHandler::Init, world); }
    void Run(World& world) override { Forward(&BaseAnalyticsHandler::Update, world); }
    void Destroy(World& world) override;

private:
    void Forward(void (BaseAnalyticsHandler::*step)(World&), World& world);

    std::vector<std::unique_ptr<BaseAnalyticsHandler>> _handlers;
};

} // namespace Quillmere
