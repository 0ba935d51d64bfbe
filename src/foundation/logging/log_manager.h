#pragma once
// The registry of named loggers and of the appenders they write to. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "foundation/logging/logger.h"

namespace foundation {

class LogManager {
 public:
  static Logger& Common();

  // A key that is taken is reported through Common and gives the logger that has it.
  static std::shared_ptr<Logger> CreateLogger(const std::string& name, LogLevel level, LogStackTraceMode stackTraceMode,
                                              std::shared_ptr<const ILogIdentifier> identifier = nullptr,
                                              Logger::Formatter formatter = nullptr);
  static std::shared_ptr<Logger> GetLogger(const std::string& name, const ILogIdentifier* identifier = nullptr);
  // A removed logger keeps working for whoever holds it.
  static void RemoveLogger(const Logger& logger);
  static void RemoveLogger(const std::string& name, const ILogIdentifier* identifier = nullptr);

  // Both throw std::invalid_argument for a null appender; registering also for one already registered.
  static void RegisterAppender(std::shared_ptr<ILogAppender> appender);
  static void UnregisterAppender(const std::shared_ptr<ILogAppender>& appender);
  static std::vector<std::shared_ptr<ILogAppender>> Appenders();

  // "[identifier:module] text".
  static std::string DefaultFormatter(const std::string& module, const ILogIdentifier* identifier,
                                      std::string_view format, std::span<const FormatArg> args);
};

}  // namespace foundation
