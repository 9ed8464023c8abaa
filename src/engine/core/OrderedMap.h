#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Engine {

// A small map that is walked in the order of insertion, for wherever that order can be seen: saved texts, JSON,
// shelves. Lookups are linear, and adding or removing invalidates references.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    // The value under the key; an absent key is appended with a default value.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : _entries.emplace_back(key, Value{}).second;
    }

    const Value* Find(const auto& key) const {
        for (const Entry& entry : _entries)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    Value GetOr(const auto& key, Value fallback) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }

    // Tells whether the key was there. The other entries keep their order.
    bool Remove(const auto& key) {
        const auto found = std::find_if(begin(), end(), [&](const Entry& entry) { return entry.first == key; });
        if (found == end())
            return false;
        _entries.erase(found);
        return true;
    }
    void Clear() { _entries.clear(); }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    const Entry& back() const { return _entries.back(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

} // namespace Engine
