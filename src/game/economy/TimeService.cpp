/*
 * Limits how much of an absence counts and puts durations into localised words. Neither method
 * keeps any state.
 */
#include "game/economy/TimeService.h"

#include "game/config/RemoteConfigWrapper.h"
#include "game/services/Locale.h"
#include "game/services/TimestampService.h"

namespace Quillmere {

std::int64_t TimeService::GetLimitedCurrentTimestampAfterOffline(std::int64_t saveTimestamp) const {
    // A negative setting counts as 0, since std::clamp needs its upper bound not to be below the
    // lower. With 120 minutes the limit is 7,200,000 ms, so three hours away count as two, and a
    // clock set back gives the save time itself.
    const std::int64_t limit = std::max(RemoteConfigWrapper::MaxOfflineTimeMinutes(), 0) * std::int64_t{60'000};
    return std::clamp(Service::Timestamp().GetUtcMilliseconds(), saveTimestamp, saveTimestamp + limit);
}

std::string TimeService::SecondsToString(double seconds) const {
    const auto whole = std::max<std::int64_t>(Saturate<std::int64_t>(seconds), 0);
    const std::int64_t days = whole / 86'400, hours = whole / 3600 % 24, minutes = whole / 60 % 60;
    if (days != 0)
        return Locale::GetLocalisedString("UI.FieldTimer1", days, hours);
    if (hours != 0)
        return Locale::GetLocalisedString("UI.FieldTimer2", hours, minutes);
    // From 3540 to 3599 seconds the text already reads as one hour.
    if (minutes == 59)
        return Locale::GetLocalisedString("UI.FieldTimer2", 1, 0);
    if (minutes != 0)
        return Locale::GetLocalisedString("UI.FieldTimer3", minutes, whole % 60);
    return Locale::GetLocalisedString("UI.FieldTimer4", whole);
}

} // namespace Quillmere
