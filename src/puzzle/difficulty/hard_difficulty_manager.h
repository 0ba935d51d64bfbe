#pragma once
#include <map>

#include "foundation/events/event.h"
#include "foundation/singletons/singleton.h"

namespace puzzle {

struct DifficultyLevel;
struct LevelFixed;
struct LevelLoopStage;

// Chooses the row of a hard level, lowers it while the player struggles and carries a lasting offset
// from one hard level to the next. The counters live in DB::HardDifficulty().
class HardDifficultyManager : public foundation::Singleton<HardDifficultyManager>, public foundation::IEventSender {
 public:
  void InitData();

  // Whether the level being built is hard, and its hard level (0 when not).
  bool IsHardLevel(bool isRepeat, const LevelFixed& levelFixed, int& hardLevel);
  bool IsHardLevel(bool isRepeat, int levelId, const LevelLoopStage& levelLoopStage, int& hardLevel);
  // Null when the table has no such hard row.
  const DifficultyLevel* GetHardDifficultyLevel(int difficultLevel) const;

  void SetUseProp();
  // This and SetPurchase count only while the level to play next is hard.
  void SetGoldEnergy();
  void SetGoldRevive();
  void SetLevelRestart();
  // In US dollars.
  void SetPurchase(float price);
  void SetLevelPass();

  bool IsHard() const { return isHardLevel_; }
  int CurrentLevel() const { return currentLevel_; }
  int PassFixLevel() const;
  // The down offsets of the current hard level, each 0 or negative, and their sum.
  int UsePropFixLevel() const;
  int GoldEnergyFixLevel() const;
  int GoldReviveFixLevel() const;
  int LevelRestartFixLevel() const;
  int PurchaseFixLevel() const;
  int RepeatFixLevel() const;

 private:
  struct DownStep;

  bool ChooseLevel(bool isHard, bool isRepeat, int hardLevelValue, int& hardLevel);
  void CountTowards(const DownStep& step);
  void LowerCurrentLevel(int count);
  void OnCurrentLevelChange();
  void PassLevelReset();

  std::map<int, const DifficultyLevel*> hardDifficultyLevels_;
  int currentLevel_ = 0;
  bool isRepeat_ = false;
  bool isUseProp_ = false;
  bool isHardLevel_ = false;
};

}  // namespace puzzle
