/*
 * Does the bookkeeping of an app start and reports it. Init subscribes the item events, raises the
 * open count, runs the new-day work if it is due, and then sends the start event and the user
 * properties. The order matters: the counters are raised before they are sent or compared with 1.
 * Last comes the number of days since the previous login, which goes to the dynamic difficulty.
 */
#include "platform/analytics/log_event_login.h"

#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/account.h"
#include "data/records/ads_data.h"
#include "data/records/battle_pass.h"
#include "data/records/settings.h"
#include "data/records/track.h"
#include "data/records/user.h"
#include "data/store/storage_mgr.h"
#include "engine/app_version.h"
#include "engine/engine.h"
#include "foundation/time/date_time.h"
#include "foundation/time/time_utils.h"
#include "platform/analytics/log_event_item.h"
#include "puzzle/difficulty/difficulty_level.h"
#include "puzzle/difficulty/dynamic_difficulty_manager.h"
#include "shell/assets/asset_bundle_manager.h"

namespace platform {
namespace {

using data::DB;
using foundation::DateTime;
using foundation::TimeUtils;

data::AnalyticsPort& Log() { return engine::Service<data::AnalyticsPort>(); }

const char* TrueOrFalse(bool value) { return value ? "true" : "false"; }

}  // namespace

void LogEventLogin::Init() {
  LogEventItem::Init();
  data::AdsData& ads = DB::AdsData();
  ads.SetOpenAppCount(ads.OpenAppCount() + 1);

  if (ads.IsNewPlayDay()) NewDay();
  // NewDay stores only the day of the year, which recurs annually, so the year is kept beside it.
  // It is written after the new-day check, which thus still sees the previous run's value. Both
  // are in UTC, while the login time below is local.
  data::StorageMgr::SetInt(data::AdsData::kLastLoginYearKey, DateTime::UtcNow().Year());

  ads.SetLoginTime(DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss"));

  const bool first = ads.OpenAppCount() == 1;
  Log().Track("Start_Login").Add("LogType", "app").Add("FirstBegin", first).IsNew().Send(true);
  SendUserProperties();
  // Set-once properties keep the first value they receive, so they describe the player's first
  // start.
  if (first) {
    engine::Engine& engine = engine::Engine::Current();
    Log().Track("").Add("LoginTime", ads.LoginTime()).Add("GameVersion", engine::kAppVersion);
    Log().Add("PhoneModel", engine.GetDevice().Model()).Add("OSVersion", engine.GetDevice().OsName()).UserSetOnce();
  }
  SetLoginFixDays();
}

void LogEventLogin::NewDay() {
  data::AdsData& ads = DB::AdsData();
  if (DB::Track().BuyInterval().empty())
    DB::Track().SetBuyInterval(DateTime::Now().ToString(TimeUtils::TimeFormatFull));
  ads.SetLastLoginDay(DateTime::UtcNow().DayOfYear());
  ads.SetPlayDays(ads.PlayDays() + 1);
  DB::Account().SetPopLoginTimes(0);
  // The play days were raised above, so a player's first day is sent as 1.
  Log().Track("LoginDaily_Firstday").Add("day", ads.PlayDays()).Send(true);
  DB::User().SetMonthIssue(DateTime::Now().ToString("yyyy-MM"));
}

void LogEventLogin::SendUserProperties() {
  const puzzle::DifficultyLevel* row = puzzle::DynamicDifficultyManager::Instance().DifficultyLevel();
  data::AnalyticsPort& log = Log();
  log.Track("").Add("LoginType", "app").Add("OpenNum", DB::AdsData().OpenAppCount());
  log.Add("PlayDays", DB::AdsData().PlayDays()).Add("NowVersion", engine::kAppVersion);
  log.Add("MaxLevel", DB::User().MaxPassedLevel()).Add("isBattlePassUser", DB::BattlePass().IsBought());
  log.Add("DifficultyLevel", row ? row->LevelIndex : 0).Add("Avatar", DB::Settings().UseTheme());
  log.Add("Music", TrueOrFalse(DB::Settings().BMusic())).Add("Sound", TrueOrFalse(DB::Settings().BSound()));
  log.Add("AccountID", DB::Account().Userid()).ResourceVersion().Add("nickname", DB::Account().Name());
  log.UserSet();
}

void LogEventLogin::SetLoginFixDays() {
  const int64_t now = TimeUtils::TotalSeconds(DateTime::Now());
  const int64_t stored = DB::User().DifficultyLoginTimestamp();
  // Cutting the time off makes this a count of calendar days: a login at 23:50 and the next at
  // 00:10 are 1 day apart. A stored 0 means no earlier login and gives 0 days, so nothing is set.
  const DateTime since = TimeUtils::GetDateTimeBySeconds(stored == 0 ? now : stored).Date();
  const int days = (DateTime::Today() - since).Days();
  if (days > 0) puzzle::DynamicDifficultyManager::Instance().SetLoginFixDay(days);
  // Overwritten only after the old value has been used, and also when no day has passed.
  DB::User().SetDifficultyLoginTimestamp(now);
}

}  // namespace platform
