#pragma once
// A headless engine with the shipped puzzle data loaded, over a player that is thrown away with it.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace levelbot {

class ModelSession {
 public:
  ModelSession();
  ~ModelSession();

  // What was logged while the configuration loaded.
  const std::vector<std::string>& LoadErrors() const { return loadErrors_; }

 private:
  std::filesystem::path dataDir_;
  bool consoleWasEnabled_;
  std::unique_ptr<engine::Engine> engine_;
  std::vector<std::string> loadErrors_;
};

}  // namespace levelbot
