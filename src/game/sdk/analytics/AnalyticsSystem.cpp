/*
 * Builds the battle's analytics handlers in PreInit and sends each later step of the pipeline to
 * them through Forward, until Destroy lets them go.
 */
#include "game/sdk/analytics/AnalyticsSystem.h"

#include "game/sdk/analytics/CollectTimeAnalyticsHandler.h"
#include "game/sdk/analytics/EnemyAttackAnalyticsHandler.h"
#include "game/sdk/analytics/EventAnalyticsHandlers.h"
#include "game/sdk/analytics/GoldIncomeAnalyticsHandler.h"

namespace Quillmere {

void AnalyticsSystem::PreInit(World& world) {
    // The order here is the order in every step. With the clocks first, they are already moved on
    // when the later handlers update.
    _handlers.push_back(std::make_unique<CollectTimeAnalyticsHandler>());
    _handlers.push_back(std::make_unique<PortalAnalyticsHandler>());
    _handlers.push_back(std::make_unique<OpenChestAnalyticsHandler>());
    _handlers.push_back(std::make_unique<EnemyAttackAnalyticsHandler>());
    _handlers.push_back(std::make_unique<GoldIncomeAnalyticsHandler>());
    _handlers.push_back(std::make_unique<UnitMoveAnalyticsHandler>());
    _handlers.push_back(std::make_unique<HardCurrencyAnalyticsHandler>());
    _handlers.push_back(std::make_unique<SoftCurrencyAnalyticsHandler>());
    _handlers.push_back(std::make_unique<UpgradeItemAnalyticsHandler>());
    Forward(&BaseAnalyticsHandler::PreInit, world);
}

void AnalyticsSystem::Destroy(World& world) {
    // DeInit has to come before the clear, which destroys the handlers and so ends their
    // listeners.
    Forward(&BaseAnalyticsHandler::DeInit, world);
    _handlers.clear();
}

void AnalyticsSystem::Forward(void (BaseAnalyticsHandler::*step)(World&), World& world) {
    for (const auto& handler : _handlers)
        Guarded("an analytics handler", [&] { (*handler.*step)(world); });
}

} // namespace Quillmere
