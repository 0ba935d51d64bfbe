/*
 * Keeps one registry, reached through the engine's services, that maps a name and an identifier to
 * a logger. The loggers created here share one appender list, so an appender registered later also
 * reaches loggers that already exist. Messages pass through a logger's formatter, by default the
 * one at the end, before they get to the appenders.
 */
#include "foundation/logging/log_manager.h"

#include <map>
#include <utility>

#include "engine/services.h"
#include "foundation/logging/appender_list.h"

namespace foundation {
namespace {

// The order of the fields matters: common is built with appenders, and loggers starts out with
// common. Removing the "Common" key leaves the common field in place, so Common() keeps working.
struct Registry {
  std::shared_ptr<AppenderList> appenders = std::make_shared<AppenderList>();
  std::shared_ptr<Logger> common = std::make_shared<Logger>("Common", nullptr, LogManager::DefaultFormatter, appenders);
  std::map<std::pair<std::string, const ILogIdentifier*>, std::shared_ptr<Logger>> loggers{
      {{"Common", nullptr}, common}};
};

Registry& TheRegistry() { return engine::Service<Registry>(); }

std::string NameOf(const ILogIdentifier* identifier) { return identifier ? identifier->Name() : ""; }

}  // namespace

Logger& LogManager::Common() { return *TheRegistry().common; }

std::shared_ptr<Logger> LogManager::CreateLogger(const std::string& name, LogLevel level,
                                                 LogStackTraceMode stackTraceMode,
                                                 std::shared_ptr<const ILogIdentifier> identifier,
                                                 Logger::Formatter formatter) {
  Registry& registry = TheRegistry();
  // A new key gets an empty slot here, so a null logger means the key was free. Identifiers are
  // compared by address: two objects with the same Name() are different keys.
  auto& logger = registry.loggers[{name, identifier.get()}];
  if (logger) {
    Common().Error("Logger:\"{0}/{1}\" already existed.", name, NameOf(identifier.get()));
    // The existing logger keeps its own level, stack trace mode and formatter; the ones passed in
    // are ignored.
    return logger;
  }
  if (!formatter) formatter = DefaultFormatter;
  // The logger shares ownership of the identifier, so the address in the key stays valid for as
  // long as the entry exists.
  logger = std::make_shared<Logger>(name, std::move(identifier), std::move(formatter), registry.appenders);
  logger->SetLevel(level);
  logger->SetStackTraceMode(stackTraceMode);
  return logger;
}

std::shared_ptr<Logger> LogManager::GetLogger(const std::string& name, const ILogIdentifier* identifier) {
  const auto& loggers = TheRegistry().loggers;
  const auto it = loggers.find({name, identifier});
  return it == loggers.end() ? nullptr : it->second;
}

void LogManager::RemoveLogger(const Logger& logger) { RemoveLogger(logger.Name(), logger.Identifier()); }

void LogManager::RemoveLogger(const std::string& name, const ILogIdentifier* identifier) {
  TheRegistry().loggers.erase({name, identifier});
}

void LogManager::RegisterAppender(std::shared_ptr<ILogAppender> appender) {
  TheRegistry().appenders->Add(std::move(appender));
}

void LogManager::UnregisterAppender(const std::shared_ptr<ILogAppender>& appender) {
  TheRegistry().appenders->Remove(appender);
}

std::vector<std::shared_ptr<ILogAppender>> LogManager::Appenders() { return TheRegistry().appenders->Snapshot(); }

std::string LogManager::DefaultFormatter(const std::string& module, const ILogIdentifier* identifier,
                                         std::string_view format, std::span<const FormatArg> args) {
  // Without arguments the text is not parsed, so braces in it survive. Module "Net" without an
  // identifier, "{0} ms" and 12 give "[:Net] 12 ms".
  return Format("[{0}:{1}] {2}", NameOf(identifier), module,
                args.empty() ? std::string(format) : FormatList(format, args));
}

}  // namespace foundation
