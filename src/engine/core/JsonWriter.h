#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// Writes compact JSON in the order of its calls. Floating-point numbers always get a point or an exponent, whatever
// the locale; infinity and NaN become null.
//
//     JsonWriter().BeginObject().Field("level", 3).Field("id", "tent").EndObject().Text()
class JsonWriter {
public:
    JsonWriter& BeginObject() { return Raw("{"); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Raw("["); }
    JsonWriter& EndArray() { return Close(']'); }
    JsonWriter& Key(std::string_view key) { return Value(key).Close(':'); }

    JsonWriter& Value(std::string_view text);
    JsonWriter& Value(const char* text) { return Value(std::string_view(text)); }
    JsonWriter& Value(bool flag) { return Raw(flag ? "true" : "false"); }
    JsonWriter& Value(std::integral auto number) { return Raw(std::to_string(number)); }
    JsonWriter& Value(float number);
    JsonWriter& Value(double number);
    JsonWriter& Null() { return Raw("null"); }
    // A value that is JSON already.
    JsonWriter& Raw(std::string_view json);

    JsonWriter& Field(std::string_view key, const auto& value) { return Key(key).Value(value); }
    JsonWriter& Array(const auto& values) {
        BeginArray();
        for (const auto& value : values)
            Value(value);
        return EndArray();
    }

    const std::string& Text() const { return _text; }

private:
    JsonWriter& Close(char mark) {
        _text += mark;
        return *this;
    }

    std::string _text;
};

} // namespace Engine
