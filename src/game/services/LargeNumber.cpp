/*
 * Compares large numbers, saves them as text, and shortens them for display. Saving keeps the
 * shortest digits that read back to the same double, while display keeps at most two decimals and
 * adds a suffix for the power of a thousand. Both rely on Scientific, which takes finite numbers
 * only, so NaN and infinity are dealt with beforehand.
 */
#include "game/services/LargeNumber.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace Quillmere {
namespace {

// A finite number's shortest decimal text, in the form 1.25e+07. Working on these digits, not on the binary value, is
// what keeps 2300 from showing as 2.29K.
class Scientific {
public:
    explicit Scientific(double number) {
        char* end = std::to_chars(_text.begin(), _text.end(), number, std::chars_format::scientific).ptr;
        char* mark = std::find(_text.begin(), end, 'e');
        *mark = 'E';
        _length = static_cast<size_t>(end - _text.begin());
        _mantissaLength = static_cast<size_t>(mark - _text.begin());
        // from_chars accepts a minus but no plus, so a plus is stepped over.
        std::from_chars(mark + (mark[1] == '+' ? 2 : 1), end, _exponent);
    }

    std::string_view Text() const { return {_text.data(), _length}; }
    int Exponent() const { return _exponent; }

    // The first `count` digits of a positive number, filled up with zeros.
    int LeadingDigits(int count) const {
        // The dot sits at index 1, so the digit at index 2 is the second one. For 2300 the text is
        // 2.3E+03, and three digits give 230.
        int digits = _text[0] - '0';
        for (size_t at = 2; at <= static_cast<size_t>(count); ++at)
            digits = digits * 10 + (at < _mantissaLength ? _text[at] - '0' : 0);
        return digits;
    }

private:
    std::array<char, 32> _text{};
    size_t _length = 0;
    size_t _mantissaLength = 0;
    int _exponent = 0;
};

std::string Suffix(int powerOfThousand) {
    constexpr std::array units{"", "K", "M", "B", "T"};
    constexpr int letters = 26;
    // Powers 0 to 4 use the table and letter pairs follow: 5 gives AA, 6 gives AB and 31 gives BA.
    // The largest double has power 102, which gives DT, so two letters suffice.
    const int beyondUnits = powerOfThousand - static_cast<int>(units.size());
    if (beyondUnits < 0)
        return units[static_cast<size_t>(powerOfThousand)];
    return {static_cast<char>('A' + beyondUnits / letters), static_cast<char>('A' + beyondUnits % letters)};
}

std::string MantissaText(int hundredths, int fractionDigitsCount) {
    const int step = fractionDigitsCount >= 2 ? 1 : fractionDigitsCount == 1 ? 10 : 100;
    // Rounds half up to the digits asked for: with one digit 235 becomes 240 and reads 2.4, with
    // none 250 becomes 300 and reads 3.
    hundredths = (hundredths + step / 2) / step * step;

    std::string text = std::to_string(hundredths / 100);
    // Trailing zeros are dropped, but a zero before a last digit stays: 230 gives 2.3 and 205
    // gives 2.05.
    if (hundredths % 100 != 0)
        text += {'.', static_cast<char>('0' + hundredths / 10 % 10)};
    if (hundredths % 10 != 0)
        text += static_cast<char>('0' + hundredths % 10);
    return text;
}

} // namespace

bool LargeNumber::Equals(LargeNumber other) const {
    // NaN equals NaN here, unlike with the plain comparison of doubles.
    return _value == other._value || (std::isnan(_value) && std::isnan(other._value));
}

bool LargeNumber::operator==(double other) const {
    return std::abs(_value - other) < std::numeric_limits<float>::denorm_min();
}

std::string LargeNumber::ToString(int fractionDigitsCount) const {
    return LargeNumbersFormatter::Format(_value, fractionDigitsCount);
}

std::string LargeNumber::GetPlayerPrefsString() const {
    if (std::isnan(_value))
        return "NaN";
    if (std::isinf(_value))
        return _value > 0 ? "Infinity" : "-Infinity";

    const Scientific scientific(_value);
    // Exponents from -4 to 14 are written in full, so 1500 stays 1500, while 1e15 becomes 1E+15.
    if (scientific.Exponent() < -4 || scientific.Exponent() >= 15)
        return std::string(scientific.Text());
    std::array<char, 32> text{};
    return {text.data(), std::to_chars(text.begin(), text.end(), _value, std::chars_format::fixed).ptr};
}

std::optional<LargeNumber> LargeNumber::ParsePlayerPrefsString(std::string_view text) {
    // An empty text counts as zero and not as damaged.
    if (text.empty())
        return LargeNumber();
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text has to be a number: "12x" is refused, and so is a value out of double's
    // range. The words NaN and Infinity are read by from_chars itself.
    if (error != std::errc() || end != text.end())
        return std::nullopt;
    return value;
}

std::string LargeNumbersFormatter::Format(double number, int fractionDigitsCount) {
    if (std::isnan(number) || number < 1)
        return "0";
    if (number < 1000)
        return std::to_string(std::lround(number));

    // Infinity is shown as the largest double, since Scientific needs digits to work on.
    const Scientific scientific(std::min(number, std::numeric_limits<double>::max()));
    const int wholeDigits = scientific.Exponent() % 3 + 1;
    // 12345 has exponent 4, hence two whole digits; the first four digits, 1234, become 12.34 and
    // the suffix K. Further digits are cut off, not rounded.
    return MantissaText(scientific.LeadingDigits(wholeDigits + 2), fractionDigitsCount) +
           Suffix(scientific.Exponent() / 3);
}

} // namespace Quillmere
