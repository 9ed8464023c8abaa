/*
 * Keeps values in memory in step with the preference store. Reading happens in the constructors,
 * or in `Load` for the portal pool; after that the getters answer from memory, and a setter
 * changes memory first and then writes the entry. The overloads of `Read` and `Write` pick the
 * store's format by type, while the list and the pool rewrite their whole text on each change.
 */
#include "game/data/PlayerPrefsValue.h"

#include "engine/core/Text.h"
#include "engine/storage/Storage.h"
#include "game/config/PortalConfig.h"
#include "game/data/Data.h"

#include <cmath>

namespace Quillmere {
namespace {

Preferences& Store() {
    return Storage::Current().Prefs();
}

int Read(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

bool Read(std::string_view key, bool defaultValue) {
    return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}

float Read(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

std::string Read(std::string_view key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}

// The store has no format for these numbers, so the default travels as text too. A text that
// cannot be parsed gives 0, even where the default is something else.
LargeNumber Read(std::string_view key, LargeNumber defaultValue) {
    const std::string text = Store().GetString(key, defaultValue.GetPlayerPrefsString());
    const std::optional<LargeNumber> number = LargeNumber::ParsePlayerPrefsString(text);
    if (!number)
        Log::Error("The preference \"{}\" holds \"{}\", which is no number; it reads as 0", key, text);
    return number.value_or(0);
}

// Takes the bools as well: they have no overload of their own and promote to int, which stores 1
// or 0 as `Read` expects.
void Write(std::string_view key, int value) {
    Store().SetInt(key, value);
}

void Write(std::string_view key, float value) {
    Store().SetFloat(key, value);
}

void Write(std::string_view key, const std::string& value) {
    Store().SetString(key, value);
}

void Write(std::string_view key, LargeNumber value) {
    Store().SetString(key, value.GetPlayerPrefsString());
}

// Two NaNs are the same value: setting one over the other is no change.
template <class T>
bool IsSame(const T& value, const T& held) {
    if constexpr (std::is_floating_point_v<T>)
        return value == held || (std::isnan(value) && std::isnan(held));
    else
        return value == held;
}

} // namespace

template <class T>
PlayerPrefsValue<T>::PlayerPrefsValue(std::string_view key, T defaultValue)
    : _key(key), _value(Read(key, defaultValue)) {}

template <class T>
void PlayerPrefsValue<T>::Set(T value) {
    if (IsSame(value, _value))
        return;
    _value = std::move(value);
    // Writes the member, because `value` has been moved from.
    Write(_key, _value);
}

// The member functions are defined in this source file, so each type in use needs its line here,
// or linking fails. A new type also needs its `Read`, and a `Write` that accepts it.
template class PlayerPrefsValue<int>;
template class PlayerPrefsValue<bool>;
template class PlayerPrefsValue<float>;
template class PlayerPrefsValue<std::string>;
template class PlayerPrefsValue<LargeNumber>;

// Hands the value over without comparing it to the held one. `Value` returns the new number at
// once, before any commit.
void PlayerPrefsFloat::SetLazily(float value) {
    _value = value;
    Store().SetFloatLazily(_key, value);
}

PlayerPrefsListString::PlayerPrefsListString(std::string_view key)
    : _key(key), _items(Split(Store().GetString(key), ',')) {}

bool PlayerPrefsListString::Contains(std::string_view item) const {
    return std::find(_items.begin(), _items.end(), item) != _items.end();
}

void PlayerPrefsListString::Set(std::vector<std::string> items) {
    _items = std::move(items);
    SaveToStorage();
}

void PlayerPrefsListString::Add(std::string_view item) {
    _items.emplace_back(item);
    SaveToStorage();
}

void PlayerPrefsListString::Remove(std::string_view item) {
    if (const auto found = std::find(_items.begin(), _items.end(), item); found != _items.end())
        _items.erase(found);
    SaveToStorage();
}

// The items are joined without escaping, so none may contain a comma: "a,b" would be read back as
// the two items "a" and "b".
void PlayerPrefsListString::SaveToStorage() const {
    Write(_key, Join(_items, ","));
}

void PlayerPrefsPortalPool::Load(int level) {
    _groups.clear();
    for (const std::string& id : Split(Store().GetString(_key), ',')) {
        // An absent entry splits into one empty text, which must not be looked up as an id.
        if (id.empty())
            continue;
        // A dropped id is missing only from memory; the stored text keeps it until the next change
        // saves the pool.
        if (const PortalRewardsGroup* group = Data::Configs().PortalConfig->GetRewardById(id, level))
            _groups.push_back(group);
    }
}

void PlayerPrefsPortalPool::Add(const PortalRewardsGroup& group) {
    _groups.push_back(&group);
    SaveToStorage();
}

void PlayerPrefsPortalPool::RemoveAt(int index) {
    // With three groups the valid indices are 0 to 2. The check comes before the removal, so after
    // a throw memory and store still agree.
    if (index < 0 || index >= Count())
        throw std::out_of_range(fmt::format("{} has no group at {}", _key, index));
    _groups.erase(_groups.begin() + index);
    SaveToStorage();
}

void PlayerPrefsPortalPool::Clear() {
    _groups.clear();
    SaveToStorage();
}

void PlayerPrefsPortalPool::SaveToStorage() const {
    std::vector<std::string> ids;
    ids.reserve(_groups.size());
    for (const PortalRewardsGroup* group : _groups)
        ids.push_back(group->GroupId);
    const std::string text = Join(ids, ",");
    Log::Info("Portal pool string is: {}", text);
    Write(_key, text);
}

} // namespace Quillmere
