#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Quillmere {

// The number type of everything that grows without a useful bound: gold, hammers, health, damage, income and prices.
// It is one double that knows how it is shown on screen ("1.23K") and how it is stored ("1E+20").
class LargeNumber {
public:
    constexpr LargeNumber() = default;
    constexpr LargeNumber(double value) : _value(value) {}

    constexpr double Value() const { return _value; }

    constexpr void Multiply(double multiplier) { _value *= multiplier; }
    constexpr void Div(double divider) { _value /= divider; }

    constexpr LargeNumber& operator+=(LargeNumber other) { return *this = *this + other; }
    constexpr LargeNumber& operator-=(LargeNumber other) { return *this = *this - other; }
    friend constexpr LargeNumber operator+(LargeNumber a, LargeNumber b) { return a._value + b._value; }
    friend constexpr LargeNumber operator-(LargeNumber a, LargeNumber b) { return a._value - b._value; }
    friend constexpr LargeNumber operator*(LargeNumber a, double b) { return a._value * b; }
    friend constexpr std::partial_ordering operator<=>(LargeNumber a, LargeNumber b) { return a._value <=> b._value; }

    // Two NaNs are equal, so that storing one over another is no change.
    bool Equals(LargeNumber other) const;
    bool operator==(const LargeNumber& other) const { return Equals(other); }
    bool operator==(double other) const;

    // `p` is not clamped.
    static constexpr LargeNumber Lerp(LargeNumber a, LargeNumber b, double p) { return a + (b - a) * p; }

    std::string ToString(int fractionDigitsCount = 3) const;

    // The stored form: the fewest digits that read back exactly, with an exponent from 1E+15 on and below 0.0001.
    std::string GetPlayerPrefsString() const;
    // Reads a stored form. An empty text is 0; a text that is no number gives nothing.
    static std::optional<LargeNumber> ParsePlayerPrefsString(std::string_view text);

private:
    double _value = 0;
};

namespace LargeNumbersFormatter {

// The short text of an amount: whole up to 999, then 1.23K, 4.5M, B, T, AA, AB and so on. Decimals after the second are
// cut off; with fewer than two `fractionDigitsCount` the rest is rounded. Anything below 1, and NaN, shows as "0".
std::string Format(double number, int fractionDigitsCount);

} // namespace LargeNumbersFormatter

} // namespace Quillmere
