/*
 * Listens to the engine's log from construction to destruction and keeps the messages for a test
 * to query. The listener and the readers share one mutex, and readers get copies, so entries may
 * arrive while a test looks through them.
 */
#pragma once
// Records the engine's log while it exists.
#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"

namespace testing_support {

class LogCapture {
 public:
  LogCapture()
      : id_(engine::Log::AddListener([this](engine::LogType type, const std::string& message, const std::string&) {
          const std::lock_guard lock(mutex_);
          lines_.push_back(message);
          // Whatever is neither Info nor Warning counts as an error, and stands in both lists.
          if (type != engine::LogType::Info && type != engine::LogType::Warning) errors_.push_back(message);
        })) {}
  ~LogCapture() { engine::Log::RemoveListener(id_); }

  std::vector<std::string> Lines() const {
    const std::lock_guard lock(mutex_);
    return lines_;
  }
  std::vector<std::string> Errors() const {
    const std::lock_guard lock(mutex_);
    return errors_;
  }
  // The number of entries that hold the text.
  int Count(std::string_view text) const {
    // An entry that holds the text twice counts once; an empty text matches each entry.
    const auto holds = [text](const std::string& line) { return line.find(text) != line.npos; };
    return static_cast<int>(std::ranges::count_if(Lines(), holds));
  }
  bool Contains(std::string_view text) const { return Count(text) > 0; }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_, errors_;
  // Declared last, so the mutex and lists exist before the listener is registered.
  int id_;
};

}  // namespace testing_support
