// Milestones for the attribution services and the two tables that decide which names reach Adjust and Facebook.
#include <algorithm>

#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/records/ads_data.h"
#include "engine/log.h"
#include "engine/services.h"
#include "foundation/text/price.h"
#include "platform/analytics/event_code_tables.h"
#include "platform/analytics/log_event.h"
#include "platform/analytics/named_packs.h"
#include "platform/bridges/analytics_sdks.h"
#include "platform/bridges/facebook_sdk.h"
#include "platform/bridges/published_event_names.h"
#include "platform/bridges/vendor_packages.h"
#include "shell/ports/store_port.h"

namespace platform {
namespace {

// The levels that get a numbered event: 10 and 15 do, 11 does not. The list is searched linearly,
// so its order does not matter.
const std::vector<int> kLevelInfo = {1,  2,  3,  4,  5,  6,  7,   8,   9,   10,  15,  20,  25,  30,  35,  40,
                                     45, 50, 60, 70, 80, 90, 100, 130, 150, 180, 200, 250, 300, 400, 500, 800};
const std::vector<int> kAdMilestones = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 18, 20, 25, 40, 80};

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Puts the number in place of the first "{0}", three characters long: "af_level_{0}" with 30 gives
// "af_level_30". The format must contain the placeholder, because replace throws std::out_of_range
// when find comes back with npos.
std::string Numbered(const std::string& format, int value) {
  std::string out = format;
  out.replace(out.find("{0}"), 3, std::to_string(value));
  return out;
}

}  // namespace

// Sends two separate events for one milestone, the first to AppsFlyer and the second to Firebase,
// each under its own name. It remembers nothing, so the same value passed twice is reported twice.
void LogEvent::Milestone(const char* afFormat, const char* ggFormat, int value, const std::vector<int>& milestones) {
  if (!Contains(milestones, value)) return;
  Track(Numbered(afFormat, value));
  SendAF();
  Track(Numbered(ggFormat, value));
  SendFireBase();
}

// Each level sends the general level event; the numbered pair follows only for the levels in
// kLevelInfo.
void LogEvent::AF_Level(int level) {
  Track(AFInAppEventParameterName::LEVEL).Add("Level", level);
  SendAF();
  Milestone("af_level_{0}", "gg_level_{0}", level, kLevelInfo);
}

void LogEvent::AF_AdRewardAd(int count) { Milestone("af_AdRewardAD_{0}", "gg_AdRewardAD_{0}", count, kAdMilestones); }

void LogEvent::AF_InterstitialAds(int count) {
  Milestone("af_InsertionADs_{0}", "gg_InsertionADs_{0}", count, kAdMilestones);
}

// Purchases count on the first play day alone, and only for packs in kNamedPacks: store id 2 sends
// "af_removeadspack_9.99", an id not listed there sends nothing.
void LogEvent::AF_FirstDayPay(int storeId) {
  if (data::DB::AdsData().PlayDaysToday() != 1) return;
  const NamedPack* pack = FindNamedPack(storeId);
  if (!pack) return;
  Track("af_" + std::string(pack->name));
  SendAF();
}

// Offers one name to both services under different prefixes. Each side checks its own table, so a
// name can reach both, one or neither.
void LogEvent::DoTrack(const std::string& name) {
  AdjustTrack("aj_" + name);
  FacebookTrack("fb_" + name);
}

// No milestone list is needed here, since the tables do the filtering: level 7 tries "Level" and
// "Level_7", and a number without a row is merely logged.
void LogEvent::FB_Adjust_Level(int level) {
  DoTrack("Level");
  DoTrack(Numbered("Level_{0}", level));
}

void LogEvent::FB_Adjust_AdReward(int count) {
  DoTrack("AdRewardAD");
  DoTrack(Numbered("AdRewardAD_{0}", count));
}

void LogEvent::FB_Adjust_AdInsertion(int count) {
  DoTrack("InsertionADs");
  DoTrack(Numbered("InsertionADs_{0}", count));
}

void LogEvent::FB_Adjust_Hint(int total) {
  DoTrack("hint");
  DoTrack(Numbered("hint_{0}", total));
}

void LogEvent::FB_Adjust_Revive(int count) {
  DoTrack("revival");
  DoTrack(Numbered("revival_{0}", count));
}

void LogEvent::FB_Adjust_NoAds() { DoTrack("noads"); }
void LogEvent::LogEventFirst() { DoTrack("First"); }

// The pointer leads into adjustEventCodes_, so use it at once and do not keep it:
// InitTrackEventData clears the map. Null means that the name has no code for this app.
const std::string* LogEvent::AdjustCode(const std::string& name) const {
  const auto it = adjustEventCodes_.find(name);
  if (it == adjustEventCodes_.end()) {
    engine::Log::Info("Adjust not have eventCode with eventName:" + name);
    return nullptr;
  }
  engine::Log::Info("Adjust LogEventTrack:" + name + "  eventCode:" + it->second);
  return &it->second;
}

void LogEvent::AdjustTrack(const std::string& name) {
  if (const std::string* code = AdjustCode(name)) AdjustSDK::TrackEvent(*code);
}

// The revenue form also passes an event id. Its key starts with "adjust/", which keeps it apart
// from the "fb/" key that FacebookEvent uses.
void LogEvent::AdjustTrack(const std::string& name, const std::string& revenue, const std::string& currency) {
  if (const std::string* code = AdjustCode(name))
    AdjustSDK::TrackEvent(*code, foundation::GetPriceWithString(revenue), currency,
                          EventIdOf("adjust/" + name));
}

void LogEvent::Adjust_Purchase(const std::string& price, const std::string& currency) {
  AdjustTrack("aj_purchase", price, currency);
}

// The match is exact, including case and the "fb_" prefix, so the table has to hold the full name.
bool LogEvent::FacebookAllows(const std::string& name) const {
  if (std::find(facebookEventNames_.begin(), facebookEventNames_.end(), name) == facebookEventNames_.end()) {
    engine::Log::Info("Facebook not have eventCode with eventName:" + name);
    return false;
  }
  engine::Log::Info("Facebook LogEventTrack:" + name);
  return true;
}

void LogEvent::FacebookTrack(const std::string& name) {
  if (FacebookAllows(name)) FacebookSDK::LogAppEvent(name);
}

void LogEvent::FacebookTrack(const std::string& name, double valueToSum, const Properties& properties) {
  if (FacebookAllows(name)) FacebookSDK::LogAppEvent(name, valueToSum, properties);
}

// Goes from product to store id to named pack. An unknown product is logged as an error, while a
// known one without a named pack is passed over silently. FacebookEvent does not consult the name
// table, so these names need no row there.
void LogEvent::FB_Purchase(const std::string& productId) {
  const std::optional<int> storeId = engine::Service<shell::StorePort>().FindStoreId(productId);
  if (!storeId) return engine::Log::Error("FB_Adjust_Purchase:" + productId + " no find");
  if (const NamedPack* pack = FindNamedPack(*storeId)) FacebookEvent("fb_" + std::string(pack->name));
}

// Without an id the event goes out plain; an empty id is not sent as a property.
void LogEvent::FacebookEvent(const std::string& name) {
  if (const std::string id = EventIdOf("fb/" + name); id.empty())
    FacebookSDK::LogAppEvent(name);
  else
    FacebookSDK::LogAppEvent(name, {{kEventId, id}});
}

void LogEvent::InitTrackEventData() {
  // Both tables are rebuilt from nothing, so running this again adds no duplicates.
  adjustEventCodes_.clear();
  facebookEventNames_.clear();

  const std::string appToken = AdjustSDK::AppToken();
  if (appToken.empty()) engine::Log::Warning("setting AdjustSetting.AppToken is empty: no Adjust event is sent");
  for (const auto& row : data::ConfigManager::GetConfigOrEmpty<AdjustEventCodesConfig>().Rows()) {
    if (row.AppId != appToken) continue;
    // emplace leaves an existing entry alone, so the first row of a repeated name wins and later
    // ones are only logged.
    if (!adjustEventCodes_.emplace(row.EventName, row.EventCode).second)
      engine::Log::Error("AdjustEventCodes: event name " + row.EventName + " repeated for one app token (Id " +
                         std::to_string(row.Id) + ")");
  }
  for (const auto& row : data::ConfigManager::GetConfigOrEmpty<FacebookEventCodesConfig>().Rows())
    facebookEventNames_.push_back(row.EventName);

  // Has to follow the loops, because DoTrack looks the name up in the tables just filled. The open
  // count must already have been raised for this run: at 0 nothing is sent.
  if (data::DB::AdsData().OpenAppCount() == 1) LogEventFirst();
}

}  // namespace platform
