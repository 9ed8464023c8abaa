#pragma once

#include "game/services/Service.h"

#include <string>

namespace Quillmere {

// The booster that multiplies the buildings' income for some hours after a rewarded ad. All that it keeps is the UTC
// second at which it ends, so it runs on through restarts and levels.
class DoubleIncomeService final : public IService {
public:
    bool IsDoubleIncomeActive(int timestampSeconds) const;
    bool IsDoubleIncomeActive() const;
    int GetDoubleIncomeMultiplier() const;

    // What one activation adds, and what the time left stays below.
    int GetIncreaseTimeSeconds() const;
    int GetIncreaseTimeHours() const;
    int GetLimitSeconds() const;

    // Negative once the booster has ended.
    int GetDoubleIncomeSecondsLeft() const;
    std::string GetDoubleIncomeTimeLeftText() const;
    // The seconds of a period during which the booster ran.
    int GetDoubleIncomeSecondsInPeriod(int periodStartSecondsTimestamp, int periodEndSecondsTimestamp) const;

    bool CanIncreaseDoubleIncomeTime() const;
    // Starts the booster or extends it. An extension past the limit is logged and refused.
    void IncreaseDoubleIncomeTime();
};

} // namespace Quillmere
