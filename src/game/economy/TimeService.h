#pragma once

#include "game/services/Service.h"

#include <cstdint>
#include <string>

namespace Quillmere {

class TimeService final : public IService {
public:
    // The present in UTC milliseconds, but no later than the longest absence allows, and not before the absence began.
    std::int64_t GetLimitedCurrentTimestampAfterOffline(std::int64_t saveTimestamp) const;
    // A duration in its two largest units.
    std::string SecondsToString(double seconds) const;
};

} // namespace Quillmere
