#pragma once

#include "engine/core/Json.h"
#include "game/config/reading/Record.h"

namespace Quillmere {

// In every mode an absent or null member leaves its field as it is, and a value of the wrong kind throws a
// ContentError.
enum class ReadMode {
    // Keys match exactly, unknown keys are ignored, and enumerations are numbers.
    Strict,
    // Keys match in any letter case, unknown keys are ignored, and enumerations are numbers or names.
    Lenient,
    // For assets that ship with the code: an unknown key is a mistake, and enumerations are numbers or names.
    Asset,
};

// The comma-separated names that RECORD_FIELDS makes, one after the other.
class FieldNames {
public:
    explicit FieldNames(std::string_view list) : _rest(list) {}

    // Empty after the last.
    std::string_view Next();
    bool Contains(std::string_view name) const;

private:
    std::string_view _rest;
};

template <class T>
concept Record = requires(T& record) {
    record.VisitFields([](std::string_view, auto&...) {});
};

// Fills records from JSON by the rules of one mode. A type that is none of record, enumeration, list and map is read by
// its own FromJson.
class RecordReader {
public:
    explicit RecordReader(ReadMode mode) : _mode(mode) {}

    template <class T>
    void Read(const Json& json, T& value) const {
        if constexpr (Record<T>)
            ReadFields(json, value);
        else if constexpr (std::is_enum_v<T>)
            value = static_cast<T>(ReadEnum(json, NamesOf(value)));
        else
            FromJson(json, value);
    }

    template <class T>
    void Read(const Json& json, std::vector<T>& values) const {
        values.clear();
        for (const Json& item : json.Items())
            Read(item, values.emplace_back());
    }

    template <class Key, class T>
    void Read(const Json& json, OrderedMap<Key, T>& values) const {
        values.Clear();
        for (const auto& [name, member] : json.Members()) {
            if constexpr (std::is_enum_v<Key>)
                Read(member, values[static_cast<Key>(NumberOf(name, NamesOf(Key{}), member))]);
            else
                Read(member, values[Key(name)]);
        }
    }

private:
    template <class T>
    void ReadFields(const Json& json, T& record) const {
        record.VisitFields([&](std::string_view list, auto&... fields) {
            FieldNames names(list);
            CheckObject(json, names);
            (ReadMember(json, names.Next(), fields), ...);
        });
    }

    void ReadMember(const Json& json, std::string_view name, auto& field) const {
        if (const Json member = _mode == ReadMode::Lenient ? json.FindIgnoringCase(name) : json[name])
            Read(member, field);
    }

    void CheckObject(const Json& json, const FieldNames& names) const;
    int ReadEnum(const Json& json, EnumNames names) const;
    static int NumberOf(std::string_view name, EnumNames names, const Json& place);

    ReadMode _mode;
};

template <class T>
T ReadDocument(const Json& document, ReadMode mode) {
    T value{};
    RecordReader(mode).Read(document, value);
    return value;
}

// For lists whose items choose their own class: makes the chosen one and fills it from the same object.
template <class T>
std::unique_ptr<T> ReadChosen(const Json& json) {
    auto chosen = std::make_unique<T>();
    if constexpr (Record<T>)
        RecordReader(ReadMode::Lenient).Read(json, *chosen);
    return chosen;
}

// The body of a configuration asset's FromJson.
void ReadAsset(const Json& json, Record auto& asset) {
    RecordReader(ReadMode::Asset).Read(json, asset);
}

} // namespace Quillmere
