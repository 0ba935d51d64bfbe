/*
 * Turns score into player levels and pays for them. InitData sorts the table into fixed rows and a
 * pool and has to run first, as the feature counts as closed until the constants are loaded.
 * AddScore only stores and announces; the caller asks CheckLevelUp and then calls LevelUp, which
 * pays, picks the next row and sends the message that the level bar answers.
 */
#include "economy/userlevel/user_level_reward_manager.h"

#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/prop_id.h"
#include "data/records/bag.h"
#include "data/records/user_level.h"
#include "data/store/storage_mgr.h"
#include "engine/log.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/helpers/m_math.h"
#include "foundation/text/format.h"
#include "foundation/time/time_manager.h"

namespace economy {
namespace {

using data::DB;
using foundation::DispatcherMgr;

}  // namespace

void UserLevelRewardManager::InitData() {
  fixedUserLevelInfo_.clear();
  randomUserLevelInfo_.clear();
  currentLevelData_ = nullptr;
  loggedNoRow_ = false;
  userLevelConst_ = data::ConfigManager::GetConfig<UserLevelConst>();
  if (!IsOpen()) return;
  if (const auto* table = data::ConfigManager::GetConfig<UserLevelDataConfig>()) {
    // The containers keep pointers to the table's rows, so the rows must stay in place until the
    // next InitData. Of two rows with the same fixed level, the later one wins.
    for (const UserLevelData& row : table->Rows()) {
      if (row.UserLevelId == -1)
        randomUserLevelInfo_.push_back(&row);
      else
        fixedUserLevelInfo_[row.UserLevelId] = &row;
    }
  }
  // The stored id is a UserLevelId: only a fixed row can be found again; a pool row is drawn anew.
  const int stored = DB::UserLevel().NextLevelId();
  const auto fixed = fixedUserLevelInfo_.find(stored);
  if (stored != -1 && fixed != fixedUserLevelInfo_.end()) {
    currentLevelData_ = fixed->second;
    return;
  }
  if (stored != -1 && fixed == fixedUserLevelInfo_.end())
    engine::Log::Error(foundation::Format("UserLevel.NextLevelId {0} is no UserLevelId of UserLevelData: drawn anew",
                                          stored));
  UpdateNextLevelInfo();
}

bool UserLevelRewardManager::IsOpen() const { return userLevelConst_ && userLevelConst_->UserLevelFunctionStage > 0; }

void UserLevelRewardManager::AddScore() {
  if (IsOpen()) AddScore(userLevelConst_->AddScore);
}

void UserLevelRewardManager::AddScore(int score) {
  if (!IsOpen()) return;
  addScore_ = score;
  DB::UserLevel().SetUserScore(DB::UserLevel().UserScore() + score);
  DispatcherMgr::Emit(kScoreMessage);
}

bool UserLevelRewardManager::CheckLevelUp() {
  if (!IsOpen()) return false;
  // Tries again to choose a row when none was found before; with no row there is no level-up.
  if (!currentLevelData_) UpdateNextLevelInfo();
  return currentLevelData_ && DB::UserLevel().UserScore() >= currentLevelData_->NeedScore;
}

// Does not compare the score itself: the caller checks CheckLevelUp first. Without a row nothing
// is paid, but the action still runs so that the caller's chain goes on.
void UserLevelRewardManager::LevelUp(std::function<void()> action) {
  if (!currentLevelData_) {
    if (action) action();
    return;
  }
  // Copied now, because choosing the next row below replaces the current one while the dialog
  // still needs this reward.
  rewardInfo_ = currentLevelData_->Rewards;
  {
    // The level-up and its reward in one commit: a kill before the dialog shows it keeps both or neither.
    const auto together = data::StorageMgr::Together();
    DB::UserLevel().SetUserLevel(DB::UserLevel().UserLevel() + 1);
    // Score beyond the need is not carried over: 130 against a need of 100 starts the next level
    // at 0.
    DB::UserLevel().SetUserScore(0);
    // Cleared first, so a reward that is not gold leaves 0 and the dialog's counter starts at the
    // bag's gold.
    paidGold_ = 0;
    if (!rewardInfo_.empty() && rewardInfo_.begin()->second > 0) {
      const auto [id, count] = *rewardInfo_.begin();
      DB::Bag().Modify(static_cast<data::PropID>(id), count, kRewardPlace, false);
      if (static_cast<data::PropID>(id) == data::PropID::Money) paidGold_ = count;
    }
    // Must follow the raised level, as it looks one level ahead: going from 4 to 5 picks the row
    // for 6.
    UpdateNextLevelInfo();
  }
  // Sent after the commit's scope has ended, so listeners read the new level, score and bag.
  DispatcherMgr::Emit(kLevelUpMessage, std::move(action));
}

// A fixed row for the next level goes before the pool. A pool row stores -1 as its id, which makes
// InitData draw again after a restart.
void UserLevelRewardManager::UpdateNextLevelInfo() {
  const auto fixed = fixedUserLevelInfo_.find(DB::UserLevel().UserLevel() + 1);
  if (fixed != fixedUserLevelInfo_.end()) {
    currentLevelData_ = fixed->second;
  } else if (!randomUserLevelInfo_.empty()) {
    currentLevelData_ = randomUserLevelInfo_[foundation::MMath::Random(static_cast<int>(randomUserLevelInfo_.size()))];
  } else {
    currentLevelData_ = nullptr;
    // CheckLevelUp may come back here after each merge, so the error is logged once until InitData
    // resets the flag.
    if (!loggedNoRow_)
      engine::Log::Error(foundation::Format("UserLevelData has no row for player level {0} and no pool row",
                                            DB::UserLevel().UserLevel() + 1));
    loggedNoRow_ = true;
    return;
  }
  DB::UserLevel().SetNextLevelId(currentLevelData_->UserLevelId);
}

void UserLevelRewardManager::UpdateStage() {
  isLevelUpStage_ = true;
  auto& time = foundation::TimeManager::Instance();
  // An alert left from an earlier call would end the stage too soon: with 10 seconds and a second
  // call at 6, the stage lasts until 16, not 10.
  time.CancelAlert(timeLeft_);
  const float seconds = userLevelConst_ ? static_cast<float>(userLevelConst_->LevelUpCD) : 0.f;
  timeLeft_ = time.SetupAlert(seconds, [this] { isLevelUpStage_ = false; });
}

}  // namespace economy
