// Hash maps of the engine: DwordHashMap keyed by a 32-bit id, FastHashMap keyed by an object through its own hash
// code and equality. Presence is kept apart from the value, so 0, false and null are values like any other (an item
// id of 0 is a valid one). Neither map owns its keys or values; the delete functions free pointer values on request.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <unordered_map>

namespace zvt {

namespace detail {

/// Hashes and compares keys by what they point to: `hashCode()` and `equals()` of the object.
template <typename K>
struct ObjectKey {
  std::size_t operator()(K key) const { return key ? key->hashCode() : 0; }
  bool operator()(K a, K b) const { return a == b || (a && b && a->equals(*b)); }
};

template <typename Key, typename V, typename Hash, typename Equal>
class HashMap {
public:
  /// Stores or replaces, and answers the value that was under the key before, or V{} when it was new.
  V put(const Key& key, V value) {
    auto [entry, added] = entries_.try_emplace(key, value);
    if (added) return V{};
    V previous = entry->second;
    entry->second = value;
    return previous;
  }

  /// The value under the key, or V{} when it is absent.
  V get(const Key& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? V{} : found->second;
  }

  bool contains(const Key& key) const { return entries_.contains(key); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  /// Forgets every entry and keeps the buckets.
  void clear() { entries_.clear(); }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

private:
  std::unordered_map<Key, V, Hash, Equal> entries_;
};

}  // namespace detail

template <typename V>
using DwordHashMap = detail::HashMap<std::uint32_t, V, std::hash<std::uint32_t>, std::equal_to<std::uint32_t>>;

/// K is a pointer to an object with `hashCode()` and `equals(const Object&)`; an equal object given as another pointer
/// finds the same entry. Null is a key of its own.
template <typename K, typename V>
requires std::is_pointer_v<K>
using FastHashMap = detail::HashMap<K, V, detail::ObjectKey<K>, detail::ObjectKey<K>>;

/// Deletes every value, which must be a pointer; the entries stay, with their now dangling values, until the caller
/// clears or destroys the map.
template <typename Map>
void deleteHashMapValues(Map& map) {
  for (const auto& entry : map) delete entry.second;
}

template <typename V>
void deleteDwordHashMapValues(DwordHashMap<V*>& map) {
  deleteHashMapValues(map);
}

template <typename K, typename V>
void deleteFastHashMapValues(FastHashMap<K, V*>& map) {
  deleteHashMapValues(map);
}

}  // namespace zvt
