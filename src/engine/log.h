#pragma once
// The engine's own log: any thread may write; listeners see every entry.
#include <functional>
#include <string>

namespace engine {

enum class LogType { Error, Assert, Warning, Info, Exception };

class Log {
 public:
  using Listener = std::function<void(LogType, const std::string& message, const std::string& stack)>;

  static void Write(LogType type, const std::string& message);
  static void Info(const std::string& m) { Write(LogType::Info, m); }
  static void Warning(const std::string& m) { Write(LogType::Warning, m); }
  static void Error(const std::string& m) { Write(LogType::Error, m); }

  // Returns an id for RemoveListener. Listeners run on the writing thread, under no lock.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);
  // The copy of every entry on standard error.
  static void SetConsoleEnabled(bool enabled);
  static bool ConsoleEnabled();
};

}  // namespace engine
