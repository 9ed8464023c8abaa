#pragma once

#include "engine/core/Json.h"
#include "engine/scene/GameObject.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

// What a template says of one component: the text that introduced it, then the overrides of each extending template.
struct ComponentRecord {
    std::string Type;
    Component& (*Create)(GameObject&) = nullptr;
    std::vector<Json> Layers;
    std::shared_ptr<const void> Shared;
    bool Checked = false;
};

// A component's settings in a template, as its Load step reads them. A field that the step does not ask for is
// reported as a misspelling, so ask for every field that the component knows.
//
//     void PoolItemTime::Load(Fields& fields) {
//         fields.Read("_lifeTime", _lifeTime);
//         fields.Read("_child", _child); // a Handle: the template gives an object's name
//     }
class Fields {
public:
    Fields(ComponentRecord& record, GameObject& object) : _record(record), _object(object) {}

    // Lets a template write one bare value in place of {"<key>": value}. Call it before reading that key.
    void Shorthand(std::string_view key) { _shorthand = key; }

    // The value that the last template to mention the key gave it; absent when none did.
    Json operator[](std::string_view key);
    Json Require(std::string_view key);
    // What each template says, the most basic first, for a component that merges overrides by its own rules.
    const std::vector<Json>& Layers() const { return _record.Layers; }

    // For settings that add up instead of replacing each other: what each template said, the first one first. Any of
    // them may be a bare value.
    const std::vector<Json>& Layers();
    // Accepts fields that are read from the layers.
    void Allow(std::initializer_list<std::string_view> keys);

    // Leaves `value` as it is, and says so, when the field is absent or null.
    template <class T>
    bool Read(std::string_view key, T& value) {
        const Json json = (*this)[key];
        if (json)
            Convert(json, value);
        return static_cast<bool>(json);
    }
    template <class T>
    T Get(std::string_view key, T fallback) {
        Read(key, fallback);
        return fallback;
    }

    // The object of this copy that a name stands for: the nearest of that name below the component's own object, else
    // below its parent, and so on upwards. "." is the component's own object. Fails when there is none.
    GameObject& Resolve(const Json& name) const;

    // What `make()` gives, made once for all copies of this component: for meshes and other things that are costly.
    template <class T, class Make>
    std::shared_ptr<const T> Shared(Make&& make) {
        if (!_record.Shared)
            _record.Shared = std::make_shared<const T>(make());
        return std::static_pointer_cast<const T>(_record.Shared);
    }

    [[noreturn]] void Fail(std::string_view message) const { _record.Layers.back().Fail(message); }
    // Fails on a field that was never asked for.
    void CheckAllAsked() const;

private:
    template <class T>
    void Convert(const Json& json, T& value) const {
        FromJson(json, value);
    }
    void Convert(const Json& json, Handle<GameObject>& value) const { value = Resolve(json); }
    template <class T>
    void Convert(const Json& json, Handle<T>& value) const {
        value = Resolve(json).GetComponent<T>();
        if (!value)
            json.Fail("that object lacks the component that this field needs");
    }
    template <class T>
    void Convert(const Json& json, std::vector<Handle<T>>& values) const {
        values.clear();
        for (const Json& item : json.Items())
            Convert(item, values.emplace_back());
    }

    ComponentRecord& _record;
    GameObject& _object;
    std::string_view _shorthand;
    bool _takesBareValues = false;
    std::vector<std::string> _asked;
};

} // namespace Engine
