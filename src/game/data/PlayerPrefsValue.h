#pragma once

#include "game/services/LargeNumber.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quillmere {

struct PortalRewardsGroup;

// One persisted value, bound to one preference key. It reads its entry once, when it is made, and writes it whenever a
// different value is set. The key must outlive it: pass a literal.
template <class T>
class PlayerPrefsValue {
public:
    explicit PlayerPrefsValue(std::string_view key, T defaultValue = T());

    const T& Value() const { return _value; }
    void Set(T value);

protected:
    std::string_view _key;
    T _value;
};

using PlayerPrefsInt = PlayerPrefsValue<int>;
// Stored as 1 or 0; only 1 reads as true.
using PlayerPrefsBool = PlayerPrefsValue<bool>;
using PlayerPrefsString = PlayerPrefsValue<std::string>;
// Stored as a text; one that is no number is logged and reads as 0.
using PlayerPrefsLargeNumber = PlayerPrefsValue<LargeNumber>;

class PlayerPrefsFloat : public PlayerPrefsValue<float> {
public:
    using PlayerPrefsValue::PlayerPrefsValue;

    // For a change made in every frame: it reaches the disk along with the next commit instead of causing one.
    void SetLazily(float value);
};

// Texts joined by commas. An empty entry, like an absent one, reads as a list of one empty text.
class PlayerPrefsListString {
public:
    explicit PlayerPrefsListString(std::string_view key);

    const std::vector<std::string>& Value() const { return _items; }
    bool Contains(std::string_view item) const;

    void Set(std::vector<std::string> items);
    void Add(std::string_view item);
    // Removes the first item equal to this one, if there is any.
    void Remove(std::string_view item);

private:
    void SaveToStorage() const;

    std::string_view _key;
    std::vector<std::string> _items;
};

// The portal's reward groups that are still to be drawn, stored as their ids joined by commas.
class PlayerPrefsPortalPool {
public:
    // Empty until it is loaded.
    explicit PlayerPrefsPortalPool(std::string_view key) : _key(key) {}

    // Reads the entry anew, dropping ids that name no group of this level. Needs the portal configuration.
    void Load(int level);

    const std::vector<const PortalRewardsGroup*>& Value() const { return _groups; }
    int Count() const { return static_cast<int>(_groups.size()); }

    // The group must be one of the portal configuration's own.
    void Add(const PortalRewardsGroup& group);
    void RemoveAt(int index);
    void Clear();

private:
    void SaveToStorage() const;

    std::string_view _key;
    std::vector<const PortalRewardsGroup*> _groups;
};

} // namespace Quillmere
