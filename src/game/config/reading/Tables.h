#pragma once

#include "game/config/reading/Record.h"

// The lookups and the arithmetic that the balance records share.
namespace Quillmere::Tables {

// The first entry with that value in the field, or null.
template <class T, class Field>
const T* FindBy(const std::vector<T>& table, Field T::*field, const auto& wanted) {
    for (const T& entry : table)
        if (entry.*field == wanted)
            return &entry;
    return nullptr;
}

template <class T>
void SortBy(std::vector<T>& table, int T::*key) {
    std::stable_sort(table.begin(), table.end(), [key](const T& a, const T& b) { return a.*key < b.*key; });
}

// The entry of that level, or else the last one. An empty table is logged and gives null.
template <class T>
const T* ForLevel(const std::vector<T>& table, int level, std::string_view owner) {
    if (const T* exact = FindBy(table, &T::Level, level))
        return exact;
    if (!table.empty())
        return &table.back();
    Log::Error("The level table of {} is empty", owner);
    return nullptr;
}

// A missing id is logged and gives null.
template <class T>
const T* Lookup(const OrderedMap<std::string, T>& table, std::string_view id, std::string_view kind) {
    const T* found = table.Find(id);
    if (!found)
        Log::Error("Unknown {} id: {}", kind, id);
    return found;
}

template <class Enum, class T>
const T* Lookup(const OrderedMap<Enum, T>& table, std::type_identity_t<Enum> type,
                std::string_view kind) requires std::is_enum_v<Enum> {
    const T* found = table.Find(type);
    if (!found)
        Log::Error("Unknown {} type: {}", kind, NameOf(type));
    return found;
}

// Stands in for an entry that a lookup has reported missing.
template <class T>
const T& Blank() {
    static const T Defaults{};
    return Defaults;
}

template <class T>
const T& OrBlank(const T* entry) {
    return entry ? *entry : Blank<T>();
}

// One multiplication per step, so that the result is the same on every machine. No steps give 1.
inline double Power(double factor, int steps) {
    double result = 1;
    for (int i = 0; i < steps && std::isfinite(result); ++i)
        result *= factor;
    return result;
}

inline double Capped(double value) {
    return std::min(value, std::numeric_limits<double>::max());
}

} // namespace Quillmere::Tables
