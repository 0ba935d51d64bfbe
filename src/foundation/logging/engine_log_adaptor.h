#pragma once
// Copies the engine's log messages of every thread into a logger for as long as it exists.
#include <memory>

#include "foundation/logging/logger.h"

namespace foundation {

class EngineLogAdaptor {
 public:
  explicit EngineLogAdaptor(std::shared_ptr<Logger> logger);
  ~EngineLogAdaptor();
  EngineLogAdaptor(const EngineLogAdaptor&) = delete;
  EngineLogAdaptor& operator=(const EngineLogAdaptor&) = delete;

 private:
  int listenerId_;
};

}  // namespace foundation
