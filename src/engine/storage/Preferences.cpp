/*
 * Keeps typed values by key and converts them to JSON text and back. The setters go through Put,
 * which tells whether the value differs, and gather the answer in _changed or _changedLazily, from
 * which Storage decides what to write. ReadJson calls Put without touching these flags, so loading
 * does not count as a change.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Json.h"
#include "engine/core/JsonWriter.h"
#include "engine/core/Log.h"
#include "engine/storage/Transaction.h"

#include <array>
#include <charconv>

namespace Engine {
namespace {

// JSON has neither infinity nor NaN.
float Finite(double value) {
    // Clamped before the cast, since a double beyond the range of float has no defined result:
    // 1e39 becomes the largest float, about 3.4e38.
    constexpr double largest = std::numeric_limits<float>::max();
    return std::isnan(value) ? 0 : static_cast<float>(std::clamp(value, -largest, largest));
}

void Append(std::string& json, int value) {
    json += std::to_string(value);
}

// Always with a point, which is what tells a float from an integer in the file.
void Append(std::string& json, float value) {
    // Without a precision, to_chars writes the fewest digits that read back as the same float. The
    // largest has 39 digits before the point, which fits; 60 is written as "60" and gets its ".0"
    // below.
    std::array<char, 64> digits{};
    const std::string_view text(digits.data(),
                                std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr);
    json += text;
    if (text.find('.') == std::string_view::npos)
        json += ".0";
}

// Nearly all texts need no escaping, and the file is composed in the middle of a frame.
void Append(std::string& json, const std::string& text) {
    // Bytes of UTF-8 beyond ASCII fail this test whether char is signed or not, and leave the text
    // to JsonWriter.
    const auto isPlain = [](char letter) { return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\'; };
    if (std::all_of(text.begin(), text.end(), isPlain))
        json.append("\"").append(text).append("\"");
    else
        json += JsonWriter().Value(text).Text();
}

} // namespace

// Null both for a missing key and for a wrong type, but only the latter is logged. std::get_if
// accepts the null pointer of a missing entry.
template <class T>
const T* Preferences::Find(std::string_view key) const {
    const Entry* entry = _entries.Find(key);
    if (entry && !std::holds_alternative<T>(*entry))
        Log::Error("The preference \"{}\" has the wrong type; its default is used", key);
    return std::get_if<T>(entry);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    // Other JSON tools like to turn 60.0 into 60.
    if (const int* whole = std::get_if<int>(_entries.Find(key)))
        return static_cast<float>(*whole);
    // Integers have been dealt with above, so only a text is still logged as the wrong type.
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    // Or-ed in, so that setting an equal value does not wipe out an earlier change.
    _changed |= Put(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    _changed |= Put(key, Finite(value));
}

void Preferences::SetString(std::string_view key, std::string value) {
    _changed |= Put(key, std::move(value));
}

void Preferences::SetFloatLazily(std::string_view key, float value) {
    _changedLazily |= Put(key, Finite(value));
}

void Preferences::DeleteAll() {
    _entries.Clear();
    _changed = true;
}

bool Preferences::Put(std::string_view key, Entry value) {
    Entry* entry = _entries.Find(key);
    // Variants compare their type too, so the integer 1 replaces the float 1.0 and counts as a
    // change. NaN never equals itself and would count every time, but Finite has turned it into 0.
    if (entry && *entry == value)
        return false;
    (entry ? *entry : _entries[std::string(key)]) = std::move(value);
    return true;
}

void Preferences::ReadJson(std::string_view text) {
    const Json root = Json::Parse(text, PreferencesFileName);
    if (!root.IsObject())
        root.Fail("expected an object");
    for (const auto& [key, value] : root.Members()) {
        if (value.IsString())
            Put(key, value.AsText());
        else if (value.IsInteger() && Saturate(value.AsNumber()) == value.AsNumber())
            Put(key, Saturate(value.AsNumber()));
        else if (value.IsNumber())
            Put(key, Finite(value.AsNumber()));
        else
            Log::Error("The preference \"{}\" is neither a number nor a text; it is left out", key);
    }
}

std::string Preferences::ToJson() const {
    constexpr std::size_t usualSize = 4096;
    std::string json;
    json.reserve(usualSize);
    json += '{';
    for (const auto& [key, entry] : _entries) {
        // The opening brace is one character, so a greater size means that an entry is already
        // there and needs a comma after it.
        json += json.size() > 1 ? ",\n    " : "\n    ";
        Append(json, key);
        json += ": ";
        // The type held by the entry selects the Append overload.
        std::visit([&](const auto& value) { Append(json, value); }, entry);
    }
    json += "\n}\n";
    return json;
}

} // namespace Engine
