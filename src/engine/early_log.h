#pragma once
// Holds the warnings and errors written before the run's log file opens, so that it gets them too.
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"

namespace engine {

class EarlyLog {
 public:
  struct Entry {
    LogType type;
    std::string message;
  };

  EarlyLog();
  ~EarlyLog();
  EarlyLog(const EarlyLog&) = delete;
  EarlyLog& operator=(const EarlyLog&) = delete;

  // What was held, oldest first; nothing is held afterwards.
  std::vector<Entry> Take();

 private:
  struct Held;  // shared with the listener, which another thread may still be running

  std::shared_ptr<Held> held_;
  int listenerId_;
};

}  // namespace engine
