#pragma once
// Small conveniences on maps.
#include <map>

namespace foundation {

class DictionaryExt {
 public:
  template <class Map>
  static typename Map::mapped_type& GetOrCreate(Map& map, const typename Map::key_type& key) {
    return map[key];
  }
};

// Indexing by the first key gives the inner map, made when missing.
template <class Key1, class Key2, class Value>
class MultiKeyDictionary : public std::map<Key1, std::map<Key2, Value>> {
 public:
  bool ContainsKey(const Key1& key1, const Key2& key2) const {
    const auto inner = this->find(key1);
    return inner != this->end() && inner->second.contains(key2);
  }
};

}  // namespace foundation
