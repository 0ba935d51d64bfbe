/*
 * Folds later changes into an upload batch, keeping the newest value of each key.
 */
#include "data/sync/data_info.h"

namespace data {

void DataInfo::Put(const std::string& key, nlohmann::json value) {
  // The dot limits the match to entries: "prop" removes "prop.Money" but not "property".
  std::erase_if(data, [entries = key + "."](const auto& change) { return change.first.starts_with(entries); });
  data[key] = std::move(value);
}

void DataInfo::PutAll(const Changes& later) {
  // In map order "prop" comes before "prop.Money", so a whole field cannot wipe entries that came
  // with it.
  for (const auto& [key, value] : later) Put(key, value);
}

}  // namespace data
