/*
 * Appends one JSON line per recorded call to a file and drops calls whose event id was seen
 * before. Append checks the id, builds the line, opens the file on demand, rotates it by size and
 * then writes. The ids are read from both files at the first call that carries one and kept in
 * memory from then on, so a repeat is also caught after a restart while its line is still in one
 * of the files.
 */
#include "platform/desktop/analytics_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <utility>

#include "engine/engine.h"
#include "engine/log.h"
#include "platform/bridges/analytics_sdks.h"

namespace platform::desktop {
namespace {

// The event id that the properties carry; null for none.
const std::string* EventId(const engine::native::Json& properties) {
  if (!properties.is_object()) return nullptr;
  const auto id = properties.find(kEventId);
  // get_ptr gives null when the id is not a string, so a numeric id counts as none.
  return id != properties.end() ? id->get_ptr<const std::string*>() : nullptr;
}

std::string UtcTimeText(int64_t millis) {
  const std::tm utc = engine::DeviceClock::ToUtc(millis / 1000);
  char text[80];
  // For example, 1500 ms gives second 1 and the remainder 500, so the text ends in
  // "00:00:01.500Z".
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis % 1000));
  return text;
}

}  // namespace

AnalyticsJournal::AnalyticsJournal() : path_(engine::Engine::Current().GetFolders().persistentData / kFileName) {}

AnalyticsJournal::~AnalyticsJournal() { Close(); }

bool AnalyticsJournal::Open() {
  if (fd_ >= 0) return true;
  fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  struct stat status {};
  if (fd_ < 0 || ::fstat(fd_, &status) != 0) {
    Close();
    if (!std::exchange(failureLogged_, true)) engine::Log::Error("cannot write " + path_.string());
    return false;
  }
  // Counting starts from what earlier runs left in the file, so the size limit holds across
  // restarts.
  size_ = static_cast<std::size_t>(status.st_size);
  return true;
}

void AnalyticsJournal::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool AnalyticsJournal::IsNew(const std::string& uuid) {
  if (!uuids_) {
    uuids_.emplace();
    const std::string quoted = engine::native::Json(kEventId).dump();
    for (const std::filesystem::path& file : {OlderPath(), path_}) {
      std::ifstream in(file);
      for (std::string text; std::getline(in, text);) {
        // A cheap text search that spares parsing lines without the id's key; the parse below
        // still decides whether the key really sits in the properties.
        if (text.find(quoted) == std::string::npos) continue;
        const auto line = engine::native::Json::parse(text, nullptr, false);
        if (!line.is_object() || !line.contains("properties")) continue;
        if (const std::string* id = EventId(line["properties"])) uuids_->insert(*id);
      }
    }
  }
  return uuids_->insert(uuid).second;
}

bool AnalyticsJournal::Append(const std::string& service, const std::string& method, const std::string& name,
                              const engine::native::Json& properties) {
  if (const std::string* id = EventId(properties); id && !IsNew(*id)) return false;
  engine::native::Json line = {{"time", UtcTimeText(engine::Engine::Current().Clock().UtcMillis())},
                               {"service", service},
                               {"method", method},
                               {"name", name},
                               {"properties", properties}};
  const std::string text = line.dump(-1, ' ', false, engine::native::Json::error_handler_t::replace) + "\n";
  // True tells the caller that the call was no repeat, not that it reached the disk.
  if (!Open()) return true;
  // With 8388600 bytes in the file, an 8-byte line still fits the limit of 8388608 and a 9-byte
  // line moves the file first. An empty file takes a line of any length.
  if (size_ > 0 && size_ + text.size() > kMaxBytes) {
    // The descriptor would follow the renamed file, and Open returns early while one is held, so
    // it has to be closed first. If the rename fails, Open goes on appending to the same file.
    Close();
    std::error_code ignored;
    std::filesystem::rename(path_, OlderPath(), ignored);
    if (!Open()) return true;
  }
  if (::write(fd_, text.data(), text.size()) == static_cast<ssize_t>(text.size())) {
    size_ += text.size();
  } else if (!std::exchange(failureLogged_, true)) {
    engine::Log::Error("cannot write " + path_.string());
  }
  return true;
}

}  // namespace platform::desktop
