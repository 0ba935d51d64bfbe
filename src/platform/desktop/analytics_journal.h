#pragma once
// "analytics.jsonl" in the player's data folder: one JSON line per call that reached a stand-in.
#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/native/native_value.h"

namespace platform::desktop {

class AnalyticsJournal {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  // Past this size the file moves to "analytics.jsonl.1", replacing the one there.
  static constexpr std::size_t kMaxBytes = 8 * 1024 * 1024;

  AnalyticsJournal();
  ~AnalyticsJournal();
  AnalyticsJournal(const AnalyticsJournal&) = delete;
  AnalyticsJournal& operator=(const AnalyticsJournal&) = delete;

  // Writes {"time", "service", "method", "name", "properties"}; properties may be null.
  void Append(const std::string& service, const std::string& method, const std::string& name,
              const engine::native::Json& properties);
  const std::filesystem::path& Path() const { return path_; }

 private:
  bool Open();
  void Close();

  std::filesystem::path path_;
  int fd_ = -1;
  std::size_t size_ = 0;
  bool failureLogged_ = false;
};

}  // namespace platform::desktop
