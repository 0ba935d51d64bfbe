/*
 * Feeds the engine's log messages into a logger: the constructor registers a listener, and the
 * destructor removes it by the id it was given.
 */
#include "foundation/logging/engine_log_adaptor.h"

namespace foundation {

LogLevel EngineLogAdaptor::LevelOf(engine::LogType type) {
  switch (type) {
    case engine::LogType::Error:
    case engine::LogType::Assert:
      return LogLevel::Error;
    case engine::LogType::Warning:
      return LogLevel::Warning;
    case engine::LogType::Exception:
      return LogLevel::Exception;
    case engine::LogType::Info:
      break;
  }
  return LogLevel::Info;
}

EngineLogAdaptor::EngineLogAdaptor(std::shared_ptr<Logger> logger)
    : logger_(logger),
      listenerId_(engine::Log::AddListener(
          [logger = std::move(logger)](engine::LogType type, const std::string& text, const std::string& stack) {
            // Texts that open with '[', as DefaultFormatter's lines do, are passed over. The
            // lambda holds its own share of the logger and does not touch this object.
            if (!text.starts_with('[')) logger->LogOut(LevelOf(type), "{0}\n{1}", text, stack);
          })) {}

EngineLogAdaptor::~EngineLogAdaptor() { engine::Log::RemoveListener(listenerId_); }

}  // namespace foundation
