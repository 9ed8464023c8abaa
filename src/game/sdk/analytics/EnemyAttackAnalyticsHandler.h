#pragma once

#include "game/sdk/analytics/BaseAnalyticsHandler.h"

namespace Quillmere {

// Reports each attack once, when it begins, together with how all the warriors are spread over their targets.
class EnemyAttackAnalyticsHandler final : public BaseAnalyticsHandler {
public:
    void Update(World& world) override;
};

} // namespace Quillmere
