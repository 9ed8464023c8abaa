#pragma once

#include "game/sdk/analytics/BaseAnalyticsHandler.h"
#include "game/services/GlobalEvents.h"

#include <vector>

// The handlers that turn one happening into one report.
namespace Quillmere {

// An opened portal box leaves the field.
class PortalAnalyticsHandler final : public BaseAnalyticsHandler {
public:
    void Update(World& world) override;
};

class OpenChestAnalyticsHandler final : public BaseAnalyticsHandler {
public:
    void Init(World& world) override;
};

// A unit other than dynamite was moved or merged. The report waits for the end of the frame's changes.
class UnitMoveAnalyticsHandler final : public BaseAnalyticsHandler {
public:
    void Init(World& world) override;
    void Update(World& world) override;

private:
    std::vector<UnitMovedEvent> _eventsToSend;
};

// Crystals came or went.
class HardCurrencyAnalyticsHandler final : public BaseAnalyticsHandler {
public:
    void Init(World& world) override;
};

// Hammers came or went.
class SoftCurrencyAnalyticsHandler final : public BaseAnalyticsHandler {
public:
    void Init(World& world) override;
};

class UpgradeItemAnalyticsHandler final : public BaseAnalyticsHandler {
public:
    void Init(World& world) override;
};

} // namespace Quillmere
