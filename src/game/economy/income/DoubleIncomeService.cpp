/*
 * Tracks a timed income booster through one stored value, the second at which it ends. Comparing
 * that value with a time tells whether the booster runs, subtracting gives the time left, and an
 * extension moves it forward. The step and the limit come from the remote configuration in
 * minutes.
 */
#include "game/economy/income/DoubleIncomeService.h"

#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Data.h"
#include "game/services/TimestampService.h"
#include "publisher/Sdk.h"

namespace Quillmere {
namespace {

// As a double, so that sums of times saturate instead of overflowing.
double EndSecond() {
    return Data::Meta().DoubleIncomeActiveUntil.Value();
}

int Now() {
    return Service::Timestamp().GetUtcSeconds();
}

} // namespace

// The end second itself is no longer boosted: with an end at 1000, second 999 counts and 1000 does
// not.
bool DoubleIncomeService::IsDoubleIncomeActive(int timestampSeconds) const {
    return timestampSeconds < EndSecond();
}

bool DoubleIncomeService::IsDoubleIncomeActive() const {
    return IsDoubleIncomeActive(Now());
}

int DoubleIncomeService::GetDoubleIncomeMultiplier() const {
    return RemoteConfigWrapper::DoubleIncomeMultiplier();
}

int DoubleIncomeService::GetIncreaseTimeSeconds() const {
    return Saturate(RemoteConfigWrapper::DoubleIncomeTime() * 60.0);
}

// Whole hours only: 90 minutes give 1.
int DoubleIncomeService::GetIncreaseTimeHours() const {
    return RemoteConfigWrapper::DoubleIncomeTime() / 60;
}

int DoubleIncomeService::GetLimitSeconds() const {
    return Saturate(RemoteConfigWrapper::DoubleIncomeTimeLimit() * 60.0);
}

int DoubleIncomeService::GetDoubleIncomeSecondsLeft() const {
    return Saturate(EndSecond() - Now());
}

std::string DoubleIncomeService::GetDoubleIncomeTimeLeftText() const {
    const int seconds = GetDoubleIncomeSecondsLeft();
    const int hours = seconds / 3600 % 24;
    const std::string minutes = std::to_string(seconds / 60 % 60);
    Publisher::Sdk& sdk = Publisher::Sdk::Current();
    // 3725 seconds show as 1 hour and 2 minutes, 125 seconds as 2 minutes and 5 seconds.
    return hours > 0 ? sdk.getLocalizedString("UI.x2gold.TimerHours", std::to_string(hours), minutes)
                     : sdk.getLocalizedString("UI.x2gold.TimerMinutes", minutes, std::to_string(seconds % 60));
}

// The booster is taken to run from the start of the period. For a period from 100 to 200, an end
// at 150 gives 50 and an end at 300 gives 100.
int DoubleIncomeService::GetDoubleIncomeSecondsInPeriod(int periodStartSecondsTimestamp,
                                                        int periodEndSecondsTimestamp) const {
    if (EndSecond() < periodStartSecondsTimestamp)
        return 0;
    return Saturate(std::min<double>(EndSecond(), periodEndSecondsTimestamp) - periodStartSecondsTimestamp);
}

// An ended booster can be started whatever the limit is. A running one must stay below it: with a
// step of 60 minutes and a limit of 240, 179 minutes left can be extended and 180 cannot.
bool DoubleIncomeService::CanIncreaseDoubleIncomeTime() const {
    return !IsDoubleIncomeActive() || EndSecond() - Now() + GetIncreaseTimeSeconds() < GetLimitSeconds();
}

void DoubleIncomeService::IncreaseDoubleIncomeTime() {
    if (CanIncreaseDoubleIncomeTime())
        Data::Meta().DoubleIncomeActiveUntil.Set(
            Saturate(std::max<double>(EndSecond(), Now()) + GetIncreaseTimeSeconds()));
    else
        Log::Error("Can't Increase double income time!");
}

} // namespace Quillmere
