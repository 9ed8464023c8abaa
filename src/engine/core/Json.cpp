/*
 * Parses JSON text into a shared document and hands out views into it, each a shared pointer to
 * the document plus a raw pointer to one value in its tree. Lookups return further views on the
 * same document, so the smallest view keeps the whole tree alive. Typed reads go from `As` or
 * `Read` through a `FromJson` overload to checks such as `AsNumber`, and a failed check ends in
 * `Fail`, which puts the value's place in front of the message. `Substitute` is the one step that
 * edits a tree, and it does so on a copy that no view points into yet.
 */
#include "engine/core/Json.h"

#include "engine/core/Text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {

using Value = nlohmann::ordered_json;

struct Json::Document {
    std::string Source;
    // Views hold plain addresses inside this tree, so it must not change or move once the first
    // view is out.
    Value Root;
};

namespace {

// Walking a document is recursive, so a hostile one must not be deep.
constexpr int MaxDepth = 128;

// Places are only needed for errors, so they are searched for then instead of being carried along.
bool FindPath(const Value& from, const Value* wanted, std::string& path) {
    // Compared by address, not by content, so that two equal values in different places are told
    // apart.
    if (&from == wanted)
        return true;
    if (!from.is_structured())
        return false;
    for (const auto& item : from.items()) {
        if (FindPath(item.value(), wanted, path)) {
            // The path grows from its end as the recursion returns: "/Model", then "/2/Model",
            // then "/children/2/Model". The root itself matches with an empty path.
            path.insert(0, "/" + item.key());
            return true;
        }
    }
    return false;
}

template <class Lookup>
void ReplaceVariables(Value& value, const Lookup& lookup) {
    if (value.is_structured()) {
        for (Value& item : value)
            ReplaceVariables(item, lookup);
    } else if (value.is_string() && value.get_ref<const std::string&>().starts_with('$')) {
        // "$size" is looked up as "size", and a text whose name is unknown stays as it is. The
        // inserted value is not walked again, so a "$name" inside it stays too, and a value that
        // mentions itself cannot loop.
        if (const Value* replacement = lookup(value.get_ref<const std::string&>().substr(1)))
            value = *replacement;
    }
}

template <class Vector>
void ReadVector(const Json& json, Vector& vector) {
    using Coordinate = typename Vector::value_type;
    if (json.IsNumber()) {
        // Coordinates are read by their own type, so a Vector2Int refuses 1.5 where a Vector2
        // takes it.
        vector = Vector(json.As<Coordinate>());
        return;
    }
    if (!json.IsArray() || json.Size() != static_cast<std::size_t>(Vector::length()))
        json.Fail(fmt::format("expected {} numbers", Vector::length()));
    for (int i = 0; i < Vector::length(); ++i)
        vector[i] = json.At(i).As<Coordinate>();
}

} // namespace

Json::Json(std::shared_ptr<const Document> document, const Value* value)
    : _document(std::move(document)), _value(value) {}

Json Json::Parse(std::string_view text, std::string source) {
    auto document = std::make_shared<Document>();
    document->Source = std::move(source);
    // Checked while parsing, before any of the recursive walks can meet the tree. A ContentError
    // is not an exception of the JSON library, so it passes the catch below unchanged.
    const auto limitDepth = [&](int depth, Value::parse_event_t, Value&) {
        if (depth > MaxDepth)
            throw ContentError(fmt::format("{}: nested too deeply", document->Source));
        return true;
    };
    try {
        // The two flags turn on exceptions and the skipping of comments.
        document->Root = Value::parse(text, limitDepth, true, true);
    } catch (const Value::exception& failure) {
        const std::string_view message = failure.what();
        // Cuts off the library's "[json.exception...]" prefix. Without a ']' the search gives
        // npos, and adding 1 wraps to 0, which keeps the whole message.
        throw ContentError(fmt::format("{}: {}", document->Source, Trim(message.substr(message.find(']') + 1))));
    }
    return {document, &document->Root};
}

// Like the type tests below, this is false for an absent view; the conversion to bool covers
// absent and null together.
bool Json::IsNull() const {
    return _value && _value->is_null();
}
bool Json::IsBool() const {
    return _value && _value->is_boolean();
}
bool Json::IsNumber() const {
    return _value && _value->is_number();
}
bool Json::IsInteger() const {
    // True for 5 and -5, as the library counts unsigned numbers as integers too, but not for 5.0.
    return _value && _value->is_number_integer();
}
bool Json::IsString() const {
    return _value && _value->is_string();
}
bool Json::IsArray() const {
    return _value && _value->is_array();
}
bool Json::IsObject() const {
    return _value && _value->is_object();
}

Json Json::operator[](std::string_view key) const {
    // Lets `json["a"]["b"]` pass when "a" is missing or null. The document goes along so that a
    // later failure can still name its source.
    if (!*this)
        return {_document, nullptr};
    if (!IsObject())
        Fail("expected an object");
    for (const auto& [name, member] : _value->get_ref<const Value::object_t&>())
        if (name == key)
            return {_document, &member};
    return {_document, nullptr};
}

Json Json::FindIgnoringCase(std::string_view key) const {
    // The exact spelling wins even if another one is written earlier, and it wins with a null
    // value too.
    if (Json exact = (*this)[key]; exact.IsPresent())
        return exact;
    for (const auto& [name, member] : Members())
        if (EqualsIgnoringCase(name, key))
            return member;
    return {_document, nullptr};
}

Json Json::Require(std::string_view key) const {
    Json member = (*this)[key];
    // Null counts as missing. The failure is reported at this object, since an absent member has
    // no place of its own.
    if (!member)
        Fail(fmt::format("\"{}\" is missing", key));
    return member;
}

Json Json::At(std::size_t index) const {
    // The library does not check the index of a const array, so this must come first. Index 2 in
    // an array of two asks for "at least 3 items".
    if (!IsArray() || index >= _value->size())
        Fail(fmt::format("expected an array of at least {} items", index + 1));
    return {_document, &(*_value)[index]};
}

std::size_t Json::Size() const {
    // The library would give 1 for a single number or text; here those have no size.
    return IsArray() || IsObject() ? _value->size() : 0;
}

std::vector<Json> Json::Items() const {
    if (*this && !IsArray())
        Fail("expected an array");
    std::vector<Json> items;
    items.reserve(Size());
    for (std::size_t i = 0; i < Size(); ++i)
        items.push_back(At(i));
    return items;
}

std::vector<Json::Member> Json::Members() const {
    if (!*this)
        return {};
    if (!IsObject())
        Fail("expected an object");
    std::vector<Member> members;
    members.reserve(Size());
    // The names are views of the keys in the document, so they are valid only while something
    // keeps it alive.
    for (const auto& [name, member] : _value->get_ref<const Value::object_t&>())
        members.emplace_back(name, Json(_document, &member));
    return members;
}

bool Json::AsBool() const {
    if (!IsBool())
        Fail("expected true or false");
    return _value->get<bool>();
}

double Json::AsNumber() const {
    if (!IsNumber())
        Fail("expected a number");
    return _value->get<double>();
}

std::int64_t Json::AsInteger() const {
    const double number = AsNumber();
    // Whole numbers are read directly because a double is exact only up to 2^53: 9007199254740993
    // would lose its last digit. An unsigned number of 2^63 or more falls through and fails below.
    if (IsInteger() && (!_value->is_number_unsigned() || std::in_range<std::int64_t>(_value->get<std::uint64_t>())))
        return _value->get<std::int64_t>();
    // Accepts 3.0 and 1e3, refuses 2.5.
    if (number != std::trunc(number) || std::abs(number) >= 0x1p63)
        Fail("expected a whole number");
    return Saturate<std::int64_t>(number);
}

const std::string& Json::AsText() const {
    if (!IsString())
        Fail("expected a text");
    // Refers to the text inside the document, so a view must outlive the use of it.
    return _value->get_ref<const std::string&>();
}

// `AsEnum` casts this position, so the names must stand in the order of the enumerators, counted
// from 0.
std::size_t Json::AsChoice(std::span<const std::string_view> names) const {
    const auto found = std::ranges::find(names, AsText());
    if (found == names.end())
        Fail(fmt::format("\"{}\" is not one of {}", AsText(), fmt::join(names, ", ")));
    return static_cast<std::size_t>(found - names.begin());
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, member] : Members())
        if (std::ranges::find(keys, key) == keys.end())
            member.Fail(fmt::format("unknown field \"{}\"", key));
}

Json Json::Substitute(const OrderedMap<std::string, Json>& values) const {
    if (!_value)
        return *this;
    // The place becomes the copy's source, so an error in the copy still leads back to the
    // original, as in "a.json at /children/2 at /Model".
    auto document = std::make_shared<Document>(Document{Place(), *_value});
    ReplaceVariables(document->Root, [&](const std::string& name) -> const Value* {
        const Json* found = values.Find(name);
        // An absent view counts as an unknown name and leaves the text alone, while a null one
        // replaces it with null.
        return found ? found->_value : nullptr;
    });
    return {document, &document->Root};
}

std::string Json::Dump() const {
    // Invalid UTF-8 is replaced, where the library's default would throw.
    return _value ? _value->dump(-1, ' ', false, Value::error_handler_t::replace) : "null";
}

const std::string& Json::Source() const {
    static const std::string Nowhere = "(no document)";
    return _document ? _document->Source : Nowhere;
}

std::string Json::Place() const {
    std::string path;
    if (_value)
        FindPath(_document->Root, _value, path);
    return path.empty() ? Source() : fmt::format("{} at {}", Source(), path);
}

void Json::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}: {}", Place(), message));
}

void FromJson(const Json& json, Json& value) {
    value = json;
}
void FromJson(const Json& json, bool& value) {
    value = json.AsBool();
}
void FromJson(const Json& json, int& value) {
    const std::int64_t whole = json.AsInteger();
    // 3000000000 fails here instead of wrapping to a negative number.
    if (!std::in_range<int>(whole))
        json.Fail("the number is too large");
    value = static_cast<int>(whole);
}
void FromJson(const Json& json, std::int64_t& value) {
    value = json.AsInteger();
}
void FromJson(const Json& json, float& value) {
    constexpr double Largest = std::numeric_limits<float>::max();
    // Converting a double beyond the range of float is undefined, so 1e300 becomes the largest
    // float first.
    value = static_cast<float>(std::clamp(json.AsNumber(), -Largest, Largest));
}
void FromJson(const Json& json, double& value) {
    value = json.AsNumber();
}
void FromJson(const Json& json, std::string& value) {
    value = json.AsText();
}
void FromJson(const Json& json, Vector2& value) {
    ReadVector(json, value);
}
void FromJson(const Json& json, Vector3& value) {
    ReadVector(json, value);
}
void FromJson(const Json& json, Vector4& value) {
    ReadVector(json, value);
}
void FromJson(const Json& json, Vector2Int& value) {
    ReadVector(json, value);
}

} // namespace Engine
