#pragma once
// The face of the analytics event builder (LogEvent) for every layer; by default nothing is sent.
//
//   auto& log = engine::Service<data::AnalyticsPort>();
//   log.Track("Rate_Us_Open").Add("Type", "Home").CommonAttr(true).Send(false);
//
// An event is built and sent within one run of code: the builder holds one pending event.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/prop_id.h"
#include "foundation/events/event.h"

namespace data {

// A property that holds any JSON value.
struct AnalyticsJson {
  nlohmann::json value;
  bool operator==(const AnalyticsJson&) const = default;
};

class AnalyticsPort {
 public:
  using Value = std::variant<int, int64_t, float, double, bool, std::string, AnalyticsJson>;
  using Properties = std::vector<std::pair<std::string, Value>>;
  enum class TeamStatus { None = 0, Leader = 1, Member = 2, Player = 3 };

  virtual ~AnalyticsPort() = default;

  // One call: `sendFireBase` false keeps the event to the main analytics service.
  virtual void Track(const std::string& /*name*/, const Properties& /*properties*/, bool /*sendFireBase*/ = true) {}
  // One call: the properties as user properties (set).
  virtual void UserSet(const Properties& /*properties*/) {}

  // The builder. Track empties the pending properties; an empty name is for user properties only.
  virtual AnalyticsPort& Track(const std::string& /*name*/) { return *this; }
  // A key given again replaces its value.
  virtual AnalyticsPort& AddValue(const std::string& /*key*/, Value /*value*/) { return *this; }
  AnalyticsPort& Add(const std::string& key, const std::string& value) { return AddValue(key, value); }
  AnalyticsPort& Add(const std::string& key, const char* value) { return AddValue(key, std::string(value)); }
  AnalyticsPort& Add(const std::string& key, int value) { return AddValue(key, value); }
  AnalyticsPort& Add(const std::string& key, int64_t value) { return AddValue(key, value); }
  AnalyticsPort& Add(const std::string& key, float value) { return AddValue(key, value); }
  AnalyticsPort& Add(const std::string& key, double value) { return AddValue(key, value); }
  AnalyticsPort& Add(const std::string& key, bool value) { return AddValue(key, value); }
  // An absent value is sent as 0.
  AnalyticsPort& Add(const std::string& key, std::optional<double> value) { return AddValue(key, value.value_or(0)); }
  AnalyticsPort& Add(const std::string& key, const nlohmann::json& value) {
    return AddValue(key, AnalyticsJson{value});
  }
  // The senders leave the pending event as it is.
  virtual void Send(bool /*sendFireBase*/) {}
  virtual void SendFireBase() {}
  virtual void SendAF() {}
  virtual void UserSet() {}
  virtual void UserSetOnce() {}
  virtual void UserAdd() {}
  // Starts timing the event of that name.
  virtual void TimeEvent(const std::string& /*name*/) {}
  // While set (an order's transaction id), every event sent carries "#uuid", the order's id with the event's
  // service and name, for the services to drop a repeat: the report of an order that a kill cut short goes out
  // again at the next start. Empty ends it.
  virtual void SetReportedOrder(const std::string& /*order*/) {}
  virtual void SetSuperProperties(const Properties& /*properties*/) {}
  virtual void SetUserProperty(const std::string& /*name*/, const std::string& /*value*/) {}

  // Property groups, added to the pending event.
  virtual AnalyticsPort& CommonAttr(bool /*b_max*/) { return *this; }
  virtual AnalyticsPort& IsNew() { return *this; }
  virtual AnalyticsPort& CurrentLevel() { return *this; }
  virtual AnalyticsPort& MaxLevel() { return *this; }
  virtual AnalyticsPort& NowMoneyAndPropCount() { return *this; }
  virtual AnalyticsPort& GetUserLabelInfo() { return *this; }
  virtual AnalyticsPort& LogOpenUI(int /*layer*/) { return *this; }
  virtual AnalyticsPort& CurrentUI() { return *this; }
  virtual AnalyticsPort& ResourceVersion() { return *this; }
  virtual AnalyticsPort& OriginalLevelId() { return *this; }
  virtual AnalyticsPort& LevelSceneId() { return *this; }
  virtual AnalyticsPort& LevelStage() { return *this; }
  virtual AnalyticsPort& LevelGameType() { return *this; }
  virtual AnalyticsPort& AddGameType() { return *this; }
  virtual AnalyticsPort& BoosterInfo() { return *this; }
  virtual AnalyticsPort& DifficultyLevelAndId() { return *this; }
  virtual AnalyticsPort& DifficultyDetails() { return *this; }
  virtual AnalyticsPort& AddGiftStall() { return *this; }

  // Attribution milestones and the Adjust and Facebook tables.
  virtual void AF_Level(int /*level*/) {}
  virtual void AF_AdRewardAd(int /*count*/) {}
  virtual void AF_InterstitialAds(int /*count*/) {}
  // A purchase of the store item with that store id.
  virtual void AF_FirstDayPay(int /*storeId*/) {}
  virtual void DoTrack(const std::string& /*name*/) {}
  virtual void FB_Adjust_Level(int /*level*/) {}
  virtual void FB_Adjust_AdReward(int /*count*/) {}
  virtual void FB_Adjust_AdInsertion(int /*count*/) {}
  // A hint was spent; `total` counts the player's hint spends.
  virtual void FB_Adjust_Hint(int /*total*/) {}
  virtual void FB_Adjust_Revive(int /*count*/) {}
  virtual void FB_Adjust_NoAds() {}
  virtual void LogEventFirst() {}
  virtual void AdjustTrack(const std::string& /*name*/) {}
  virtual void AdjustTrack(const std::string& /*name*/, const std::string& /*revenue*/,
                           const std::string& /*currency*/) {}
  virtual void Adjust_Purchase(const std::string& /*price*/, const std::string& /*currency*/) {}
  virtual void FacebookTrack(const std::string& /*name*/) {}
  virtual void FacebookTrack(const std::string& /*name*/, double /*valueToSum*/, const Properties& /*properties*/) {}
  virtual void FB_Purchase(const std::string& /*productId*/) {}
  virtual void InitTrackEventData() {}
  // The revenue of an ad impression, and of a purchase for the second, in US dollars.
  virtual void FaceBook_AdEarningsReport(float /*value*/) {}
  virtual void Facebook_PurchaseAndAdEarningsReport(float /*value*/) {}
  // Upper-case country code: the platform's, else the device region's.
  virtual std::string GetRegion() { return {}; }
  // Sends the stored team status.
  virtual void Init() {}
  virtual void setTeamStatus(TeamStatus /*status*/) {}

  // Level events.
  virtual void Level_Start(bool /*isRepeat*/) {}
  virtual void Level_generate(int /*modelNum*/, bool /*isRepeat*/) {}
  virtual void Level_Quit() {}
  virtual void Level_Victory(bool /*isAll*/) {}
  // A stage was cleared; `isAll` when it was the level's last.
  virtual void Level_Victory_Middle(bool /*isAll*/) {}
  virtual void Level_Fail(bool /*isTimeOut*/, bool /*trackTimeReaming*/, float /*timeReamingPercent*/) {}
  virtual void Level_Revive(const std::string& /*type*/, int /*count*/) {}
  virtual void Good_Eliminate(bool /*isHint*/) {}
  virtual void Level_GamePause() {}
  virtual void Level_GamePauseClose(const std::string& /*how*/) {}
  virtual void Level_ItemUnlock(const std::string& /*unlockType*/, const std::string& /*itemIds*/) {}
  virtual void Deduct_Energy(int /*value*/) {}
  virtual void ModelBox_Reward(const std::string& /*rewardType*/, int /*boxModel*/, const std::string& /*item*/) {}

  // Screens, offers and the store; a store item is given by its product id.
  virtual void Ads_NoAdsOpen(const std::string& /*place*/) {}
  virtual void Gift_Show(const std::string& /*productId*/) {}
  virtual void Gift_Click(const std::string& /*productId*/) {}
  virtual void Gift_Buy(const std::string& /*productId*/) {}
  virtual void HomeFrameOpen(const std::string& /*name*/, bool /*isInitiative*/) {}
  virtual void ButtonClick(const std::string& /*eventType*/, const std::string& /*position*/) {}

  // Live activities. `activityTime` is the pass's opening date (UTC seconds).
  virtual void Trovix_Pass_Open(int64_t /*activityTime*/) {}
  virtual void Trovix_Pass_Reward(int64_t /*activityTime*/, int /*ClaimNum*/, bool /*isFree*/) {}
  virtual void Trovix_Pass_Click(int64_t /*activityTime*/, const std::string& /*buyType*/) {}
  virtual void Trovix_Pass_Buy(int64_t /*activityTime*/, const std::string& /*buyType*/) {}
  virtual void Activity_Victories_Victory(int /*victoryNum*/, int /*victoryMaxNum*/) {}
  virtual void Activity_Victories_Fail(int /*victoryNum*/, int /*victoryMaxNum*/) {}
  virtual void Star_League_Open() {}
  virtual void Star_League_Activate() {}
  virtual void Star_League_Reward(int /*ranklevel*/) {}
  virtual void Endless_Treasure_Open() {}
  virtual void Endless_Treasure_Reward(bool /*isFree*/) {}
  virtual void Endless_Treasure_Commodity_Click() {}
  virtual void Endless_Treasure_Commodity_Buy() {}
  virtual void LevelTurntable_Show(int /*boxLevel*/) {}
  virtual void LevelTurntable_Reward(int /*boxLevel*/, bool /*isAd*/, const std::vector<int>& /*reward*/) {}
  virtual void Activity_Keep_Victories_Open() {}
  virtual void Activity_Keep_Victories_Activation() {}
  virtual void Activity_Keep_Victories_Result(int /*victoriesNum*/, bool /*isHaveReward*/,
                                              const std::string& /*rewardItem*/, int /*ranking*/) {}
  // `coinUseNum`: the gold the player has used.
  virtual void Activity_Keep_Victories_Victory(int /*victoriesNum*/, int /*victoryMaxNum*/, int /*coinUseNum*/) {}
  virtual void Activity_Keep_Victories_Reset(int /*victoriesNum*/, int /*victoryMaxNum*/,
                                             const std::string& /*failType*/, int /*coinUseNum*/) {}
  virtual void Facebook_Share_Click(const std::string& /*position*/) {}
  virtual void Facebook_Share_Jump(const std::string& /*position*/) {}
  virtual void Facebook_Share_Reward(const std::string& /*position*/) {}

  // Teams.
  virtual void TeamCreate(const std::string& /*teamId*/) {}
  virtual void TeamJoin(const std::string& /*teamId*/) {}
  virtual void TeamLeave(const std::string& /*teamId*/) {}
  virtual void ApplyAddTeam(const std::string& /*teamId*/, const std::string& /*type*/) {}
  virtual void TeamLifeRequest(const std::string& /*teamId*/) {}
  virtual void TeamLifeHelp(const std::string& /*teamId*/, int /*HelpNum*/) {}
  // Adds 1 to the received count first.
  virtual void TeamLifeReceive(const std::string& /*teamId*/) {}

  // Sign-in screens (LogEventLogin).
  virtual void LogInClick(const std::string& /*openWay*/) {}
  virtual void LogInChoose(const std::string& /*openWay*/, const std::string& /*logInType*/) {}
  virtual void LogInFinish(const std::string& /*logInType*/) {}
  virtual void LogInOut(const std::string& /*logInType*/) {}
};

// Raised by the bag, before it stores a change that names its source.
struct TrackUpdateItemEvent : foundation::EventBase<PropID, int, int, std::string, std::string> {
  PropID propID() const { return Field1(); }
  int oldCount() const { return Field2(); }
  int nowCOunt() const { return Field3(); }
  const std::string& splace() const { return Field4(); }
  const std::string& dillId() const { return Field5(); }
};

}  // namespace data
