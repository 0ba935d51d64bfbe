/*
 * Keeps the pairs in one vector and finds a key by scanning it from the front. Look-ups therefore
 * take time in proportion to the size, and K needs only equality, no hash or ordering.
 */
#pragma once
// A small map that iterates in insertion order, as the map cells of the configuration are written.
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace data {

template <class K, class V>
class OrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  // A repeated key keeps its first position but takes the last value: {{1, 5}, {2, 6}, {1, 7}}
  // becomes 1→7, 2→6.
  OrderedMap(std::initializer_list<value_type> items) {
    for (const auto& [key, value] : items) (*this)[key] = value;
  }

  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  void clear() { items_.clear(); }

  const_iterator find(const K& key) const { return std::ranges::find(items_, key, &value_type::first); }
  bool contains(const K& key) const { return find(key) != end(); }
  // Returns a copy and, unlike operator[], never inserts.
  V ValueOr(const K& key, V fallback = {}) const {
    const auto it = find(key);
    return it == end() ? fallback : it->second;
  }
  // A new key goes to the end.
  V& operator[](const K& key) {
    // The returned reference lasts only until an insertion makes the vector reallocate.
    const auto it = std::ranges::find(items_, key, &value_type::first);
    return it != items_.end() ? it->second : items_.emplace_back(key, V{}).second;
  }

  // Order counts: the same pairs inserted in another order compare unequal.
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> items_;
};

}  // namespace data
