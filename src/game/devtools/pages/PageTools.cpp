/*
 * Turns typed text into numbers and guards what the pages do with them. For a price, FindNumber
 * cuts out the digits, the text that remains without them picks a factor, and the two are
 * multiplied. Whole numbers go through OnInteger, whose two bounds both count as inside the range.
 */
#include "game/devtools/pages/PageTools.h"

#include "engine/core/Text.h"

namespace Quillmere {
namespace {

constexpr std::string_view Digits = "0123456789";

// The first run of digits, with the points and digits that follow it.
std::string_view FindNumber(std::string_view text) {
    // In "1.5k" the points begin at 1, the fraction at 2 and the suffix at 3, which gives "1.5".
    // Without a digit the whole text is cut off and the result is empty.
    text.remove_prefix(std::min(text.find_first_of(Digits), text.size()));
    const std::size_t points = text.find_first_not_of(Digits);
    const std::size_t fraction = text.find_first_not_of('.', points);
    return text.substr(0, text.find_first_not_of(Digits, fraction));
}

std::string RemoveAll(std::string text, std::string_view piece) {
    // The piece must not be empty, or it would match at the same place for ever;
    // GetPriceFromString returns before that.
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at))
        text.erase(at, piece.size());
    return text;
}

double FactorOf(std::string_view suffix) {
    double factor = 1;
    // The factor grows with each step, so the order of the suffixes matters: "m" comes second and
    // gives 1,000,000.
    for (const std::string_view known : {"k", "m", "b", "t"}) {
        factor *= 1000;
        if (EqualsIgnoringCase(suffix, known))
            return factor;
    }
    return 1;
}

} // namespace

DDMAction<const std::string&> OnInteger(DDMAction<int> action, int min, int max) {
    return [=](const std::string& text) {
        if (const auto number = ParseNumber<int>(text); number && *number >= min && *number <= max)
            action(*number);
    };
}

bool CanAdd(int stock, int change) {
    // Widened before the addition, since 2,147,483,647 + 1 does not fit an int.
    const std::int64_t sum = std::int64_t{stock} + change;
    return sum >= 0 && sum <= std::numeric_limits<int>::max();
}

void AddSwitch(const DDMContext& context, std::string_view label, PlayerPrefsBool& value) {
    // The closure holds a reference, so the stored value must outlive the checkbox.
    DDMCheckbox::Create(context, label, value.Value(), [&value](bool on) { value.Set(on); });
}

std::optional<LargeNumber> GetPriceFromString(std::string_view price) {
    const std::string_view number = FindNumber(price);
    if (number.empty())
        return std::nullopt;
    return ParseNumber<double>(number).value_or(0) * FactorOf(Trim(RemoveAll(std::string(price), number)));
}

} // namespace Quillmere
