#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/db.h"
#include "data/player_manager.h"
#include "data/records/account.h"
#include "data/records/ads_data.h"
#include "data/records/bag.h"
#include "data/records/track.h"
#include "data/records/user.h"
#include "data/store/storage_mgr.h"
#include "foundation/time/date_time.h"
#include "foundation/time/time_utils.h"
#include "journal_lines.h"
#include "platform/ads/ad_manager.h"
#include "platform/analytics/log_event_item.h"
#include "platform/analytics/log_event_login.h"
#include "platform/desktop/ad_stand_in.h"
#include "platform/desktop/analytics_stand_ins.h"
#include "platform/install.h"
#include "puzzle/difficulty/dynamic_difficulty_manager.h"
#include "support/config_fixture.h"
#include "support/running_game.h"
#include "support/time_zone.h"

namespace platform {
namespace {

using data::DB;
using data::PropID;
using testing_support::RunningGame;
using testing_support::ScopedTimeZone;

// One day in milliseconds, 24 * 3,600 * 1,000, the unit that the test clock advances by. The
// difficulty timestamps below are in seconds and use 86'400.
constexpr int64_t kDay = 86'400'000;

int Count(const std::vector<std::string>& calls, const std::string& call) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

TEST(AppStart, OpensAndPlayDaysOverTwoDaysAndAYearLater) {
  // A fixed zone keeps the day counts independent of the machine that runs the test.
  const ScopedTimeZone zone("Asia/Kolkata");
  RunningGame game;
  EXPECT_EQ(DB::AdsData().OpenAppCount(), 1);
  EXPECT_EQ(DB::AdsData().PlayDays(), 1);
  EXPECT_FALSE(DB::Track().BuyInterval().empty());
  const std::string buyInterval = DB::Track().BuyInterval();
  // A mark other than 0: the restart on the same day has to keep it, and the first start of the
  // next day has to set it back to 0.
  DB::Account().SetPopLoginTimes(3);

  game.Restart();  // the same day
  EXPECT_EQ(DB::AdsData().OpenAppCount(), 2);
  EXPECT_EQ(DB::AdsData().PlayDays(), 1);
  EXPECT_EQ(DB::Account().PopLoginTimes(), 3);

  game.clock->Advance(kDay);
  game.Restart();
  EXPECT_EQ(DB::AdsData().PlayDays(), 2);
  EXPECT_EQ(DB::Account().PopLoginTimes(), 0);
  EXPECT_EQ(DB::Track().BuyInterval(), buyInterval);
  // The journal file carries on across restarts, so these counts cover all three starts: two of
  // them began a new day, while Start_Login came with each.
  EXPECT_EQ(Count(JournalCalls(), "ThinkingAnalytics track LoginDaily_Firstday"), 2);
  EXPECT_EQ(Count(JournalCalls(), "Firebase logEvent LoginDaily_Firstday"), 2);
  EXPECT_EQ(Count(JournalCalls(), "ThinkingAnalytics track Start_Login"), 3);

  // The same day of the next year is a new day, and the peers still read the day of the year.
  const int dayOfYear = DB::AdsData().LastLoginDay();
  // 365 days after a date in a year of 365 days, the day of the year is the same number. A start
  // that compared only that number would take this for the same day and leave the play days at 2.
  game.clock->Advance(365 * kDay);
  game.Restart();
  EXPECT_EQ(DB::AdsData().PlayDays(), 3);
  EXPECT_EQ(DB::AdsData().LastLoginDay(), dayOfYear);
  EXPECT_EQ(DB::User().MonthIssue().size(), 7u);
  EXPECT_THAT(DB::AdsData().LoginTime(), ::testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8}"));
}

TEST(AppStart, AbsentDaysBecomeLoginFixDays) {
  const ScopedTimeZone zone("America/New_York");
  RunningGame game;
  auto& difficulty = puzzle::DynamicDifficultyManager::Instance();
  const int64_t now = foundation::TimeUtils::TotalSeconds(foundation::DateTime::Now());
  // A stamp three whole days old gives 3 and one of this second gives 0. A stored 0 also gives 0,
  // not the huge span between 0 and now.
  for (const auto& [stored, days] : {std::pair<int64_t, int>{now - 3 * 86'400, 3}, {now, 0}, {0, 0}}) {
    // Without this reset the 3 of the first row could linger into the rows that expect 0.
    difficulty.SetLoginFixDay(0);
    DB::User().SetDifficultyLoginTimestamp(stored);
    LogEventLogin::Init();
    EXPECT_EQ(difficulty.LoginFixDay(), days) << stored;
    // The stamp moves up to now whatever was stored, so the next login does not count the same
    // absence again.
    EXPECT_EQ(DB::User().DifficultyLoginTimestamp(), now);
  }
}

TEST(AppStart, AReloadCountsAnOpenAndSubscribesNoSecondTime) {
  RunningGame game;
  const int opens = DB::AdsData().OpenAppCount();
  // If this second Init subscribed to the bag again, the single change below would be tracked
  // twice.
  LogEventLogin::Init();
  EXPECT_EQ(DB::AdsData().OpenAppCount(), opens + 1);
  auto& analytics = engine::Service<desktop::ThinkingAnalyticsStandIn>();
  analytics.ClearCalls();
  DB::Bag().Modify(PropID::Hint, 2, "Shop");
  EXPECT_EQ(analytics.CallsOf("track").size(), 1u);
}

TEST(AppStart, StartsTheAdsOncePerProcessAndTakesTheirConstantsAtEveryLoad) {
  RunningGame game;
  auto& ads = engine::Service<desktop::AdStandIn>();
  EXPECT_EQ(ads.CallsOf("initialize").size(), 1u);
  EXPECT_EQ(AdManager::I().AdsConst().InterstitialUnlockLv, 12);
  game.Seconds(1.1);
  EXPECT_TRUE(AdManager::I().bRewardedVideoOk());
  EXPECT_TRUE(AdManager::I().bInterstitialAdOk());

  // This changes the config itself. Had the manager kept a reference to it, the next line would
  // read 40.
  testing_support::EditConfig<data::AdsConst>().InterstitialUnlockLv = 40;
  EXPECT_EQ(AdManager::I().AdsConst().InterstitialUnlockLv, 12) << "taken at the load, not read through";
  data::PlayerManager::Instance().ReloadGame();
  // The reload is run to its end before the count, so that a late initialize would be seen too.
  game.FinishLoading();
  EXPECT_EQ(ads.CallsOf("initialize").size(), 1u) << "a reload starts no second time";
}

// One change of an item's count and the names of the track events it must send, in that order.
struct ItemCase {
  PropID id;
  int oldCount, nowCount;
  std::vector<std::string> events;
};

TEST(ItemTracking, EachChangeSendsItsEventsAndTheUserProperty) {
  RunningGame game;
  LogEventItem::I().CacheEnergyTime = 30;
  const std::vector<ItemCase> cases = {
      {PropID::Hint, 1, 3, {"Item_Get"}},
      {PropID::Hint, 3, 2, {"Item_Use"}},
      {PropID::Energy, 2, 5, {"Get_Energy"}},
      {PropID::Energy, 5, 4, {}},
      {PropID::EnergyTime, 0, 30, {"Get_Energy", "Item_Get"}},
      {PropID::Money, 10, 60, {"Coins_Get"}},
      {PropID::Money, 60, 20, {"Coins_Use"}},
      {PropID::Freeze, 4, 4, {}},
  };
  auto& analytics = engine::Service<desktop::ThinkingAnalyticsStandIn>();
  for (const ItemCase& c : cases) {
    analytics.ClearCalls();
    LogEventItem::I().TrackUpdateItem(c.id, c.oldCount, c.nowCount, "Reward", "");
    std::vector<std::string> events;
    for (const auto& call : analytics.CallsOf("track")) events.push_back(call.name);
    EXPECT_EQ(events, c.events) << data::ToString(c.id) << " " << c.oldCount << "->" << c.nowCount;
    const auto user = analytics.CallsOf("userSet");
    // An unchanged count, such as Freeze 4 to 4, must send nothing at all. A real change sets the
    // user property to the new count even where no event goes out: Energy 5 to 4 tracks nothing
    // but sets 4.
    if (c.oldCount == c.nowCount) {
      EXPECT_TRUE(user.empty());
    } else {
      ASSERT_EQ(user.size(), 1u);
      EXPECT_EQ(user[0].properties, engine::native::Json({{data::ToString(c.id), c.nowCount}}));
    }
  }
}

TEST(ItemTracking, TheEnergyTimeGainCarriesTheCachedMinutesAndTheDeal) {
  RunningGame game;
  LogEventItem::I().CacheEnergyTime = 30;
  auto& analytics = engine::Service<desktop::ThinkingAnalyticsStandIn>();
  analytics.ClearCalls();
  LogEventItem::I().TrackUpdateItem(PropID::EnergyTime, 0, 30, "Gift", "deal-7");
  const auto tracks = analytics.CallsOf("track");
  ASSERT_EQ(tracks.size(), 2u);
  // The order is that of the table in the test above: Get_Energy comes first, with the minutes and
  // the deal, and Item_Get second, with the item count.
  EXPECT_EQ(tracks[0].properties["EnergyCount"], 30);
  EXPECT_EQ(tracks[0].properties["EnergyType"], "Time");
  EXPECT_EQ(tracks[0].properties["Dill_ID"], "deal-7");
  EXPECT_EQ(tracks[1].properties["ItemNum"], 30);
  analytics.ClearCalls();
  LogEventItem::I().TrackUpdateItem(PropID::Money, 0, 5, "Gift", "");
  EXPECT_EQ(analytics.CallsOf("track")[0].properties["Dill_ID"], "None");
}

}  // namespace
}  // namespace platform
