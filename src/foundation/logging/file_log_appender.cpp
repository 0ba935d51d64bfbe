#include "foundation/logging/file_log_appender.h"

#include <cerrno>

#include "engine/engine.h"
#include "foundation/logging/redaction.h"
#include "foundation/text/format.h"

namespace foundation {

FileLogAppender::FileLogAppender(const std::filesystem::path& folder, const std::filesystem::path& fileName) {
  std::filesystem::create_directories(folder);
  path_ = folder / fileName;
  for (int next = 2;; ++next) {
    file_.reset(std::fopen(path_.c_str(), "wxe"));
    if (file_) return;
    if (errno != EEXIST)
      throw std::filesystem::filesystem_error("cannot create the log file", path_, {errno, std::generic_category()});
    path_ = folder / Format("{0}_{1}{2}", fileName.stem().string(), next, fileName.extension().string());
  }
}

void FileLogAppender::Append(LogLevel level, const std::string& message, const std::string& stackTrace) {
  const std::string text = Redact(message);
  const std::lock_guard lock(mutex_);
  if (!file_) return;
  const std::string entry = Format("({0}) [{1}]{2}\n{3}\n", Header(), level, text, stackTrace);
  std::fwrite(entry.data(), 1, entry.size(), file_.get());
  std::fflush(file_.get());
}

void FileLogAppender::Close() {
  const std::lock_guard lock(mutex_);
  file_.reset();
}

std::string FileLogAppender::Header() const {
  const std::string clock = DateTime::Now().ToString("HH:mm:ss.fff");
  if (std::this_thread::get_id() != mainThread_) return clock;
  const engine::FrameTime& time = engine::Engine::Current().Time();
  return Format("{0}|{1}|{2:f3}", clock, time.frameCount, time.time);
}

}  // namespace foundation
