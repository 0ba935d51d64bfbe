#pragma once
// Writes redacted log entries to a file, whole and flushed, from any thread.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "foundation/logging/log_appender.h"

namespace foundation {

class FileLogAppender final : public ILogAppender {
 public:
  static constexpr std::uintmax_t kMaxBytes = 5 << 20;

  // Never replaces a file: a name that is taken gets the suffix "_2", "_3", ... Throws filesystem_error on failure.
  // Once the file holds about maxBytes, one last entry says so and later ones are dropped.
  FileLogAppender(const std::filesystem::path& folder, const std::filesystem::path& fileName,
                  std::uintmax_t maxBytes = kMaxBytes);

  // A warning or error that was written before is only counted: its count is written when it reaches
  // 10, 100, 1000, ... and when the file closes.
  void Append(LogLevel level, const std::string& message, const std::string& stackTrace) override;
  // Later entries are dropped.
  void Close();
  const std::filesystem::path& Path() const { return path_; }

 private:
  struct Repeats {
    long long count = 0;
    long long written = 0;  // the count last written
  };
  static constexpr std::size_t kMaxCounted = 1000, kMaxCountedLength = 4096;  // entries of the count, and their size
  static constexpr std::size_t kNoteBytes = 200;  // kept free for the note that the file is full

  std::string Header() const;
  void Write(LogLevel level, const std::string& text, const std::string& stackTrace);
  void WriteCount(LogLevel level, const std::string& text, Repeats& repeats, const char* when);

  std::thread::id mainThread_ = std::this_thread::get_id();
  std::filesystem::path path_;
  std::uintmax_t maxBytes_;
  std::uintmax_t size_ = 0;
  bool full_ = false;
  std::mutex mutex_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, std::fclose};
  std::map<std::pair<LogLevel, std::string>, Repeats> repeats_;
};

}  // namespace foundation
