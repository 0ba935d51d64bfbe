// The events of a level.
#include <algorithm>
#include <string>

#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/booster_info.h"
#include "data/records/track.h"
#include "data/records/user.h"
#include "engine/log.h"
#include "engine/services.h"
#include "platform/analytics/log_event.h"
#include "play/flow/game_manager.h"
#include "play/ports/activities_port.h"
#include "puzzle/model/game.h"
#include "screens/home/background_controller.h"

namespace platform {
namespace {

using data::DB;
using data::PropID;

// 1, 2 or 3 for the first three tenths, else 999.
int Bucket(float share) {
  // Each upper bound is inclusive: 0.1f gives 1, 0.25f gives 3 and 0.31f gives 999. A negative
  // share gives 1, and NaN fails all three comparisons and gives 999.
  if (share <= 0.1f) return 1;
  if (share <= 0.2f) return 2;
  if (share <= 0.3f) return 3;
  return 999;
}

}  // namespace

// Returns the LogEvent itself, so that a chain can go on with this class's own helpers, such as
// Streak.
LogEvent& LogEvent::Common(bool b_max) {
  CommonAttr(b_max);
  return *this;
}

// Any fraction of a second is cut off, so 12.9 is sent as 12. A 0 can mean that the time is up or
// that no game is running.
LogEvent& LogEvent::Time() {
  const puzzle::Game* game = RunningGame();
  AddValue("TimeRemain", game ? static_cast<int>(game->Timer()) : 0);
  return *this;
}

LogEvent& LogEvent::Streak() {
  AddValue("WinStreak", DB::Track().ConsecutiveVictory());
  return *this;
}

// The name of the home background's picture; empty while none is chosen.
LogEvent& LogEvent::Skin() {
  const engine::SpritePtr& background = screens::BackgroundController::Instance().BackGroundSprite();
  AddValue("MainSceneSkinName", background ? background->Name() : std::string());
  return *this;
}

LogEvent& LogEvent::Used() {
  AddValue("ItemHint", DB::Bag().GetUseNum(PropID::Hint));
  AddValue("ItemFrozen", DB::Bag().GetUseNum(PropID::Freeze));
  return *this;
}

// Reads the manager only if one exists; without it the event still carries the property, as 0.
LogEvent& LogEvent::Models() {
  const play::GameManager* manager = play::GameManager::InstanceOrNull();
  AddValue("ModelNum", manager ? manager->CurrentModelNumber() : 0);
  return *this;
}

LogEvent& LogEvent::Residual() {
  const puzzle::Game* game = RunningGame();
  AddValue("ModelResidual", game ? game->TotalProductCount() : 0);
  return *this;
}

// The gold-block activity's counts of the running level: the blocks it holds, and those not yet collected.
LogEvent& LogEvent::Gold(bool remain) {
  play::ActivitiesPort& activities = engine::Service<play::ActivitiesPort>();
  const int total = activities.GoldBlockTotalCount();
  AddValue("GoldBlockNum", total);
  // Clamped so that the number never goes below zero: 5 blocks with 7 collected gives 0. Quit,
  // fail and revive ask for this property; generate and the victories send the total alone.
  if (remain) AddValue("GoldBlockRemain", std::max(total - activities.GoldBlockCollectCount(), 0));
  return *this;
}

void LogEvent::Level_Start(bool isRepeat) {
  // Emptied before LevelGameType() runs below, so that the value held from an earlier level is
  // gone by then.
  levelGameType_.clear();
  const std::string levelType = isRepeat ? "Continue" : "New";
  Track("Level_Start");
  LevelSceneId();
  Common(false).OriginalLevelId();
  Add("LevelType", levelType);
  LevelGameType();
  Streak().ResourceVersion();
  Skin().Add("VictoryBoosterStage", DB::BoosterInfo().CurrentIndex());
  DifficultyLevelAndId();
  NowMoneyAndPropCount();
  GetUserLabelInfo();
  Send(false);

  // Firebase gets an event of the same name, built afresh after the first is sent and with far
  // fewer properties.
  Track("Level_Start");
  Common(false).Add("LevelType", levelType);
  SendFireBase();
  // Starts the timers for the three ways a level can end. The names must match those passed to
  // Track in the methods below, or the duration is not tied to the event. Level_Victory_Middle is
  // not timed.
  for (const char* name : {"Level_Quit", "Level_Victory", "Level_Fail"}) TimeEvent(name);
}

// The model count is given by the caller here, whereas the victory and fail events read it from
// the game manager through Models().
void LogEvent::Level_generate(int modelNum, bool isRepeat) {
  Track("Level_generate");
  OriginalLevelId();
  Common(false).Streak().Skin().Gold(false);
  Add("VictoryBoosterStage", DB::BoosterInfo().CurrentIndex());
  Add("ModelNum", modelNum).Add("LevelType", isRepeat ? "Continue" : "New");
  LevelStage();
  LevelGameType();
  LevelSceneId();
  DifficultyLevelAndId();
  Send(false);
}

// Call it while the game is still running: the remaining time and products are read from it, and
// both become 0 once it is gone.
void LogEvent::Level_Quit() {
  Track("Level_Quit");
  Common(false).OriginalLevelId();
  Residual().BoosterInfo();
  LevelSceneId();
  Time().LevelGameType();
  LevelStage();
  DifficultyLevelAndId();
  Gold(true).Skin().Streak().ResourceVersion();
  Send(false);
}

void LogEvent::Level_Victory(bool isAll) {
  Track("Level_Victory");
  Common(isAll).OriginalLevelId();
  Time().LevelGameType();
  LevelStage();
  Add("VictoryType", isAll ? "All" : "Middle");
  Used().Models().Gold(false).Skin().Streak().BoosterInfo();
  DifficultyLevelAndId();
  LevelSceneId();
  ResourceVersion();
  Send(false);
  // A user property, not part of the victory event, so it needs its own Track after Send. A middle
  // victory leaves MaxLevel as it was.
  if (isAll) Track("").Add("MaxLevel", DB::User().MaxPassedLevel()).UserSet();
}

// Built like Level_Victory, but without the booster details and without touching MaxLevel.
void LogEvent::Level_Victory_Middle(bool isAll) {
  Track("Level_Victory_Middle");
  Common(isAll).OriginalLevelId();
  Time().LevelGameType();
  LevelStage();
  Add("VictoryType", isAll ? "All" : "Middle");
  Used().Models().Gold(false).Skin().Streak().DifficultyLevelAndId();
  LevelSceneId();
  ResourceVersion();
  Send(false);
}

void LogEvent::Level_Fail(bool isTimeOut, bool trackTimeReaming, float timeReamingPercent) {
  data::User& user = DB::User();
  // Raised before the event is built, so FailNum includes this failure: a stored 2 is sent as 3.
  // Calling this twice for one failure would count it twice.
  user.SetLevelFailCount(user.LevelFailCount() + 1);
  Track("Level_Fail");
  Common(false).OriginalLevelId();
  Add("Type", isTimeOut ? "Time" : "Full");
  Time().LevelGameType();
  LevelStage();
  AddGameType();
  LevelSceneId();
  Add("FailNum", user.LevelFailCount());
  Models().Residual().Used().Gold(true).Skin().DifficultyDetails();
  Streak().BoosterInfo();
  DifficultyLevelAndId();
  ResourceVersion();
  if (trackTimeReaming) {
    engine::Log::Error(" timeReamingPercent :" + std::to_string(timeReamingPercent));
    const puzzle::Game* game = RunningGame();
    // Both shares are sent as buckets, not as raw numbers: 0.15 of the time left becomes 2.
    // Without a running game the progress counts as 1, which lands in 999.
    Add("FUUUTime", Bucket(timeReamingPercent));
    Add("FUUUBlock", Bucket(game ? game->GetGameRemainingProgress() : 1));
  }
  Send(false);
}

void LogEvent::Level_Revive(const std::string& type, int count) {
  Track("Level_Revive");
  Common(false).Add("Type", type);
  LevelSceneId();
  LevelGameType();
  LevelStage();
  Add("ReviveNum", count);
  Residual().DifficultyLevelAndId();
  Gold(true).Skin().DifficultyDetails();
  BoosterInfo();
  OriginalLevelId();
  ResourceVersion();
  Send(false);
  // Raised after Send, the reverse of the order in Level_Fail, so whatever reads the total while
  // the event is being built still sees the number before this revive.
  data::User& user = DB::User();
  user.SetTotalReviveCount(user.TotalReviveCount() + 1);
}

void LogEvent::Good_Eliminate(bool isHint) {
  Track("Good_Eliminate").Add("Eliminate_Type", isHint ? "hint" : "Normal");
  LevelSceneId();
  DifficultyLevelAndId();
  OriginalLevelId();
  ResourceVersion();
  Common(false);
  Send(false);
}

void LogEvent::Level_GamePause() {
  Track("Game_Pause");
  Common(false).Send(false);
}

void LogEvent::Level_GamePauseClose(const std::string& how) {
  Track("Game_Pause_Close").Add("Type", how);
  Common(false).Send(false);
}

void LogEvent::Level_ItemUnlock(const std::string& unlockType, const std::string& itemIds) {
  Track("LevelItem_Unlock").Add("Type", unlockType).Add("ItemID", itemIds);
  Common(true).Send(false);
}

// The value goes out as Remaining_energy, so pass the energy that is left, not the amount taken.
void LogEvent::Deduct_Energy(int value) {
  Track("Deduct_Energy").Add("Remaining_energy", value);
  ResourceVersion();
  Common(false).Send(false);
}

void LogEvent::ModelBox_Reward(const std::string& rewardType, int boxModel, const std::string& item) {
  Track("ModelBox_Reward").Add("RewardType", rewardType).Add("BoxModel", boxModel).Add("TaskItem", item);
  ResourceVersion();
  Common(true).Send(false);
}

}  // namespace platform
