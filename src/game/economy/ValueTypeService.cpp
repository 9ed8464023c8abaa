/*
 * Splits the scaled value into a whole part and a fraction, rounds by the fraction and scales
 * back.
 */
#include "game/economy/ValueTypeService.h"

namespace Quillmere {

double ValueTypeService::RoundApproximate(double value, int digits, double margin, MidpointRounding mode) const {
    const double scale = std::pow(10.0, digits);
    double whole = 0;
    const double fraction = std::modf(scale * value, &whole);
    if (fraction == 0)
        return value;
    const bool isHalf = std::abs(fraction - 0.5) <= value * margin;
    // ToEven takes 2.5 to 2 and 3.5 to 4, while AwayFromZero takes 2.5 to 3.
    const bool roundsUp = isHalf ? mode == MidpointRounding::AwayFromZero || std::fmod(whole, 2) != 0 : fraction > 0.5;
    return (roundsUp ? whole + 1 : whole) / scale;
}

} // namespace Quillmere
