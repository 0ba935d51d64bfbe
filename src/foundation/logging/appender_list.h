#pragma once
// The registered appenders, shared by every logger and safe to read from any thread.
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/logging/log_appender.h"

namespace foundation {

class AppenderList {
 public:
  // Both throw std::invalid_argument for a null appender; Add also for one already in the list.
  void Add(std::shared_ptr<ILogAppender> appender);
  void Remove(const std::shared_ptr<ILogAppender>& appender);
  std::vector<std::shared_ptr<ILogAppender>> Snapshot() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<ILogAppender>> appenders_;
};

}  // namespace foundation
