/*
 * Builds JSON by appending to one string; commas follow from its last character, so no stack of
 * open objects is kept.
 */
#include "engine/core/JsonWriter.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace Engine {
namespace {

// The shortest text that reads back as the same number of that precision.
std::string NumberText(std::floating_point auto number) {
    if (!std::isfinite(number))
        return "null";
    std::string text = fmt::to_string(number);
    // 3 becomes "3.0", while 1e+30 has its exponent already.
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

} // namespace

JsonWriter& JsonWriter::Value(std::string_view text) {
    return Raw(nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

JsonWriter& JsonWriter::Value(float number) {
    return Raw(NumberText(number));
}

JsonWriter& JsonWriter::Value(double number) {
    return Raw(NumberText(number));
}

JsonWriter& JsonWriter::Raw(std::string_view json) {
    // After `{"a":1` the next key needs a comma, after `{"a":` the value does not. A text ending
    // in '{' is no trap, as its closing quote comes last.
    const bool followsValue = !_text.empty() && _text.back() != '{' && _text.back() != '[' && _text.back() != ':';
    if (followsValue)
        _text += ',';
    _text += json;
    return *this;
}

} // namespace Engine
