/*
 * Keeps a queue as a JSON array under one key and whatever had to leave it under a second. Write
 * puts the open batch last, in the same form as the closed ones, so Read returns it as an ordinary
 * batch after a restart. Read also repairs: damaged text is set aside whole, and the readable
 * batches are written back with rising ids.
 */
#include "data/sync/queue_storage.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/web/wire_json.h"

namespace data {
namespace {

using nlohmann::json;
namespace wire_json = engine::wire_json;

engine::KeyValueStore& Store() { return engine::Engine::Current().Store(); }

json ToJson(const DataInfo& batch, int code = 0) {
  return {{"code", code}, {"msg", nullptr}, {"data", batch.data}, {"id", batch.id}};
}

bool IsBatch(const json& entry) { return entry.contains("data") && entry["data"].is_object(); }

// 0 for a batch without a plausible id.
int64_t StoredId(const json& entry) {
  const auto id = entry.find("id");
  // Half the range is the limit, so that ids counted up from a stored one have room before they
  // overflow.
  const bool plausible = id != entry.end() && id->is_number_integer() && *id < std::numeric_limits<int64_t>::max() / 2;
  return plausible ? id->get<int64_t>() : 0;
}

}  // namespace

std::deque<DataInfo> QueueStorage::Read() const {
  const std::string text = Store().GetString(key_, "[]");
  const json stored = wire_json::Parse(text);
  std::deque<DataInfo> batches;
  if (stored.is_array()) {
    for (const json& entry : stored) {
      // Stored ids 5, none and 3 are read as 5, 6 and 7: an id that does not exceed its
      // predecessor is replaced by the next number.
      const int64_t lowestId = batches.empty() ? 1 : batches.back().id + 1;
      if (IsBatch(entry)) batches.push_back({std::max(StoredId(entry), lowestId), entry["data"].get<Changes>()});
    }
  }
  if (!stored.is_array() || batches.size() != stored.size()) {
    engine::Log::Error("The upload queue " + key_ + " is damaged; its text is kept under " + asideKey_);
    // The text is set aside before Write replaces it, since the entries that were skipped exist
    // nowhere else.
    AppendAside(text);
    Write(batches);
  }
  return batches;
}

void QueueStorage::Write(const std::deque<DataInfo>& batches, const DataInfo& open) const {
  json stored = json::array();
  for (const DataInfo& batch : batches) stored.push_back(ToJson(batch));
  if (!open.data.empty()) stored.push_back(ToJson(open));
  Store().SetString(key_, wire_json::Dump(stored));
}

void QueueStorage::SetAside(const DataInfo& batch, int code) const {
  engine::Log::Error("The data service refused a batch of " + key_ + " with code " + std::to_string(code) +
                     "; it is kept under " + asideKey_);
  AppendAside(ToJson(batch, code));
}

void QueueStorage::AppendAside(json entry) const {
  const std::string text = Store().GetString(asideKey_, "[]");
  json aside = wire_json::Parse(text);
  // Aside text that is not an array becomes the first entry of a new one, so it survives as a
  // string.
  if (!aside.is_array()) aside = json::array({text});
  aside.push_back(std::move(entry));
  Store().SetString(asideKey_, wire_json::Dump(aside));
}

void QueueStorage::Delete() const {
  Store().DeleteKey(key_);
  Store().DeleteKey(asideKey_);
}

}  // namespace data
