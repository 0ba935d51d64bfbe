#pragma once
// "analytics.jsonl" in the player's data folder: one JSON line per call that reached a stand-in. A call whose
// properties carry a "#uuid" that the journal holds already is dropped, as the services drop a repeated event.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "engine/native/native_value.h"

namespace platform::desktop {

class AnalyticsJournal {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  // Past this size the file moves to kOlderFileName, replacing the one there.
  static constexpr std::size_t kMaxBytes = 8 * 1024 * 1024;
  static constexpr const char* kOlderFileName = "analytics.jsonl.1";

  AnalyticsJournal();
  ~AnalyticsJournal();
  AnalyticsJournal(const AnalyticsJournal&) = delete;
  AnalyticsJournal& operator=(const AnalyticsJournal&) = delete;

  // Writes {"time", "service", "method", "name", "properties"}; properties may be null. False for a repeat, which
  // is not written.
  bool Append(const std::string& service, const std::string& method, const std::string& name,
              const engine::native::Json& properties);
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path OlderPath() const { return path_.parent_path() / kOlderFileName; }

 private:
  bool Open();
  void Close();
  // False when the id was seen before; the journal's files are read for the ids at the first call.
  bool IsNew(const std::string& uuid);

  std::filesystem::path path_;
  int fd_ = -1;
  std::size_t size_ = 0;
  bool failureLogged_ = false;
  std::optional<std::set<std::string>> uuids_;
};

}  // namespace platform::desktop
