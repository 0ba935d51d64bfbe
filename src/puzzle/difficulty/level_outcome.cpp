/*
 * Routes the end of a level to the hard or the ordinary difficulty manager according to isHard.
 * Two calls ignore that flag and go to DynamicDifficultyManager in both cases: the stage judgement
 * on a first win and the notice of a manual restart.
 */
#include "puzzle/difficulty/level_outcome.h"

#include "data/db.h"
#include "data/records/user.h"
#include "puzzle/difficulty/dynamic_difficulty_manager.h"
#include "puzzle/difficulty/hard_difficulty_manager.h"

namespace puzzle {

void RecordFirstWin(int level, float secondsLeft, bool isHard, const std::function<void()>& raised) {
  data::User& user = data::DB::User();
  DynamicDifficultyManager::Instance().UpOrDownDifficultyStage(user.MaxPassedLevel());
  user.SetMaxPassedLevel(level);
  if (raised) raised();
  if (isHard)
    HardDifficultyManager::Instance().SetLevelPass();
  else
    DynamicDifficultyManager::Instance().OnPassLevel(secondsLeft);
}

void RecordLoss(bool isHard, bool isTimeOut, float residual) {
  // A lost hard level counts nothing here; its manager is told of the restart or revive that
  // follows.
  if (!isHard) DynamicDifficultyManager::Instance().OnLevelFailed(isTimeOut, residual);
}

void RecordRestart(bool isHard, bool manual) {
  if (isHard)
    HardDifficultyManager::Instance().SetLevelRestart();
  else
    DynamicDifficultyManager::Instance().AddFailCount(1);
  if (manual) DynamicDifficultyManager::Instance().OnReplayGameOrBackHome();
}

}  // namespace puzzle
