/*
 * Builds an analytics event step by step in one pending name and property map, then hands it to a
 * service. Track(name) opens the event, AddValue and the group methods fill it, and a send such as
 * Send or SendFireBase closes it. The named event methods wrap that sequence for one screen or
 * action, so their callers pass just the values that the saved records can't supply. The pending
 * event belongs to the instance and not to a chain, so a second Track before the send would work
 * on the same two fields.
 */
#pragma once
// LogEvent: the one place where analytics events are built and routed to the analytics service, Firebase,
// AppsFlyer, Adjust and Facebook. Every layer reaches it as data::AnalyticsPort.
#include <string>
#include <unordered_map>
#include <vector>

#include "data/ports/analytics_port.h"

namespace puzzle {
// A forward declaration is enough because this header only names Game behind a pointer, in
// RunningGame. A source file that reads the model, as log_event_groups.cpp does, includes
// puzzle/model/game.h itself.
class Game;
}

namespace platform {

// The using-declarations are needed because a Track or UserSet declared in this class hides the
// base overloads of the same name. With them, calls through a LogEvent see the same overloads as
// calls through the port.
class LogEvent final : public data::AnalyticsPort {
 public:
  // The instance that Install() provides.
  static LogEvent& I();

  using AnalyticsPort::Add;
  using AnalyticsPort::Track;
  using AnalyticsPort::UserSet;

  // Returns a reference to the live builder state, not a snapshot: building another event changes
  // what the caller sees. Copy it to keep it. The same holds for PendingProperties.
  const std::string& PendingName() const { return name_; }
  const Properties& PendingProperties() const { return map_; }

  // One call.
  void Track(const std::string& name, const Properties& properties, bool sendFireBase) override;
  void UserSet(const Properties& properties) override;

  // The builder.
  AnalyticsPort& Track(const std::string& name) override;
  // Returns the port so that calls can be chained. The property groups go through here too, so a
  // group and a single value end up in the same pending event.
  AnalyticsPort& AddValue(const std::string& key, Value value) override;
  // The ad and screen events pass false. Where Firebase needs an ad impression as well, a second
  // event is built for it and closed with SendFireBase, because the two property sets differ.
  void Send(bool sendFireBase) override;
  void SendFireBase() override;
  void SendAF() override;
  void UserSet() override;
  void UserSetOnce() override;
  // Closes a user-level increment, not an event: Ads_Return adds "AdsNum" with the value 1 and
  // ends with this call instead of Send.
  void UserAdd() override;
  void TimeEvent(const std::string& name) override;
  // The order stays set until another call replaces it, and ids are formed for as long as it is
  // not empty. Passing an empty string ends the order's report.
  void SetReportedOrder(const std::string& order) override { reportedOrder_ = order; }
  void SetSuperProperties(const Properties& properties) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

  // Groups (log_event_groups.cpp).
  AnalyticsPort& CommonAttr(bool b_max) override;
  AnalyticsPort& IsNew() override;
  // CurrentLevel, MaxLevel and CommonAttr all write the key "Level_ID", so an event should use one
  // of them.
  AnalyticsPort& CurrentLevel() override;
  AnalyticsPort& MaxLevel() override;
  AnalyticsPort& NowMoneyAndPropCount() override;
  AnalyticsPort& GetUserLabelInfo() override;
  AnalyticsPort& LogOpenUI(int layer) override;
  AnalyticsPort& CurrentUI() override;
  AnalyticsPort& ResourceVersion() override;
  AnalyticsPort& OriginalLevelId() override;
  AnalyticsPort& LevelSceneId() override;
  AnalyticsPort& LevelStage() override;
  AnalyticsPort& LevelGameType() override;
  AnalyticsPort& AddGameType() override;
  AnalyticsPort& BoosterInfo() override;
  AnalyticsPort& DifficultyLevelAndId() override;
  AnalyticsPort& DifficultyDetails() override;
  AnalyticsPort& AddGiftStall() override;

  // Routing (log_event_routing.cpp, revenue_thresholds.cpp).
  void AF_Level(int level) override;
  void AF_AdRewardAd(int count) override;
  // Ads_Interstitial calls this with the stored running count of interstitials, not with an
  // increment.
  void AF_InterstitialAds(int count) override;
  void AF_FirstDayPay(int storeId) override;
  void DoTrack(const std::string& name) override;
  void FB_Adjust_Level(int level) override;
  void FB_Adjust_AdReward(int count) override;
  void FB_Adjust_AdInsertion(int count) override;
  void FB_Adjust_Hint(int total) override;
  void FB_Adjust_Revive(int count) override;
  void FB_Adjust_NoAds() override;
  void LogEventFirst() override;
  void AdjustTrack(const std::string& name) override;
  void AdjustTrack(const std::string& name, const std::string& revenue, const std::string& currency) override;
  void Adjust_Purchase(const std::string& price, const std::string& currency) override;
  void FacebookTrack(const std::string& name) override;
  void FacebookTrack(const std::string& name, double valueToSum, const Properties& properties) override;
  void FB_Purchase(const std::string& productId) override;
  void InitTrackEventData() override;
  void FaceBook_AdEarningsReport(float value) override;
  void Facebook_PurchaseAndAdEarningsReport(float value) override;
  std::string GetRegion() override;
  void Init() override;
  void setTeamStatus(TeamStatus status) override;
  // The suffix of a revenue threshold's event name: 0.1 gives "01", 0.45 "045", 1.1 "11".
  static std::string GetStringInfo(float amount);

  // Level events (log_event_level.cpp).
  void Level_Start(bool isRepeat) override;
  void Level_generate(int modelNum, bool isRepeat) override;
  void Level_Quit() override;
  void Level_Victory(bool isAll) override;
  void Level_Victory_Middle(bool isAll) override;
  void Level_Fail(bool isTimeOut, bool trackTimeReaming, float timeReamingPercent) override;
  void Level_Revive(const std::string& type, int count) override;
  void Good_Eliminate(bool isHint) override;
  void Level_GamePause() override;
  void Level_GamePauseClose(const std::string& how) override;
  void Level_ItemUnlock(const std::string& unlockType, const std::string& itemIds) override;
  void Deduct_Energy(int value) override;
  void ModelBox_Reward(const std::string& rewardType, int boxModel, const std::string& item) override;

  // Screens, activities and teams (log_event_features.cpp, log_event_teams.cpp).
  void Ads_NoAdsOpen(const std::string& place) override;
  void Gift_Show(const std::string& productId) override;
  void Gift_Click(const std::string& productId) override;
  void Gift_Buy(const std::string& productId) override;
  void HomeFrameOpen(const std::string& name, bool isInitiative) override;
  void ButtonClick(const std::string& eventType, const std::string& position) override;
  // activityTime is a time in seconds. PassProperties turns it into a UTC date before it is sent,
  // so pass the raw time and not formatted text.
  void Trovix_Pass_Open(int64_t activityTime) override;
  void Trovix_Pass_Reward(int64_t activityTime, int ClaimNum, bool isFree) override;
  void Trovix_Pass_Click(int64_t activityTime, const std::string& buyType) override;
  void Trovix_Pass_Buy(int64_t activityTime, const std::string& buyType) override;
  void Activity_Victories_Victory(int victoryNum, int victoryMaxNum) override;
  void Activity_Victories_Fail(int victoryNum, int victoryMaxNum) override;
  void Star_League_Open() override;
  void Star_League_Activate() override;
  // ranklevel is sent as "StarRank". The league's own level goes out as "RankLevel" and is worked
  // out from the saved record.
  void Star_League_Reward(int ranklevel) override;
  void Endless_Treasure_Open() override;
  void Endless_Treasure_Reward(bool isFree) override;
  void Endless_Treasure_Commodity_Click() override;
  void Endless_Treasure_Commodity_Buy() override;
  void LevelTurntable_Show(int boxLevel) override;
  void LevelTurntable_Reward(int boxLevel, bool isAd, const std::vector<int>& reward) override;
  void Activity_Keep_Victories_Open() override;
  void Activity_Keep_Victories_Activation() override;
  void Activity_Keep_Victories_Result(int victoriesNum, bool isHaveReward, const std::string& rewardItem,
                                      int ranking) override;
  void Activity_Keep_Victories_Victory(int victoriesNum, int victoryMaxNum, int coinUseNum) override;
  void Activity_Keep_Victories_Reset(int victoriesNum, int victoryMaxNum, const std::string& failType,
                                     int coinUseNum) override;
  void Facebook_Share_Click(const std::string& position) override;
  void Facebook_Share_Jump(const std::string& position) override;
  void Facebook_Share_Reward(const std::string& position) override;
  void TeamCreate(const std::string& teamId) override;
  void TeamJoin(const std::string& teamId) override;
  void TeamLeave(const std::string& teamId) override;
  void ApplyAddTeam(const std::string& teamId, const std::string& type) override;
  void TeamLifeRequest(const std::string& teamId) override;
  void TeamLifeHelp(const std::string& teamId, int HelpNum) override;
  // Raises a counter in the tracking record as well as sending, so a second call for the same
  // receipt would count it twice.
  void TeamLifeReceive(const std::string& teamId) override;

  // LogEventLogin's screens.
  void LogInClick(const std::string& openWay) override;
  void LogInChoose(const std::string& openWay, const std::string& logInType) override;
  void LogInFinish(const std::string& logInType) override;
  void LogInOut(const std::string& logInType) override;

  // The tables InitTrackEventData built.
  const std::unordered_map<std::string, std::string>& AdjustEventCodes() const { return adjustEventCodes_; }
  const std::vector<std::string>& FacebookEventNames() const { return facebookEventNames_; }

 private:
  // The running level's model, or null.
  static const puzzle::Game* RunningGame();
  // The Adjust token of the name, or null (logged).
  const std::string* AdjustCode(const std::string& name) const;
  // Whether the Facebook table has the name (a miss is logged).
  bool FacebookAllows(const std::string& name) const;
  // Adds "Level_ID", "IsNew" and so on in the catalogue's short forms.
  LogEvent& Common(bool b_max);
  // These helpers return LogEvent& and not the port, so private helpers can follow one another in
  // a chain. Once a public group such as ResourceVersion has returned the port, they are out of
  // reach, which is why event methods start a new statement with Common or Used.
  LogEvent& Time();
  LogEvent& Streak();
  LogEvent& Skin();
  LogEvent& Used();
  LogEvent& Models();
  LogEvent& Residual();
  LogEvent& Gold(bool remain);
  // Adds the pass's date and issue to the event already begun, so Track has to come first.
  LogEvent& PassProperties(int64_t activityTime);
  void ThresholdWalk(const std::vector<float>& thresholds, const std::string& prefix, float total);
  // The id of the event `what` ("service/name") while an order's report is out: the services drop a repeat of it.
  // Empty otherwise.
  std::string EventIdOf(const std::string& what) const {
    // The id depends on the order and the event alone, so reporting the same pair again gives the
    // same text. Order "A7" with "firebase/buy" gives "A7/firebase/buy".
    return reportedOrder_.empty() ? std::string() : reportedOrder_ + "/" + what;
  }
  // The pending properties, with kEventId while an order's report is out.
  Properties Stamped(const std::string& what) const;
  void FacebookEvent(const std::string& name);
  void Milestone(const char* afFormat, const char* ggFormat, int value, const std::vector<int>& milestones);

  // The pending event is name_ together with map_. They are shared by all builder calls, which is
  // what lets an event be built over several statements.
  std::string name_;
  Properties map_;
  // Not empty while an order's report is out; EventIdOf tests exactly this.
  std::string reportedOrder_;
  // Filled by LevelGameType when it is empty and reused after that, so a value left from one level
  // also answers for the next until it is cleared.
  std::string levelGameType_;
  // Event name to Adjust token. InitTrackEventData builds it, so lookups made before that find
  // nothing.
  std::unordered_map<std::string, std::string> adjustEventCodes_;
  std::vector<std::string> facebookEventNames_;
};

}  // namespace platform
