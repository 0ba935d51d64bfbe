#pragma once
// Writes redacted log entries to a file, whole and flushed, from any thread.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "foundation/logging/log_appender.h"

namespace foundation {

class FileLogAppender final : public ILogAppender {
 public:
  // Never replaces a file: a name that is taken gets the suffix "_2", "_3", ... Throws filesystem_error on failure.
  FileLogAppender(const std::filesystem::path& folder, const std::filesystem::path& fileName);

  void Append(LogLevel level, const std::string& message, const std::string& stackTrace) override;
  // Later entries are dropped.
  void Close();
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::string Header() const;

  std::thread::id mainThread_ = std::this_thread::get_id();
  std::filesystem::path path_;
  std::mutex mutex_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, std::fclose};
};

}  // namespace foundation
