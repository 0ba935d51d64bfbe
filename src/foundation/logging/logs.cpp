/*
 * Ties the game's named loggers to the log file's lifetime. The accessors fetch the loggers from a
 * service, while Init and Destroy also keep LogManager's registry in step with it.
 */
#include "foundation/logging/logs.h"

#include "engine/services.h"
#include "foundation/logging/engine_log_adaptation.h"
#include "foundation/logging/log_manager.h"

namespace foundation {
namespace {

std::shared_ptr<Logger> Registered(const std::string& name) {
  // Looked up first because CreateLogger reports a taken key as an error, and a logger may have
  // been used before Init.
  if (auto logger = LogManager::GetLogger(name)) return logger;
  return LogManager::CreateLogger(name, LogLevel::Info, LogStackTraceMode::None);
}

// Made on first use, so that logging before Init or after Destroy is harmless.
struct NamedLoggers {
  std::shared_ptr<Logger> net = Registered("Net");
  std::shared_ptr<Logger> game = Registered("Game");
};

}  // namespace

void Logs::Init() {
  EngineLogAdaptation::Initialize();
  // After a Destroy the service still holds loggers that have left the registry; this replaces
  // them with registered ones.
  engine::Service<NamedLoggers>() = NamedLoggers();
}

void Logs::Destroy() {
  EngineLogAdaptation::Destroy();
  LogManager::RemoveLogger(Net());
  LogManager::RemoveLogger(Game());
}

Logger& Logs::Common() { return LogManager::Common(); }
Logger& Logs::Game() { return *engine::Service<NamedLoggers>().game; }
Logger& Logs::Net() { return *engine::Service<NamedLoggers>().net; }

}  // namespace foundation
