#pragma once

#include "engine/core/JsonWriter.h"
#include "game/config/reading/RecordReader.h"

// Strict documents must be objects, so those that hold a list wrap it: {"config": [ ... ]}.
namespace Quillmere::JsonHelper {

inline constexpr std::string_view WrapperKey = "config";

namespace Detail {

template <class T>
void Write(JsonWriter& writer, T& value) {
    if constexpr (Record<T>) {
        writer.BeginObject();
        value.VisitFields([&](std::string_view list, auto&... fields) {
            FieldNames names(list);
            (Write(writer.Key(names.Next()), fields), ...);
        });
        writer.EndObject();
    } else if constexpr (std::is_enum_v<T>) {
        writer.Value(static_cast<int>(value));
    } else if constexpr (requires { writer.Value(value); }) {
        writer.Value(value);
    } else {
        writer.BeginArray();
        for (auto& item : value)
            Write(writer, item);
        writer.EndArray();
    }
}

std::string Indented(const std::string& json);

} // namespace Detail

template <class T>
std::vector<T> FromJson(const Json& document) {
    return ReadDocument<std::vector<T>>(document.Require(WrapperKey), ReadMode::Strict);
}

// Of two entries with one id, the later takes the place of the earlier.
template <class T>
OrderedMap<std::string, T> FromJsonById(const Json& document) {
    OrderedMap<std::string, T> byId;
    for (const T& entry : FromJson<T>(document))
        byId[entry.Id] = entry;
    return byId;
}

template <class T>
std::string ToJson(std::vector<T> array, bool prettyPrint = false) {
    JsonWriter writer;
    Detail::Write(writer.BeginObject().Key(WrapperKey), array);
    const std::string& text = writer.EndObject().Text();
    return prettyPrint ? Detail::Indented(text) : text;
}

} // namespace Quillmere::JsonHelper
