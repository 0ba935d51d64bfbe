#pragma once
#include <vector>

#include "data/config/cells.h"
#include "foundation/events/event.h"
#include "foundation/singletons/singleton.h"

namespace puzzle {

struct DifficultyConst;
struct DifficultyLevel;

// Tunes the goods supply of ordinary levels to the player. The player's stage (a band of table rows)
// and level (a row within it) live in DB::User().
class DynamicDifficultyManager : public foundation::Singleton<DynamicDifficultyManager>,
                                 public foundation::IEventSender {
 public:
  // The running level's row has changed; it may be null.
  struct ChangeLevelEvent : foundation::EventBase<const puzzle::DifficultyLevel*> {
    const puzzle::DifficultyLevel* DifficultyLevel() const { return Field1(); }
  };
  enum class ChangeDifficultyType { Cash, Gold };

  // Days of absence found at start-up; the next InitData turns them into an easier spell.
  void SetLoginFixDay(int fixDay) { loginFixDay_ = fixDay; }
  int LoginFixDay() const { return loginFixDay_; }
  void InitData();

  // Level building.
  bool IsDynamicDifficultyControl() const;
  void DifficultyLevelChange(int count);
  // A hard level is no sample level: it keeps no fail count, so its first win must not judge one.
  void SetHardLevel() { isSampleLevel_ = false; }
  void SetDifficultyStageData(bool isSampleLevel);
  // The row for one stage of the level being built, or null when the table has none.
  const puzzle::DifficultyLevel* InitLevelDifficulty(int difficultyLevelFix, int groupNum, bool isFirstStage);
  int GetFixedDifficultyLevel(bool isFirstStage) const;
  // Null when the table is empty.
  const puzzle::DifficultyLevel* GetFirstDifficultyLevel() const;

  // Play.
  void CheckLoginTimestamp();
  // Names the stage now being played, so that a purchase picks a row for its size.
  void SetRunningStage(int groupNum, const puzzle::DifficultyLevel* row);
  void ChangeDifficultyInLevelWithType(ChangeDifficultyType type, bool isFirstStage);
  void AddFailCount(int value);
  // On a first win, before MaxPassedLevel is raised from `lv`.
  void UpOrDownDifficultyStage(int lv);
  // On a first win, after MaxPassedLevel was raised.
  void OnPassLevel(float leftTime);
  // `residual` is the share of the stage's goods that are still in play.
  void OnLevelFailed(bool isTimeOut, float residual);
  void OnReplayGameOrBackHome();

  const puzzle::DifficultyLevel* DifficultyLevel() const { return difficultyLevel_; }
  int DifficultyLevelFix() const { return difficultyLevelFix_; }
  int DifficultyInLevelPurchase() const { return difficultyInLevelPurchase_; }
  int DifficultyLevelMin() const { return difficultyLevelMin_; }
  int DifficultyLevelMax() const { return difficultyLevelMax_; }
  bool IsSampleLevel() const { return isSampleLevel_; }
  int NeedReducedDifficultLevel() const;
  int ReduceNum() const;
  bool IsLoginFix() const;
  int DifficultyInLoginFix() const;
  int DifficultyLoginFixLevelCount() const;
  const data::IntMap& VictoryAddLevelByTime() const;
  int TimeoutFailedReduceValue() const;
  int BoxFullFailedReduceValue() const;
  int GameCloseFailedReduceValue() const;

 private:
  static const DifficultyConst& Const();

  bool IsDynamicDifficultyRecord() const;
  bool CheckLoginFixOpen(int fixDay) const;
  bool CheckInLevelPurchaseOpen() const;
  void SetUpStage();
  bool LoadStage(int stage);
  void InitLoginFix(int fixDay);
  const puzzle::DifficultyLevel* GetDifficultyLevel(bool isFirstStage);
  void DifficultyLevelInit();
  void SetDefaultDifficultyLevel();
  void SetDifficultyLevel(int value);
  void SetReducedLevel(int value);
  void AddConsecutiveFailTimes(float residual);
  void ResetDifficultyData(int stage);

  std::vector<const puzzle::DifficultyLevel*> difficultyConfigs_;  // the rows of the player's stage
  int difficultyLevelMin_ = 1;
  int difficultyLevelMax_ = 1;
  const puzzle::DifficultyLevel* difficultyLevel_ = nullptr;
  int difficultyLevelFix_ = 0;
  int difficultyInLevelPurchase_ = 0;
  int levelGroupNum_ = 0;
  int loginFixDay_ = 0;
  bool isSampleLevel_ = false;
};

}  // namespace puzzle
