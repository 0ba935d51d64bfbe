// Going on with a lost level.
#include "data/db.h"
#include "data/records/user.h"
#include "play/flow/game_manager.h"
#include "play/flow/revive_controller.h"
#include "play/ports/level_analytics_port.h"
#include "puzzle/difficulty/dynamic_difficulty_manager.h"
#include "puzzle/difficulty/hard_difficulty_manager.h"

namespace play {

// Gold and ad revives are counted apart in the game's statistics, and only a gold one on a hard
// level is reported to the hard difficulty.
void GameManager::ReviveByGold(const Revive&, bool isTimeOut) {
  ++game_->Statistics().ReviveCount;
  CommonRevive(isTimeOut);
  if (IsHard()) puzzle::HardDifficultyManager::Instance().SetGoldRevive();
}

void GameManager::ReviveByAd(const Revive&, bool isTimeOut) {
  ++game_->Statistics().ReviveByAdCount;
  CommonRevive(isTimeOut);
}

// Only a loss for space deals the board again; after a time-out the goods stay where they are. The
// number reported includes this revive, so a user with 4 before sends 5.
void GameManager::CommonRevive(bool isTimeOut) {
  data::User& user = data::DB::User();
  user.SetReviveTimes(user.ReviveTimes() + 1);
  engine::Service<LevelAnalyticsPort>().FB_Adjust_Revive(user.ReviveTimes());
  if (!isTimeOut) StartRoutine(ResetBoard());
  ResetPropUseCounter();
  ResetPropCD();
  if (!IsHard()) puzzle::DynamicDifficultyManager::Instance().AddFailCount(1);
}

// The flag covers the whole deal, waits included. If the level ends midway, EndingGame stops this
// routine and clears the flag itself.
engine::Routine GameManager::ResetBoard() {
  resettingBoard_ = true;
  co_await ReviveController::Instance().Revive(&game_->Level(), game_->TotalProductCount());
  resettingBoard_ = false;
}

}  // namespace play
