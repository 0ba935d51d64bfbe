/*
 * Reads and writes single values of the engine's store as typed values, with a fallback for what
 * is absent or unreadable. The number and string getters go through ValueOr, and the bool, date
 * and JSON getters build on those, so a damaged value is logged by the layer that fails to read
 * it. The Report functions word the log lines and name a value by its key and file through Where;
 * the damaged content itself stays out of the log.
 */
#include "data/store/storage_mgr.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/log.h"
#include "foundation/time/date_text.h"

namespace data {
namespace {

engine::KeyValueStore& Store() { return engine::Engine::Current().Store(); }

// An empty `stored` means either that the key is absent or that its value does not read as T.
// HasKey tells the two apart, so a key that was never written falls back without a log line.
template <class T>
T ValueOr(const std::string& key, std::optional<T> stored, const T& fallback) {
  if (stored) return std::move(*stored);
  if (Store().HasKey(key)) StorageMgr::ReportUnreadable(key);
  return fallback;
}

}  // namespace

std::string StorageMgr::Where(const std::string& key) {
  return "'" + key + "' in " + Store().File().filename().string();
}

int StorageMgr::GetInt(const std::string& key, int value) { return ValueOr(key, Store().FindInt(key), value); }

float StorageMgr::GetFloat(const std::string& key, float value) { return ValueOr(key, Store().FindFloat(key), value); }

std::string StorageMgr::GetString(const std::string& key, const std::string& value) {
  return ValueOr(key, Store().FindString(key), value);
}

// A stored number other than 1 reads as false whatever the fallback: a stored 2 gives false even
// when `value` is true.
bool StorageMgr::GetBool(const std::string& key, bool value) { return GetInt(key, value ? 1 : 0) == 1; }

foundation::DateTime StorageMgr::GetDateTime(const std::string& key, foundation::DateTime value) {
  // Empty text covers an absent key, a stored empty string and a value that GetString has already
  // logged, so none of them is reported here. Text that is present but is no date is logged by
  // ValueOr.
  const std::string text = GetString(key);
  return text.empty() ? value : ValueOr(key, foundation::TryParseDateTime(text), value);
}

Json StorageMgr::GetObject(const std::string& key, const std::string& json) {
  // With exceptions turned off, malformed text comes back as a discarded value, which must be
  // tested before use. For an absent key the text parsed here is already the fallback.
  Json object = Json::parse(GetString(key, json), nullptr, false);
  if (!object.is_discarded()) return object;
  ReportUnreadable(key);
  object = Json::parse(json, nullptr, false);
  return object.is_discarded() ? Json() : object;
}

void StorageMgr::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
void StorageMgr::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
void StorageMgr::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
void StorageMgr::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
void StorageMgr::SetObject(const std::string& key, const Json& object) { SetString(key, JsonText(object)); }
void StorageMgr::DelKey(const std::string& key) { Store().DeleteKey(key); }
bool StorageMgr::IsHave(const std::string& key) { return Store().HasKey(key); }

engine::KeyValueStore::Transaction StorageMgr::Together() { return engine::KeyValueStore::Transaction(Store()); }

void StorageMgr::ReportUnreadable(const std::string& key) {
  engine::Log::Error("player data: the value of " + Where(key) + " cannot be read and is ignored");
}

void StorageMgr::ReportUnreadableGrants(const std::string& key, const std::vector<std::string>& entries,
                                        bool unknown) {
  const std::string where = Where(key);
  // An empty entry stands for the whole value, so the message then names the value alone, even if
  // other entries are listed beside it.
  if (std::ranges::find(entries, std::string()) != entries.end())
    return engine::Log::Error("player data: the value of " + where + " cannot be read; " +
                              (unknown ? "nothing it may hold is granted again" : "it counts as claimed"));
  std::string named;
  // Entries 3 and 7 are joined as "'3', '7'". The wording expects at least one entry.
  for (const std::string& entry : entries) named += (named.empty() ? "'" : ", '") + entry + "'";
  const bool one = entries.size() == 1;
  engine::Log::Error("player data: the " + std::string(one ? "entry " : "entries ") + named + " of " + where +
                     " cannot be read; the others are kept and " +
                     (unknown ? "nothing " + std::string(one ? "it" : "they") + " may hold is granted again"
                              : std::string(one ? "it counts" : "each of them counts") + " as claimed"));
}

void StorageMgr::ReportUnreadablePeriod(const std::string& key) {
  engine::Log::Error("player data: the period of " + Where(key) +
                     " cannot be read; the claims and counts stored with it are kept until the current one is known");
}

void StorageMgr::ReportPeriodTaken(const std::string& key, std::optional<int64_t> current) {
  // The number logged here is the replacement period, not the unreadable text. Without one, the
  // message says that the old period is over.
  engine::Log::Error("player data: " + Where(key) +
                     (current ? " takes the current period, " + std::to_string(*current) +
                                    ", in place of the unreadable one; what was claimed in it stays claimed"
                              : " held a period that is over; the next one starts afresh"));
}

}  // namespace data
