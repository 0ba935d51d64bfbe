#pragma once
// The player level: each merge adds score; at the next row's need the level rises, the score starts again and the
// row's reward is paid, which the level-up dialog then shows. Fixed rows lead the first levels, the pool draws the
// later ones.
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "economy/userlevel/user_level_config.h"
#include "foundation/singletons/singleton.h"

namespace economy {

class UserLevelRewardManager : public foundation::Singleton<UserLevelRewardManager> {
 public:
  static constexpr const char* kScoreMessage = "AddUseLevelScore";
  static constexpr const char* kLevelUpMessage = "UseLevelUp";
  static constexpr const char* kRewardPlace = "UserLevelReward";

  void InitData();
  bool IsOpen() const;
  void AddScore();
  void AddScore(int score);
  bool CheckLevelUp();
  // Pays the row's first reward pair with the level-up and hands `action` on with "UseLevelUp"; the dialog that
  // answers it shows the reward and runs `action` when it closes.
  void LevelUp(std::function<void()> action);
  // The gold that the last level-up paid, once: the dialog counts up from the gold before it.
  int TakePaidGold() { return std::exchange(paidGold_, 0); }
  void UpdateNextLevelInfo();
  // Keeps the level-up stage set for "LevelUpCD" seconds.
  void UpdateStage();

  // Null while no row could be chosen.
  const UserLevelData* CurrentLevelData() const { return currentLevelData_; }
  bool IsLevelUpStage() const { return isLevelUpStage_; }
  const data::IntMap& RewardInfo() const { return rewardInfo_; }
  // The next row's need, 0 when there is none.
  int NeedScore() const { return currentLevelData_ ? currentLevelData_->NeedScore : 0; }

 private:
  const UserLevelConst* userLevelConst_ = nullptr;
  std::map<int, const UserLevelData*> fixedUserLevelInfo_;
  std::vector<const UserLevelData*> randomUserLevelInfo_;
  const UserLevelData* currentLevelData_ = nullptr;
  bool isLevelUpStage_ = false;
  int addScore_ = 0;
  data::IntMap rewardInfo_;
  int paidGold_ = 0;
  int timeLeft_ = 0;
  bool loggedNoRow_ = false;
};

}  // namespace economy
