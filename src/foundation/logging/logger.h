#pragma once
// A named logger. Once obtained (on the main thread) it may be written to from any thread.
#include <atomic>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "foundation/logging/log_appender.h"
#include "foundation/logging/stack_trace.h"
#include "foundation/text/format.h"

namespace foundation {

class AppenderList;

// The optional second part of a logger's key.
class ILogIdentifier {
 public:
  virtual ~ILogIdentifier() = default;
  virtual std::string Name() const = 0;
};

class Logger {
 public:
  using Formatter = std::function<std::string(const std::string& module, const ILogIdentifier* identifier,
                                              std::string_view format, std::span<const FormatArg> args)>;

  Logger(std::string name, std::shared_ptr<const ILogIdentifier> identifier, Formatter formatter,
         std::shared_ptr<const AppenderList> appenders, std::string userScriptRootPath = {});

  const std::string& Name() const { return name_; }
  const ILogIdentifier* Identifier() const { return identifier_.get(); }
  // The least severe level that is written.
  LogLevel Level() const { return level_; }
  void SetLevel(LogLevel level) { level_ = level; }
  LogStackTraceMode StackTraceMode() const { return stackTraceMode_; }
  void SetStackTraceMode(LogStackTraceMode mode) { stackTraceMode_ = mode; }

  // A composite format and its arguments; a text without arguments is written as it stands.
  template <class... Args>
  void Exception(std::string_view format, const Args&... args) const {
    LogOut(LogLevel::Exception, format, args...);
  }
  template <class... Args>
  void Error(std::string_view format, const Args&... args) const {
    LogOut(LogLevel::Error, format, args...);
  }
  template <class... Args>
  void Warning(std::string_view format, const Args&... args) const {
    LogOut(LogLevel::Warning, format, args...);
  }
  template <class... Args>
  void Info(std::string_view format, const Args&... args) const {
    LogOut(LogLevel::Info, format, args...);
  }
  template <class... Args>
  void LogOut(LogLevel level, std::string_view format, const Args&... args) const {
    if (Level() < level) return;
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    Write(level, format, list);
  }

 private:
  void Write(LogLevel level, std::string_view format, std::span<const FormatArg> args) const;

  std::string name_;
  std::shared_ptr<const ILogIdentifier> identifier_;
  Formatter formatter_;
  std::shared_ptr<const AppenderList> appenders_;
  std::string userScriptRootPath_;
  std::atomic<LogLevel> level_ = LogLevel::Info;
  std::atomic<LogStackTraceMode> stackTraceMode_ = LogStackTraceMode::None;
};

}  // namespace foundation
