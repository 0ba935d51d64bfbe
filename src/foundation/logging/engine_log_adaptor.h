#pragma once
// Copies the engine's log messages of every thread into a logger for as long as it exists.
#include <exception>
#include <memory>

#include "engine/log.h"
#include "foundation/logging/logger.h"

namespace foundation {

class EngineLogAdaptor {
 public:
  explicit EngineLogAdaptor(std::shared_ptr<Logger> logger);
  ~EngineLogAdaptor();
  EngineLogAdaptor(const EngineLogAdaptor&) = delete;
  EngineLogAdaptor& operator=(const EngineLogAdaptor&) = delete;

  // For code that hands its messages over directly.
  template <class... Args>
  void LogFormat(engine::LogType type, std::string_view format, const Args&... args) const {
    logger_->LogOut(LevelOf(type), format, args...);
  }
  void LogException(const std::exception& exception) const { logger_->Exception(exception.what()); }

 private:
  static LogLevel LevelOf(engine::LogType type);

  std::shared_ptr<Logger> logger_;
  int listenerId_;
};

}  // namespace foundation
