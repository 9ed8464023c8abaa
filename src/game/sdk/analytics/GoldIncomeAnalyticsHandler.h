#pragma once

#include "game/sdk/analytics/BaseAnalyticsHandler.h"
#include "game/services/GlobalEvents.h"

namespace Quillmere {

// Adds up the gold income by its reasons, and reports it once a minute and at the battle's end. The totals are stored
// as they grow, so that those of a run that was cut short are reported by the next.
class GoldIncomeAnalyticsHandler final : public BaseAnalyticsHandler {
public:
    void Init(World& world) override;
    void DeInit(World&) override { Send(); }

private:
    void Load();
    void Store() const;
    void OnGoldIncome(const GoldIncomeEvent& event);
    void OnFrame();
    void Send();

    OrderedMap<std::string, LargeNumber> _goldIncomeBySources;
    float _sendTimer = 0;
};

} // namespace Quillmere
