#pragma once
// Log levels, and the interface of everything that writes log entries somewhere.
#include <string>

namespace foundation {

// A lower number is more severe.
enum class LogLevel { None, Exception, Error, Assert, Warning, Info, Debug, Trace, Max };
const char* ToString(LogLevel level);

class ILogAppender {
 public:
  virtual ~ILogAppender() = default;
  // May be called from any thread.
  virtual void Append(LogLevel level, const std::string& message, const std::string& stackTrace) = 0;
};

}  // namespace foundation
