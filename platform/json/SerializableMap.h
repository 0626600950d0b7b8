#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace vb {

// A small dictionary that keeps its entries in the order they were added, stored as
// {"m_keys":[...],"m_values":[...]}. Lookups are linear: the game's maps hold one entry per
// region.
template <class K, class V>
class SerializableMap {
  public:
    using Entry = std::pair<K, V>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // The value under key; a missing key is added first with a default value.
    V& operator[](const K& key) {
        if (V* value = Find(key)) return *value;
        return entries_.emplace_back(key, V{}).second;
    }

    // Stores value under key; an existing entry keeps its place.
    void Set(const K& key, V value) { (*this)[key] = std::move(value); }

    // Adds a new entry; answers false and changes nothing when key is already present.
    bool Add(const K& key, V value) {
        if (Contains(key)) return false;
        entries_.emplace_back(key, std::move(value));
        return true;
    }

    bool Contains(const K& key) const { return Find(key) != nullptr; }

    V* Find(const K& key) {
        auto it = Locate(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    const V* Find(const K& key) const { return const_cast<SerializableMap*>(this)->Find(key); }

    // Removes key's entry; the others keep their order.
    bool Remove(const K& key) {
        auto it = Locate(key);
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const auto& entry : entries_)
            keys.push_back(entry.first);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        for (const auto& entry : entries_)
            values.push_back(entry.second);
        return values;
    }

    std::size_t Count() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    bool operator==(const SerializableMap&) const = default;

  private:
    iterator Locate(const K& key) {
        return std::find_if(entries_.begin(), entries_.end(),
                            [&](const Entry& entry) { return entry.first == key; });
    }

    std::vector<Entry> entries_;
};

}  // namespace vb
