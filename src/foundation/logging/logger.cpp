/*
 * Carries a message that passed the level check in LogOut to the appenders: it is formatted once,
 * given a stack trace if needed, and handed to each appender in turn.
 */
#include "foundation/logging/logger.h"

#include "foundation/logging/appender_list.h"

namespace foundation {

Logger::Logger(std::string name, std::shared_ptr<const ILogIdentifier> identifier, Formatter formatter,
               std::shared_ptr<const AppenderList> appenders, std::string userScriptRootPath)
    : name_(std::move(name)),
      identifier_(std::move(identifier)),
      formatter_(std::move(formatter)),
      appenders_(std::move(appenders)),
      userScriptRootPath_(std::move(userScriptRootPath)) {}

void Logger::Write(LogLevel level, std::string_view format, std::span<const FormatArg> args) const {
  // The loop below runs over this snapshot, and an empty one saves the formatting and the stack
  // trace.
  const auto appenders = appenders_->Snapshot();
  if (appenders.empty()) return;
  const std::string message = formatter_(name_, identifier_.get(), format, args);
  const LogStackTraceMode mode = StackTraceMode();
  // Exception, Error and Assert get a trace even when the mode is None.
  const bool traced = level < LogLevel::Warning || mode != LogStackTraceMode::None;
  const std::string stackTrace = traced ? CaptureStackTrace(mode, userScriptRootPath_) : std::string();
  for (const auto& appender : appenders) appender->Append(level, message, stackTrace);
}

}  // namespace foundation
