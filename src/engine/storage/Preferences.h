#pragma once

#include "engine/core/OrderedMap.h"

#include <string>
#include <string_view>
#include <variant>

namespace Engine {

// Integers, floats and texts under text keys, which Storage keeps from one run to the next. Asking for an entry as
// another type than it has is logged and gives the default.
class Preferences {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    // For a value that changes in every frame: it causes no commit, but goes along with the next one.
    void SetFloatLazily(std::string_view key, float value);
    void DeleteAll();

private:
    friend class Storage;
    using Entry = std::variant<int, float, std::string>;

    // Throws unless the text is a JSON object. Members that are no number and no text are logged and left out.
    void ReadJson(std::string_view text);
    std::string ToJson() const;

    template <class T>
    const T* Find(std::string_view key) const;
    // Tells whether that was a change.
    bool Put(std::string_view key, Entry value);

    OrderedMap<std::string, Entry> _entries;
    bool _changed = false;
    bool _changedLazily = false;
};

} // namespace Engine
