#pragma once
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace data {

// Upload key ("maxPassedLevel", "prop.Money") -> new value. A field sorts before its entries.
using Changes = std::map<std::string, nlohmann::json>;

// One upload batch.
struct DataInfo {
  // Unique in its queue, so that a reply finds the batch it answers after the queue was reloaded.
  int64_t id = 0;
  Changes data;

  // The later value of a key wins, and a whole field replaces the earlier changes of its entries.
  void Put(const std::string& key, nlohmann::json value);
  void PutAll(const Changes& later);
};

}  // namespace data
