#pragma once

#include "game/services/Service.h"

#include <cstdint>

namespace Quillmere {

// The wall clock behind every stored time, deadline and absence, as UTC Unix time. It is read anew at each call, and
// can go backward: the player may set the device's clock.
class TimestampService : public IService {
public:
    int GetUtcSeconds() const { return static_cast<int>(GetUtcMilliseconds() / 1000); }
    std::int64_t GetUtcMilliseconds() const { return Time::UtcMilliseconds(); }
};

} // namespace Quillmere
