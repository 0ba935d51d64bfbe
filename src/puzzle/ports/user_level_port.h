#pragma once
// The player level, which grows with every merge.
#include <functional>

namespace puzzle {

class UserLevelPort {
 public:
  virtual ~UserLevelPort() = default;

  virtual void AddScore() {}
  virtual bool CheckLevelUp() { return false; }
  // A level-up's reward flow is running.
  virtual bool IsLevelUpStage() { return false; }
  // Shows the reward, then calls `action` when there is one.
  virtual void LevelUp(std::function<void()> action) {
    if (action) action();
  }
};

}  // namespace puzzle
