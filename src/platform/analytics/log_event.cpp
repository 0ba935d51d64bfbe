/*
 * Builds one event or set of user properties at a time and passes it to the analytics SDKs. Track
 * starts it by setting the name and clearing the values, AddValue fills it, and one of the send
 * methods delivers it. Name and values belong to the single shared instance, so finish one event
 * before starting the next. Sending does not clear them, so the same event can go to several SDKs.
 */
#include "platform/analytics/log_event.h"

#include <algorithm>

#include "data/db.h"
#include "data/records/track.h"
#include "engine/services.h"
#include "platform/bridges/analytics_sdks.h"
#include "platform/bridges/appsflyer_sdk.h"

namespace platform {

// The registered AnalyticsPort must be a LogEvent; for another type the reference cast throws
// std::bad_cast.
LogEvent& LogEvent::I() { return dynamic_cast<LogEvent&>(engine::Service<data::AnalyticsPort>()); }

void LogEvent::Track(const std::string& name, const Properties& properties, bool sendFireBase) {
  Track(name);
  for (const auto& [key, value] : properties) AddValue(key, value);
  Send(sendFireBase);
}

void LogEvent::UserSet(const Properties& properties) {
  // The empty name only clears values left by an earlier event; user properties are sent without a
  // name.
  Track("");
  for (const auto& [key, value] : properties) AddValue(key, value);
  UserSet();
}

data::AnalyticsPort& LogEvent::Track(const std::string& name) {
  name_ = name;
  map_.clear();
  return *this;
}

// A repeated key replaces the value in its old place, so keys stay unique and in order of first
// use.
data::AnalyticsPort& LogEvent::AddValue(const std::string& key, Value value) {
  const auto it = std::find_if(map_.begin(), map_.end(), [&](const auto& entry) { return entry.first == key; });
  if (it != map_.end())
    it->second = std::move(value);
  else
    map_.emplace_back(key, std::move(value));
  return *this;
}

// Works on a copy, so the id never enters map_: Firebase gets the values without it, and each
// stamped send looks up its own. An empty id adds nothing.
LogEvent::Properties LogEvent::Stamped(const std::string& what) const {
  Properties stamped = map_;
  if (std::string id = EventIdOf(what); !id.empty()) stamped.emplace_back(kEventId, std::move(id));
  return stamped;
}

void LogEvent::Send(bool sendFireBase) {
  const Properties stamped = Stamped("track/" + name_);
  ThinkingAnalyticsSDK::Track(name_, &stamped);
  if (sendFireBase) SendFireBase();
}

void LogEvent::SendFireBase() { FirebaseSDK::LogEvent(name_, &map_); }
void LogEvent::SendAF() {
  const Properties stamped = Stamped("af/" + name_);
  AppsflyerSDK::SendEvent(name_, &stamped);
}
void LogEvent::UserSet() { ThinkingAnalyticsSDK::UserSet(map_); }
void LogEvent::UserSetOnce() {
  // User properties have no event name, so the first key identifies the set; the order of AddValue
  // calls therefore matters.
  ThinkingAnalyticsSDK::UserSetOnce(Stamped("userSetOnce/" + (map_.empty() ? "" : map_.front().first)));
}
void LogEvent::UserAdd() { ThinkingAnalyticsSDK::UserAdd(Stamped("userAdd/" + (map_.empty() ? "" : map_.front().first))); }
void LogEvent::TimeEvent(const std::string& name) { ThinkingAnalyticsSDK::TimeEvent(name); }
void LogEvent::SetSuperProperties(const Properties& properties) {
  ThinkingAnalyticsSDK::SetSuperProperties(properties);
}
void LogEvent::SetUserProperty(const std::string& name, const std::string& value) {
  FirebaseSDK::SetUserProperty(name, value);
}

void LogEvent::Init() {
  Track("");
  Add("TeamStatus", data::DB::Track().TeamStatus());
  UserSet();
}

void LogEvent::setTeamStatus(TeamStatus status) {
  static constexpr const char* kNames[] = {"None", "Leader", "Member", "Player"};
  // The names are indexed by the enum's value and must follow its order. None leaves the stored
  // status alone, and Init then sends that one again.
  if (status != TeamStatus::None) data::DB::Track().SetTeamStatus(kNames[static_cast<int>(status)]);
  Init();
}

}  // namespace platform
