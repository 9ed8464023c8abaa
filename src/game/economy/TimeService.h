#pragma once

#include "game/services/Service.h"

#include <cstdint>
#include <string>

namespace Quillmere {

// The game's reckoning with durations in UTC milliseconds: how much of an absence counts, and how a span of time reads.
// The clock itself is the `TimestampService`; the frame's time is `Time`.
class TimeService final : public IService {
public:
    // The present in UTC milliseconds, but no later than the longest absence allows, and not before the absence began.
    std::int64_t GetLimitedCurrentTimestampAfterOffline(std::int64_t saveTimestamp) const;
    // A duration in its two largest units.
    std::string SecondsToString(double seconds) const;
};

} // namespace Quillmere
