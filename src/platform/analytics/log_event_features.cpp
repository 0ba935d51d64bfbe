// The events of screens, offers, live activities, teams and the sign-in screens.
#include <cstdio>
#include <ctime>

#include "data/db.h"
#include "data/records/account.h"
#include "data/records/bag.h"
#include "data/records/battle_pass.h"
#include "data/records/endless_treasure_data.h"
#include "data/records/star_activity.h"
#include "data/records/track.h"
#include "engine/time.h"
#include "platform/analytics/log_event.h"
#include "shell/ui/layer_manager.h"

namespace platform {
namespace {

using data::DB;
using data::PropID;

// Formats in UTC, so the device's time zone can't shift the date. tm_year counts from 1900 and
// tm_mon from 0: the fields 100, 0 and 5 give "2000-01-05".
std::string UtcDate(int64_t seconds) {
  const std::tm utc = engine::DeviceClock::ToUtc(seconds);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
  return text;
}

// The issue number is sent as text, so the property keeps a string type. TreasureIssue does the
// same.
std::string LeagueIssue() { return std::to_string(DB::StarActivity().CurrentIssues()); }
std::string TreasureIssue() { return std::to_string(DB::EndlessTreasureData().CurrentIssues()); }

}  // namespace

void LogEvent::Ads_NoAdsOpen(const std::string& place) {
  Track("NoAds_Open").Add("Type", place);
  // Goes on with the event begun by Track in the line above. A new statement is needed because Add
  // returns the port, on which the private Common can't be called.
  Common(true).ResourceVersion();
  Send(false);
}

// Gift_Show, Gift_Click and Gift_Buy send the same properties, so the three steps of an offer can
// be compared. Keep them in step when adding one. The stall is read at the time of the call, so
// report before moving on to the next stall.
void LogEvent::Gift_Show(const std::string& productId) {
  Track("Gift_Show").Add("Commodity_ID", productId);
  Common(true).AddGiftStall();
  Send(false);
}

void LogEvent::Gift_Click(const std::string& productId) {
  Track("Gift_Click").Add("Commodity_ID", productId);
  Common(true).AddGiftStall();
  Send(false);
}

void LogEvent::Gift_Buy(const std::string& productId) {
  Track("Gift_Buy").Add("Commodity_ID", productId);
  Common(true).AddGiftStall();
  Send(false);
}

void LogEvent::HomeFrameOpen(const std::string& name, bool isInitiative) {
  const shell::LayerManager* layers = shell::LayerManager::InstanceOrNull();
  // "Result" is the fallback, used when neither layer is visible or no layer manager exists. Main
  // is tested first, so "Home" wins if both layers are visible.
  const char* openWay = "Result";
  if (layers && layers->IsLayerVisible(shell::LayerEnum::Main))
    openWay = "Home";
  else if (layers && layers->IsLayerVisible(shell::LayerEnum::GamePlay))
    openWay = "Level";
  Track("Home_Frame_Open")
      .Add("Name", name)
      .Add("OpenWay", openWay)
      .Add("OpenType", isInitiative ? "Initiative" : "Click");
  Common(true).Send(false);
}

// The caller's eventType becomes the event name itself, and position goes out as "Type". The
// balances are those held at the moment of the call.
void LogEvent::ButtonClick(const std::string& eventType, const std::string& position) {
  Track(eventType).Add("Type", position);
  Common(false).NowMoneyAndPropCount();
  Send(false);
}

// Starts no event and sends nothing. It returns LogEvent& so that a caller can chain either a
// public group or a private helper after it.
LogEvent& LogEvent::PassProperties(int64_t activityTime) {
  AddValue("ActivityTime", UtcDate(activityTime));
  AddValue("ActivityIssue", DB::BattlePass().ShortIssue());
  return *this;
}

void LogEvent::Trovix_Pass_Open(int64_t activityTime) {
  Track("Trovix_Pass_Open");
  PassProperties(activityTime).ResourceVersion();
  Common(false).Send(false);
}

// The grade is read from the saved pass, while the claim number comes from the caller. "GradeNum"
// therefore shows the level unlocked at the time of the call, not the level being claimed.
void LogEvent::Trovix_Pass_Reward(int64_t activityTime, int ClaimNum, bool isFree) {
  Track("Trovix_Pass_Reward").Add("GradeNum", DB::BattlePass().UnlockLevel()).Add("ClaimNum", ClaimNum);
  Add("ActivityType", isFree ? "Free" : "Buy");
  PassProperties(activityTime).ResourceVersion();
  Common(false).Send(false);
}

void LogEvent::Trovix_Pass_Click(int64_t activityTime, const std::string& buyType) {
  Track("Trovix_Pass_Click").Add("GradeNum", DB::BattlePass().UnlockLevel()).Add("Type", buyType);
  PassProperties(activityTime).ResourceVersion();
  Common(false).Send(false);
}

// Carries the same properties as Trovix_Pass_Click, so a purchase can be matched to its click by
// "Type" and "GradeNum".
void LogEvent::Trovix_Pass_Buy(int64_t activityTime, const std::string& buyType) {
  Track("Trovix_Pass_Buy").Add("GradeNum", DB::BattlePass().UnlockLevel());
  PassProperties(activityTime).ResourceVersion();
  Add("Type", buyType);
  Common(false).Send(false);
}

void LogEvent::Activity_Victories_Victory(int victoryNum, int victoryMaxNum) {
  Track("Activity_Victories_Victory").Add("VictoryNum", victoryNum).Add("VictoryMaxNum", victoryMaxNum);
  ResourceVersion();
  Common(false).Send(false);
}

void LogEvent::Activity_Victories_Fail(int victoryNum, int victoryMaxNum) {
  Track("Activity_Victories_Fail").Add("VictoryNum", victoryNum).Add("VictoryMaxNum", victoryMaxNum);
  ResourceVersion();
  Common(false).Send(false);
}

void LogEvent::Star_League_Open() {
  // "ActivityTime" holds the league's issue number here, whereas the pass events put a date under
  // the same key.
  Track("Star_League_Open").Add("ActivityTime", LeagueIssue());
  ResourceVersion();
  Common(false).Send(false);
}

void LogEvent::Star_League_Activate() {
  const auto& league = DB::StarActivity();
  Track("Star_League_Activate").Add("ActivityTime", LeagueIssue());
  // Flattens the two-part rank into one number with five small ranks to a big one. Big ranks count
  // from 1: big 3, small 2 gives (3 - 1) * 5 + 2 = 12.
  Add("RankLevel", (league.RankLevelBig() - 1) * 5 + league.RankLevelSmall());
  Common(false).Send(false);
}

// Rank and star count come from the record as it stands, so call this before a new issue or a
// reset changes them. Only the ranklevel argument comes from outside.
void LogEvent::Star_League_Reward(int ranklevel) {
  const auto& league = DB::StarActivity();
  Track("Star_League_Reward").Add("RankLevel", (league.RankLevelBig() - 1) * 5 + league.RankLevelSmall());
  Add("StarNum", league.StarCount()).Add("StarRank", ranklevel).Add("ActivityTime", LeagueIssue());
  ResourceVersion();
  Common(false).Send(false);
}

void LogEvent::Endless_Treasure_Open() {
  // The same issue number goes out under both keys. The other treasure events do this too, so a
  // change to one key's value belongs in all four.
  Track("Endless_Treasure_Open").Add("ActivityTime", TreasureIssue()).Add("ActivityTime_new", TreasureIssue());
  ResourceVersion();
  Common(false).Send(false);
}

// The step is read from the record and not passed in. If the caller has already moved on to the
// next step, that next step is the one reported.
void LogEvent::Endless_Treasure_Reward(bool isFree) {
  Track("Endless_Treasure_Reward").Add("TreasureLinkNum", DB::EndlessTreasureData().CurrentUnlockStep());
  Add("LinkType", isFree ? "Free" : "Buy");
  Add("ActivityTime", TreasureIssue()).Add("ActivityTime_new", TreasureIssue());
  ResourceVersion();
  Common(false).Send(false);
}

void LogEvent::Endless_Treasure_Commodity_Click() {
  Track("Endless_Treasure_Commodity_Click").Add("TreasureLinkNum", DB::EndlessTreasureData().CurrentUnlockStep());
  Add("ActivityTime", TreasureIssue()).Add("ActivityTime_new", TreasureIssue());
  ResourceVersion();
  Common(false).Send(false);
}

void LogEvent::Endless_Treasure_Commodity_Buy() {
  Track("Endless_Treasure_Commodity_Buy").Add("TreasureLinkNum", DB::EndlessTreasureData().CurrentUnlockStep());
  Add("ActivityTime", TreasureIssue()).Add("ActivityTime_new", TreasureIssue());
  ResourceVersion();
  Common(false).Send(false);
}

void LogEvent::LevelTurntable_Show(int boxLevel) {
  Track("LevelTurntable_Show").Add("BoxLevel", boxLevel);
  Common(true).ResourceVersion();
  Send(false);
}

void LogEvent::LevelTurntable_Reward(int boxLevel, bool isAd, const std::vector<int>& reward) {
  std::string items;
  // Joins the ids with "|" and puts no separator before the first. Order and duplicates are kept:
  // 3, 7, 7 gives "3|7|7". An empty list gives an empty text, and "TaskItem" is still added.
  for (const int id : reward) items += (items.empty() ? "" : "|") + std::to_string(id);
  Track("LevelTurntable_Reward").Add("BoxLevel", boxLevel).Add("RewardType", isAd ? "Ads" : "Free");
  Add("TaskItem", items);
  Common(true).ResourceVersion();
  Send(false);
}

void LogEvent::Activity_Keep_Victories_Open() {
  Track("Activity_Keep_Victories_Open");
  Common(false).ResourceVersion();
  Send(false);
}

// Shares its event name with Activity_Keep_Victories_Victory. An activation can be told from a win
// by its lack of "VictoriesNum".
void LogEvent::Activity_Keep_Victories_Activation() {
  Track("Activity_Keep_Victories_Activation");
  Common(false).ResourceVersion();
  Send(false);
}

// rewardItem is sent exactly as given, so the caller joins several items itself, unlike in
// LevelTurntable_Reward.
void LogEvent::Activity_Keep_Victories_Result(int victoriesNum, bool isHaveReward, const std::string& rewardItem,
                                              int ranking) {
  Track("Activity_Keep_Victories_Result").Add("VictoriesNum", victoriesNum).Add("IsHaveReward", isHaveReward);
  Add("TaskItem", rewardItem).Add("Ranking", ranking);
  Common(false).ResourceVersion();
  Send(false);
}

// Keeps the activation event's name, with "VictoriesNum" for the win.
void LogEvent::Activity_Keep_Victories_Victory(int victoriesNum, int victoryMaxNum, int coinUseNum) {
  Track("Activity_Keep_Victories_Activation").Add("VictoriesNum", victoriesNum).Add("VictoryMaxNum", victoryMaxNum);
  // Used returns LogEvent&, but Add then returns the port. The groups that follow are called on
  // this object again and still fill the same event.
  Used().Add("CoinUseNum", coinUseNum);
  DifficultyLevelAndId();
  Common(false).ResourceVersion();
  Send(false);
}

// Sends the properties of the win event plus "ResetType", under a name of its own.
void LogEvent::Activity_Keep_Victories_Reset(int victoriesNum, int victoryMaxNum, const std::string& failType,
                                             int coinUseNum) {
  Track("Activity_Keep_Victories_Reset").Add("VictoriesNum", victoriesNum).Add("VictoryMaxNum", victoryMaxNum);
  Add("ResetType", failType);
  DifficultyLevelAndId();
  Used().Add("CoinUseNum", coinUseNum);
  Common(false).ResourceVersion();
  Send(false);
}

// Click, jump and reward are three steps of one share. They differ in event name alone, so pass
// the same position to all three to keep them comparable.
void LogEvent::Facebook_Share_Click(const std::string& position) {
  Track("Facebook_Share_Click").Add("Type", position);
  Common(true).Send(false);
}

void LogEvent::Facebook_Share_Jump(const std::string& position) {
  Track("Facebook_Share_Jump").Add("Type", position);
  Common(true).Send(false);
}

void LogEvent::Facebook_Share_Reward(const std::string& position) {
  Track("Facebook_Share_Reward").Add("Type", position);
  Common(true).Send(false);
}

void LogEvent::TeamCreate(const std::string& teamId) {
  Track("Team_Create").Add("Team_ID", teamId);
  Common(true).Send(false);
}

void LogEvent::TeamJoin(const std::string& teamId) {
  // The user id is read from the account record at the time of the call, so the account must
  // already be loaded. TeamLeave does the same.
  Track("Team_Join").Add("Team_ID", teamId).Add("User_ID", DB::Account().Userid());
  Common(true).Send(false);
}

void LogEvent::TeamLeave(const std::string& teamId) {
  Track("Team_Leave").Add("Team_ID", teamId).Add("User_ID", DB::Account().Userid());
  Common(true).Send(false);
}

void LogEvent::ApplyAddTeam(const std::string& teamId, const std::string& type) {
  // The event is named "Team_In", not after the method. Search for that name when looking for
  // these reports.
  Track("Team_In").Add("Team_ID", teamId).Add("Type", type);
  Common(true).Send(false);
}

void LogEvent::TeamLifeRequest(const std::string& teamId) {
  // "LifeNum" is the energy now in the bag. The life events all read it at call time, so whether a
  // change is included depends on whether the caller has applied it yet.
  Track("Life_Request").Add("Team_ID", teamId).Add("LifeNum", DB::Bag().GetProp(PropID::Energy));
  Common(true).Send(false);
}

void LogEvent::TeamLifeHelp(const std::string& teamId, int HelpNum) {
  Track("Life_Help").Add("Team_ID", teamId).Add("LifeNum", DB::Bag().GetProp(PropID::Energy));
  Add("HelpNum", HelpNum);
  Common(true).Send(false);
}

void LogEvent::TeamLifeReceive(const std::string& teamId) {
  data::Track& track = DB::Track();
  // Saved before the event is built, so "ReceiveNum" includes this receipt: a stored 2 becomes 3
  // and 3 is sent. The bag isn't touched here; crediting the life is up to the caller.
  track.SetTeamLifeReceive(track.TeamLifeReceive() + 1);
  Track("Life_Receive").Add("Team_ID", teamId).Add("LifeNum", DB::Bag().GetProp(PropID::Energy));
  Add("ReceiveNum", track.TeamLifeReceive());
  Common(true).Send(false);
}

void LogEvent::LogInClick(const std::string& openWay) {
  Track("LogIn_Click");
  Common(true).Add("OpenWay", openWay);
  ResourceVersion();
  Send(false);
}

// Adds the chosen method to what LogInClick sends. The finish and sign-out events keep "LogInType"
// but have no "OpenWay".
void LogEvent::LogInChoose(const std::string& openWay, const std::string& logInType) {
  Track("LogIn_Choose");
  Common(true).Add("OpenWay", openWay);
  ResourceVersion();
  Add("LogInType", logInType);
  Send(false);
}

void LogEvent::LogInFinish(const std::string& logInType) {
  Track("LogIn_Finish");
  Common(true).ResourceVersion();
  Add("LogInType", logInType);
  Send(false);
}

void LogEvent::LogInOut(const std::string& logInType) {
  Track("LogIn_Out");
  Common(true).ResourceVersion();
  Add("LogInType", logInType);
  Send(false);
}

}  // namespace platform
