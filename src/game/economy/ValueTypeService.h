#pragma once

#include "game/services/Service.h"

namespace Quillmere {

enum class MidpointRounding { ToEven, AwayFromZero };

// Rounds with a tolerance for values that should have been exact halves. Negative values are cut towards zero.
class ValueTypeService final : public IService {
public:
    double RoundApproximate(double value, int digits, double margin, MidpointRounding mode) const;
    int RoundValue(double value) const { return Saturate(RoundApproximate(value, 0, 8e-14, MidpointRounding::ToEven)); }
};

} // namespace Quillmere
