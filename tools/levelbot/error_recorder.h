#pragma once
// Collects the errors written to the engine's log while it exists.
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"

namespace levelbot {

class ErrorRecorder {
 public:
  ErrorRecorder()
      : listener_(engine::Log::AddListener([this](engine::LogType type, const std::string& text, const std::string&) {
          if (type != engine::LogType::Info && type != engine::LogType::Warning) errors_.push_back(text);
        })) {}
  ErrorRecorder(const ErrorRecorder&) = delete;
  ErrorRecorder& operator=(const ErrorRecorder&) = delete;
  ~ErrorRecorder() { engine::Log::RemoveListener(listener_); }

  // Those since the last call.
  std::vector<std::string> Take() { return std::exchange(errors_, {}); }

 private:
  std::vector<std::string> errors_;
  int listener_;
};

}  // namespace levelbot
