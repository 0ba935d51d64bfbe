/*
 * Prints an entry to standard error, if the console copy is on, and then hands it to the
 * registered listeners. One registry, built on first use, holds the shared state: its mutex guards
 * the listener list and the id counter, while the console switch is atomic and read without the
 * lock.
 */
#include "engine/log.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Registry {
  std::mutex mutex;
  int nextId = 1;
  std::vector<std::pair<int, std::shared_ptr<Log::Listener>>> listeners;
  std::atomic<bool> console{true};
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

const char* Label(LogType t) {
  switch (t) {
    case LogType::Error:
      return "error";
    case LogType::Assert:
      return "assert";
    case LogType::Warning:
      return "warning";
    case LogType::Info:
      return "info";
    case LogType::Exception:
      return "exception";
  }
  return "?";
}

}  // namespace

void Log::Write(LogType type, const std::string& message) {
  auto& r = TheRegistry();
  // The pointers are copied under the lock and called after its release, so a listener may itself
  // write, add or remove listeners without a deadlock. One removed meanwhile can still receive
  // this entry.
  std::vector<std::shared_ptr<Listener>> snapshot;
  {
    std::lock_guard lock(r.mutex);
    for (auto& [id, l] : r.listeners) snapshot.push_back(l);
  }
  if (r.console) std::fprintf(stderr, "[%s] %s\n", Label(type), message.c_str());
  for (auto& l : snapshot) (*l)(type, message, std::string());
}

int Log::AddListener(Listener listener) {
  auto& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  int id = r.nextId++;
  r.listeners.emplace_back(id, std::make_shared<Listener>(std::move(listener)));
  return id;
}

void Log::RemoveListener(int id) {
  auto& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  std::erase_if(r.listeners, [id](auto& p) { return p.first == id; });
}

void Log::SetConsoleEnabled(bool enabled) { TheRegistry().console = enabled; }
bool Log::ConsoleEnabled() { return TheRegistry().console; }

}  // namespace engine
