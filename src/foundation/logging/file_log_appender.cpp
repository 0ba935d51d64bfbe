/*
 * Creates a log file of its own and adds entries until it is closed or full. Append redacts the
 * message, then under the mutex either writes it or counts it as a repeat. The private writers
 * take no lock, so Append and Close hold the mutex around them.
 */
#include "foundation/logging/file_log_appender.h"

#include <cerrno>

#include "engine/engine.h"
#include "foundation/logging/redaction.h"
#include "foundation/text/format.h"

namespace foundation {
namespace {

bool IsPowerOfTen(long long n) {
  while (n >= 10 && n % 10 == 0) n /= 10;
  return n == 1;
}

}  // namespace

FileLogAppender::FileLogAppender(const std::filesystem::path& folder, const std::filesystem::path& fileName,
                                 std::uintmax_t maxBytes)
    : maxBytes_(maxBytes) {
  std::filesystem::create_directories(folder);
  path_ = folder / fileName;
  for (int next = 2;; ++next) {
    // The x flag makes opening fail with EEXIST when the name is taken, so checking and creating
    // are a single step.
    file_.reset(std::fopen(path_.c_str(), "wxe"));
    if (file_) return;
    if (errno != EEXIST)
      throw std::filesystem::filesystem_error("cannot create the log file", path_, {errno, std::generic_category()});
    // Built from fileName and not from path_, so suffixes do not pile up: run.log, run_2.log,
    // run_3.log.
    path_ = folder / Format("{0}_{1}{2}", fileName.stem().string(), next, fileName.extension().string());
  }
}

void FileLogAppender::Append(LogLevel level, const std::string& message, const std::string& stackTrace) {
  const std::string text = Redact(message);
  const std::lock_guard lock(mutex_);
  if (!file_) return;
  // Levels after Warning are written each time. So are long texts, which bounds the map at 1000
  // keys of up to 4096 bytes of text.
  if (level > LogLevel::Warning || text.size() > kMaxCountedLength) return Write(level, text, stackTrace);
  const auto known = repeats_.find({level, text});
  if (known == repeats_.end()) {
    if (repeats_.size() < kMaxCounted) repeats_[{level, text}].count = 1;
    return Write(level, text, stackTrace);
  }
  Repeats& repeats = known->second;
  if (IsPowerOfTen(++repeats.count)) WriteCount(level, text, repeats, "so far");
}

void FileLogAppender::Close() {
  const std::lock_guard lock(mutex_);
  if (!file_) return;
  // A text seen 57 times had its count last written at 10, so 57 is written now; one seen once, or
  // exactly 10 times, needs no further line.
  for (auto& [key, repeats] : repeats_)
    if (repeats.count > std::max(repeats.written, 1LL)) WriteCount(key.first, key.second, repeats, "in all");
  file_.reset();
}

void FileLogAppender::WriteCount(LogLevel level, const std::string& text, Repeats& repeats, const char* when) {
  repeats.written = repeats.count;
  std::string_view shown = text;
  while (shown.ends_with('\n')) shown.remove_suffix(1);
  Write(level, Format("{0} ({1} times {2})", shown, repeats.count, when), "");
}

void FileLogAppender::Write(LogLevel level, const std::string& text, const std::string& stackTrace) {
  if (full_) return;
  std::string entry = Format("({0}) [{1}]{2}\n{3}\n", Header(), level, text, stackTrace);
  // The bytes held back leave room for the note. One entry that does not fit ends the log, even if
  // shorter ones still would.
  if (size_ + entry.size() + kNoteBytes > maxBytes_) {
    full_ = true;
    entry = Format("({0}) [{1}] The log file is full at {2} bytes; later entries are dropped.\n\n", Header(),
                   LogLevel::Warning, size_);
  }
  std::fwrite(entry.data(), 1, entry.size(), file_.get());
  std::fflush(file_.get());
  size_ += entry.size();
}

std::string FileLogAppender::Header() const {
  const std::string clock = DateTime::Now().ToString("HH:mm:ss.fff");
  // Frame data is read only on the thread that constructed the appender; other threads get the
  // clock alone.
  if (std::this_thread::get_id() != mainThread_) return clock;
  const engine::FrameTime& time = engine::Engine::Current().Time();
  return Format("{0}|{1}|{2:f3}", clock, time.frameCount, time.time);
}

}  // namespace foundation
