/*
 * Formats a number of minutes as localised text or as a clock.
 */
#include "game/economy/skip/TimeSkipperService.h"

#include "game/services/Locale.h"

namespace Quillmere {

std::string TimeSkipperService::GetFortuneWheelLocale(int minutes) const {
    // Passes whole units only: 59 gives 59 minutes, 150 gives 2 hours.
    return minutes >= 60 ? Locale::GetLocalisedString("UI.TimerSkipper.Time.Short.Hours", minutes / 60)
                         : Locale::GetLocalisedString("UI.TimerSkipper.Time.Short.Minutes", minutes);
}

std::string TimeSkipperService::GetPopupLocale(int minutes) const {
    return minutes >= 60 ? Locale::GetLocalisedString("UI.TimerSkipper.Time.Long.Hours", minutes / 60)
                         : Locale::GetLocalisedString("UI.TimerSkipper.Time.Long.Minutes", minutes);
}

std::string TimeSkipperService::GetScreenLocale(float minutes) const {
    // Rounding to milliseconds first undoes float error: 0.7 is stored slightly low, and would
    // otherwise come out as 41 seconds instead of 42.
    const std::int64_t seconds = Saturate<std::int64_t>(std::round(minutes * 60'000.0)) / 1000;
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

} // namespace Quillmere
