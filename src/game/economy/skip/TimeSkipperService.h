#pragma once

#include "game/services/Service.h"

#include <string>

namespace Quillmere {

// The texts in which the length of a time skip is shown.
class TimeSkipperService final : public IService {
public:
    std::string GetFortuneWheelLocale(int minutes) const;
    std::string GetPopupLocale(int minutes) const;
    // As a clock, hh:mm:ss; whole days are dropped.
    std::string GetScreenLocale(float minutes) const;
};

} // namespace Quillmere
