/*
 * Reads a component's settings from its template layers and turns object names into objects of the
 * copy. Until the record is marked Checked, each key asked for is noted, and CheckAllAsked
 * compares those notes with the keys that the layers hold, so it belongs after all reading.
 */
#include "engine/scene/Fields.h"

#include <fmt/format.h>

namespace Engine {

Json Fields::operator[](std::string_view key) {
    if (!_record.Checked)
        _asked.emplace_back(key);
    for (auto layer = _record.Layers.rbegin(); layer != _record.Layers.rend(); ++layer) {
        // A bare value answers only to the shorthand key. With the layers {"a": 1, "b": 2} and
        // {"a": 3}, "a" gives 3 and "b" gives 2.
        const Json value = layer->IsObject() ? (*layer)[key] : key == _shorthand ? *layer : Json();
        if (value.IsPresent())
            return value;
    }
    return {};
}

Json Fields::Require(std::string_view key) {
    Json value = (*this)[key];
    if (!value)
        Fail(fmt::format("\"{}\" is missing", key));
    return value;
}

const std::vector<Json>& Fields::Layers() {
    _takesBareValues = true;
    return _record.Layers;
}

void Fields::Allow(std::initializer_list<std::string_view> keys) {
    if (!_record.Checked)
        _asked.insert(_asked.end(), keys.begin(), keys.end());
}

GameObject& Fields::Resolve(const Json& name) const {
    const std::string& path = name.AsText();
    if (path == ".")
        return _object;
    for (GameObject* scope = &_object; scope; scope = scope->Parent()) {
        if (GameObject* found = scope->FindDescendant(path))
            return *found;
        // Tried after everything below the scope, so a child that shares its parent's name wins
        // over the parent.
        if (scope->Name() == path)
            return *scope;
    }
    name.Fail(fmt::format("no object is named \"{}\"", path));
}

void Fields::CheckAllAsked() const {
    if (_record.Checked)
        return;
    for (const Json& layer : _record.Layers) {
        if (!layer.IsObject()) {
            if (_shorthand.empty() && !_takesBareValues)
                layer.Fail("expected an object");
            continue;
        }
        for (const auto& [key, value] : layer.Members())
            if (std::ranges::find(_asked, key) == _asked.end())
                value.Fail(fmt::format("{} has no field \"{}\"", _record.Type, key));
    }
}

} // namespace Engine
