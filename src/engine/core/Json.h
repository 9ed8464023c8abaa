#pragma once

#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// An asset or a document that is not as it should be. The message names the file and the place in it.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A read-only view of one value in a JSON document; cheap to copy, and it keeps the document alive. A member that is
// not there gives an absent view, on which further lookups are harmless. Asking a value for what it is not throws a
// ContentError. Any type can be read for which a `void FromJson(const Json&, T&)` exists.
class Json {
public:
    using Member = std::pair<std::string_view, Json>;

    Json() = default;
    // Comments are allowed. `source` names the text in error messages.
    static Json Parse(std::string_view text, std::string source);

    // Present and not null.
    explicit operator bool() const { return IsPresent() && !IsNull(); }
    bool IsPresent() const { return _value != nullptr; }
    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    // A number written without a point or an exponent.
    bool IsInteger() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    Json operator[](std::string_view key) const;
    Json FindIgnoringCase(std::string_view key) const;
    Json Require(std::string_view key) const;
    Json At(std::size_t index) const;
    std::size_t Size() const;
    // The items of an array and the members of an object, in their written order; none when absent or null.
    std::vector<Json> Items() const;
    std::vector<Member> Members() const;

    bool AsBool() const;
    double AsNumber() const;
    std::int64_t AsInteger() const;
    const std::string& AsText() const;
    // The position of this text among the names; for enumerations that are written by name.
    std::size_t AsChoice(std::span<const std::string_view> names) const;
    template <class Enum>
    Enum AsEnum(std::initializer_list<std::string_view> names) const {
        return static_cast<Enum>(AsChoice(names));
    }

    template <class T>
    T As() const {
        T value{};
        FromJson(*this, value);
        return value;
    }
    // Reads a member into `value`, which stays as it is when the member is absent or null.
    template <class T>
    bool Read(std::string_view key, T& value) const {
        const Json member = (*this)[key];
        if (member)
            FromJson(member, value);
        return static_cast<bool>(member);
    }
    template <class T>
    T Get(std::string_view key, T fallback) const {
        Read(key, fallback);
        return fallback;
    }
    // Catches misspellings: fails on a member with any other name.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    // A copy of this value in which every text "$name" is replaced by the value of that name.
    Json Substitute(const OrderedMap<std::string, Json>& values) const;
    // The compact text of this value.
    std::string Dump() const;

    const std::string& Source() const;
    // As in "Prefabs/Tent.json at /children/2/Model".
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    struct Document;
    Json(std::shared_ptr<const Document> document, const nlohmann::ordered_json* value);

    std::shared_ptr<const Document> _document;
    const nlohmann::ordered_json* _value = nullptr;
};

void FromJson(const Json& json, Json& value);
void FromJson(const Json& json, bool& value);
void FromJson(const Json& json, int& value);
void FromJson(const Json& json, std::int64_t& value);
void FromJson(const Json& json, float& value);
void FromJson(const Json& json, double& value);
void FromJson(const Json& json, std::string& value);
// A vector is an array; one number stands for all of its coordinates.
void FromJson(const Json& json, Vector2& value);
void FromJson(const Json& json, Vector3& value);
void FromJson(const Json& json, Vector4& value);
void FromJson(const Json& json, Vector2Int& value);

// An enumeration is read as its number, unless it has a FromJson of its own.
template <class Enum>
requires std::is_enum_v<Enum>
void FromJson(const Json& json, Enum& value) {
    value = static_cast<Enum>(json.As<int>());
}

template <class T>
void FromJson(const Json& json, std::optional<T>& value) {
    value = json ? std::optional(json.As<T>()) : std::nullopt;
}

template <class T>
void FromJson(const Json& json, std::vector<T>& values) {
    values.clear();
    for (const Json& item : json.Items())
        values.push_back(item.As<T>());
}

template <class T>
void FromJson(const Json& json, OrderedMap<std::string, T>& values) {
    values.Clear();
    for (const auto& [key, member] : json.Members())
        FromJson(member, values[std::string(key)]);
}

} // namespace Engine
