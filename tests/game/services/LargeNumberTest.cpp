/*
 * Pins down two text forms of a large number: a short one for display, with a suffix for each
 * factor of a thousand, and a stored one that must read back to the same value. The tables sit at
 * the edges where rounding, suffix or notation changes.
 */
#include "game/services/LargeNumber.h"

#include <gtest/gtest.h>

#include <limits>

namespace Quillmere {
namespace {

using Limits = std::numeric_limits<double>;
using Cases = std::initializer_list<std::pair<double, const char*>>;

TEST(LargeNumber, ShowsAmountsCutToTwoDecimals) {
    // Below 1000 the number is rounded, except that anything under 1 gives 0; from 1000 on it is
    // cut, so 1059 gives 1.05K. 2300 and 4100 guard the cut, as 2.3 * 100 falls just short of 230
    // in binary. After T come letter pairs counted in base 26: 1e93 is 26 steps past 1e15, hence
    // BA. Infinity is shown as the largest double.
    for (auto [number, text] : Cases{{0.99, "0"},
                                     {-5, "0"},
                                     {12.5, "13"},
                                     {999.4, "999"},
                                     {999.5, "1000"},
                                     {1000, "1K"},
                                     {1059, "1.05K"},
                                     {1239, "1.23K"},
                                     {2300, "2.3K"},
                                     {4100, "4.1K"},
                                     {999999, "999.99K"},
                                     {1e6, "1M"},
                                     {1.5e9, "1.5B"},
                                     {999999999999999, "999.99T"},
                                     {1e15, "1AA"},
                                     {2.5e16, "25AA"},
                                     {3.7e44, "370AJ"},
                                     {1e93, "1BA"},
                                     {Limits::max(), "179.76DT"},
                                     {Limits::infinity(), "179.76DT"},
                                     {Limits::quiet_NaN(), "0"}})
        EXPECT_EQ(LargeNumber(number).ToString(), text);
}

TEST(LargeNumber, RoundsOnceMoreForOneDecimal) {
    // The value already cut to two decimals is rounded: 1999 becomes 1.99 and then 2K. 999999 ends
    // as 1000K, without moving up to M.
    for (auto [number, text] : Cases{{1240, "1.2K"}, {1250, "1.3K"}, {1999, "2K"}, {999999, "1000K"}})
        EXPECT_EQ(LargeNumber(number).ToString(1), text);
}

TEST(LargeNumber, StoredFormReadsBackExactly) {
    for (auto [number, text] : Cases{{0, "0"},
                                     {-40, "-40"},
                                     {1e14, "100000000000000"},
                                     {1e20, "1E+20"},
                                     {0.1 + 0.2, "0.30000000000000004"},
                                     {1.5e-5, "1.5E-05"},
                                     {Limits::max(), "1.7976931348623157E+308"},
                                     {Limits::infinity(), "Infinity"},
                                     {Limits::quiet_NaN(), "NaN"}}) {
        EXPECT_EQ(LargeNumber(number).GetPlayerPrefsString(), text);
        // Equals is used because NaN never compares equal to itself with ==.
        EXPECT_TRUE(LargeNumber::ParsePlayerPrefsString(text).value().Equals(number)) << text;
    }
    EXPECT_EQ(LargeNumber::ParsePlayerPrefsString("").value().Value(), 0);
    // One bad character spoils the whole text, so 12x is not read as 12. 1E+400 exceeds the range
    // of a double and must not turn into infinity.
    for (const char* text : {"gold", "1,5", "12x", "1E+400"})
        EXPECT_FALSE(LargeNumber::ParsePlayerPrefsString(text)) << text;
}

} // namespace
} // namespace Quillmere
