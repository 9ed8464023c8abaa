#pragma once

#include "game/sdk/analytics/BaseAnalyticsHandler.h"

namespace Quillmere {

// Keeps the clocks that other reports read: the age of what lies on the field, and the time spent on the current
// stage, which the battle save keeps and a claimed gate clears.
class CollectTimeAnalyticsHandler final : public BaseAnalyticsHandler {
public:
    void PreInit(World& world) override;
    void Update(World& world) override;
};

} // namespace Quillmere
