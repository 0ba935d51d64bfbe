#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/store/field.h"
#include "engine/kv_store.h"
#include "foundation/time/date_time.h"

namespace data {

// The engine's key-value store, for keys that are not record fields. A getter answers its last
// argument when the key is absent; a value that cannot be read is logged as well.
class StorageMgr {
 public:
  static int GetInt(const std::string& key, int value = 0);
  static float GetFloat(const std::string& key, float value = 0);
  static std::string GetString(const std::string& key, const std::string& value = "");
  static bool GetBool(const std::string& key, bool value = false);
  static foundation::DateTime GetDateTime(const std::string& key, foundation::DateTime value);
  // The stored JSON text, else `json`, parsed; null when neither is valid.
  static Json GetObject(const std::string& key, const std::string& json = "null");

  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static void SetBool(const std::string& key, bool value);
  static void SetObject(const std::string& key, const Json& object);

  static void DelKey(const std::string& key);
  static bool IsHave(const std::string& key);

  // Keep the result: the writes made while it lives outlast a killed process all together or not at all.
  [[nodiscard]] static engine::KeyValueStore::Transaction Together();

  // "'key' in store.db": where a damaged value is, never the value.
  static std::string Where(const std::string& key);
  // Logs the key of a damaged value, never the value.
  static void ReportUnreadable(const std::string& key);
  // The same for the entries of a value that holds what was granted ("" for the whole value); `unknown`: what
  // some of them held is counted as claimed by the record.
  static void ReportUnreadableGrants(const std::string& key, const std::vector<std::string>& entries, bool unknown);
  // The same for a value that tells which period the claims and counts beside it belong to, and then what took its
  // place: `current`, or with none the value it had before it was stored, the period it held being over.
  static void ReportUnreadablePeriod(const std::string& key);
  static void ReportPeriodTaken(const std::string& key, std::optional<int64_t> current);
};

}  // namespace data
