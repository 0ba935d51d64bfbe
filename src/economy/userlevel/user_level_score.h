#pragma once
// The level's merges, as the player level hears them.
#include "economy/userlevel/user_level_reward_manager.h"
#include "puzzle/ports/user_level_port.h"

namespace economy {

class UserLevelScore final : public puzzle::UserLevelPort {
 public:
  void AddScore() override { UserLevelRewardManager::Instance().AddScore(); }
  bool CheckLevelUp() override { return UserLevelRewardManager::Instance().CheckLevelUp(); }
  void LevelUp(std::function<void()> action) override { UserLevelRewardManager::Instance().LevelUp(std::move(action)); }
};

}  // namespace economy
