// Every timed activity over the shipped tables, as a player sees them whose device clock is off: set back and
// forth again, or a week ahead while the game service's clock has not answered yet.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "activities/battle_pass/battle_pass_manager.h"
#include "activities/endless_treasure/endless_treasure_manager.h"
#include "activities/goldblock/gold_product_manager.h"
#include "activities/install.h"
#include "activities/road_to_riches/road_to_riches_manager.h"
#include "activities/star_league/star_activity_manager.h"
#include "activities/turntable/turntable_manager.h"
#include "activities/victories/victories_activity_mgr.h"
#include "activities/victories/victories_config.h"
#include "activities/winning_streak/winner_streak_rank_manager.h"
#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/records/all_records.h"
#include "economy/install.h"
#include "engine/settings.h"
#include "foundation/time/time_manager.h"
#include "foundation/time/time_utils.h"
#include "shell/install.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"
#include "support/scripted_server.h"
#include "support/ui_layers.h"
#include "support/web_wait.h"

namespace activities {
namespace {

using data::DB;
using foundation::DateTime;
using foundation::DateTimeKind;
using namespace testing_support;

constexpr int64_t kDay = 86400;

// Saturday 9 March 2024 10:00 in Kolkata: a day into the Friday victories event and the Friday medal season, inside
// a gold-block period, a league season, a road period and a treasure window.
const DateTime kSaturday(2024, 3, 9, 10, 0, 0, DateTimeKind::Local);

// Brings the game to one known state: shipped tables, the activities under way with some progress,
// and the clock at kSaturday. A test then moves the clock with At, lets the activities react
// through Refresh and compares Stored with a snapshot taken before.
class ActivityClockTest : public PlayerDataTest {
 protected:
  ActivityClockTest() {
    OpenShippedBundles();
    shell::Install();
    economy::Install();
    Install();
    LoadShippedConfig();
    SetUpLayers();
    // Set before Play, so that the activities meet a player who has passed level 40; the medal
    // calls below accordingly name level 41 as the next.
    DB::User().SetMaxPassedLevel(40);
    Play();
    // Lets the state settle at kSaturday, so that the snapshots don't differ merely because of a
    // first refresh.
    Refresh();
  }

  // Takes a local time, as the weekdays in these tests are local ones, while the fixture's clock
  // is set in UTC.
  void At(DateTime local) { SetUtc(local.ToUniversalTime()); }

  // A day and a half into the medal season, with progress on every activity.
  void Play() {
    // Friday 8 March, 16:00: the medal season is joined 18 hours before the moment at which the
    // tests start.
    At(kSaturday.AddDays(-0.75));
    Medals().UpdateActivityState(false, 41);
    Medals().Activate();
    At(kSaturday);
    Refresh();
    Medals().GmAddMedals(12);
    // ExpectRunning checks these very numbers: 7 for the road, 3 for the victories and the
    // league's 50 points. Change them together.
    for (int win = 0; win < 7; ++win) RoadToRichesManager::Instance().AddActivityProgress();
    for (int win = 0; win < 3; ++win) VictoriesActivityMgr::Instance().SetData(true);
    DB::EndlessTreasureData().SetCurrentUnlockStep(2);
    DB::GoldBlock().SetGoldBlockActivityLevel(5);
    DB::GoldBlock().SetGoldBlockCountInActivity(7);
    DB::GoldBlock().SetGoldBlockCount(4);
    League().ActivationActivity();
    League().AddPoint(50);
    for (int video = 0; video < 3; ++video) TurntableManager::Instance().AddWatchedVideo();
  }

  // What the home screen and the ends of levels ask.
  void Refresh() {
    // The answers are dropped on purpose; what counts is what these calls do to the stored
    // records.
    RoadToRichesManager::Instance().RefreshActivity();
    RoadToRichesManager::Instance().IsActivityOpen(true);
    VictoriesActivityMgr::Instance().JudgeAutoEject();
    EndlessTreasureManager::Instance().IsActivityOpen();
    GoldProductManager::Instance().CheckGoldBlockActivityIsOpening();
    League().RefreshActivity(false);
    League().UpdateRankConfig();
    League().ChangePlayerInfo();
    League().IsActivityOpen(true);
    Medals().UpdateActivityState(false, 41);
    TurntableManager::Instance().CheckSameDay();
  }

  // The stored state of every timed activity.
  static nlohmann::json Stored() {
    // The keys serve as labels in failure messages. The battle pass is not among them; ClockBehind
    // sets one up for itself.
    return {{"road", DB::RoadToRiches().ToJson()},          {"victories", DB::VictoriesActivity().ToJson()},
            {"treasure", DB::EndlessTreasureData().ToJson()}, {"gold", DB::GoldBlock().ToJson()},
            {"league", DB::StarActivity().ToJson()},        {"medals", DB::WinningStreakRank().ToJson()},
            {"turntable", DB::Turntable().ToJson()}};
  }
  // Each activity has something to lose.
  static void ExpectRunning() {
    // Guards the comparisons that follow: without progress, a record that was wrongly reset could
    // look the same as before.
    EXPECT_EQ(DB::RoadToRiches().PlayProgress(), 7);
    EXPECT_EQ(DB::VictoriesActivity().CurrentProgress(), 3);
    EXPECT_TRUE(EndlessTreasureManager::Instance().IsActivityOpen());
    EXPECT_TRUE(GoldProductManager::Instance().CheckGoldBlockActivityIsOpening());
    EXPECT_EQ(DB::StarActivity().StarCount(), 50);
    EXPECT_GT(DB::StarActivity().AddPointTime(), 0);
    EXPECT_TRUE(Medals().IsActivityInProgress(false));
  }
  static void ExpectSame(const nlohmann::json& before, const nlohmann::json& now) {
    // Compares activity by activity, so that a failure names the one that changed. Both sides come
    // from Stored and have the same keys, which reading a const json by key requires.
    for (const auto& [activity, record] : before.items()) EXPECT_EQ(now[activity], record) << activity;
  }

  static StarActivityManager& League() { return StarActivityManager::Instance(); }
  static WinnerStreakRankManager& Medals() { return WinnerStreakRankManager::Instance(); }
};

class ClockRoundTrip : public ActivityClockTest, public testing::WithParamInterface<double> {};

TEST_P(ClockRoundTrip, MovesNoStoredTickPeriodOrCount) {
  ExpectRunning();
  const nlohmann::json before = Stored();
  // One day back is Friday 10:00, six hours before the medal season was joined; four days back is
  // Tuesday, before the Friday events began. Even there a refresh must neither end nor restart a
  // period.
  At(kSaturday.AddDays(-GetParam()));
  Refresh();
  ExpectSame(before, Stored());
  // Simply taking the clock from the stored end would give too much: with the clock four days
  // back, more than four days would seem to be left of a two-day season.
  EXPECT_LE(Medals().GetEndTime(), 2 * kDay) << "never more than the season's length";
  At(kSaturday);
  Refresh();
  ExpectSame(before, Stored());
}

// Eight days go back past a whole week.
INSTANTIATE_TEST_SUITE_P(DaysBack, ClockRoundTrip, testing::Values(1.0, 4.0, 8.0));

// What an entrance counts down, and the most it may show: the length of its period.
struct Countdown {
  // Becomes part of the test's name, so it has to be unique and may hold only letters and digits.
  const char* name;
  // Plain function pointers, so that the table can be a constant: the managers are first asked
  // when a test calls them, after the fixture has set everything up.
  int64_t (*left)();
  int64_t (*length)();
};

const Countdown kCountdowns[] = {
    {"RoadToRiches", [] { return int64_t(RoadToRichesManager::Instance().GetRemainingTime()); },
     [] { return int64_t{RoadToRichesManager::Instance().ContinuedTime()}; }},
    // Its entrance counts down only while the event runs.
    {"Victories",
     [] {
       // The status has to be refreshed first, or it would still be that of the clock's last
       // position. Outside the running event the entrance shows no time, which counts as 0.
       VictoriesActivityMgr& victories = VictoriesActivityMgr::Instance();
       victories.RefreshActivityStatus();
       return victories.CurrentStatus() == VictoriesActivityState::Starting ? int64_t{victories.LeftSeconds()} : 0;
     },
     [] { return int64_t{data::ConfigManager::GetConfig<VictoriesActivityConst>()->Duration} * 3600; }},
    {"EndlessTreasure", [] { return int64_t(EndlessTreasureManager::Instance().GetRemainingTime()); },
     [] { return int64_t{EndlessTreasureManager::Instance().ContinuedTime()}; }},
    {"GoldBlocks", [] { return int64_t(GoldProductManager::Instance().GetRemainingTime()); },
     [] { return int64_t{GoldProductManager::Instance().ContinuedTime()}; }},
    {"StarLeague", [] { return StarActivityManager::Instance().GetRemainingTime(); },
     [] { return StarActivityManager::Instance().ContinuedTime(); }},
    {"WinningStreak", [] { return int64_t{WinnerStreakRankManager::Instance().GetEndTime()}; },
     [] { return 2 * kDay; }},
    {"BattlePass", [] { return BattlePassManager::Instance().SecondsLeft(); }, [] { return 14 * kDay; }},
};

class ClockBehind : public ActivityClockTest, public testing::WithParamInterface<Countdown> {
 protected:
  // A bought pass a day into a 14-day issue, as well.
  ClockBehind() {
    data::BattlePass& pass = DB::BattlePass();
    pass.SetShortIssue(1);
    pass.SetRewardsPool(1);
    pass.SetUnlockLevel(0);
    // Opened one day before kSaturday, so 13 of the 14 days are left.
    pass.SetOpenTime(foundation::TimeUtils::TotalSeconds(kSaturday.ToUniversalTime()) - kDay);
    pass.SetIsBought(true);
    // Comes last, so that the manager starts from the record just written.
    BattlePassManager::Instance().InitData();
  }
};

TEST_P(ClockBehind, NoCountdownShowsMoreThanItsPeriodsLength) {
  const Countdown& countdown = GetParam();
  const int64_t running = countdown.left();
  // Stops the test here if nothing runs, since a countdown of 0 would pass the upper limit below
  // without proving anything.
  ASSERT_GT(running, 0) << "running at the right time";
  // Each step is measured from kSaturday and goes further back than the one before, with a refresh
  // in between, so an error stored at one step would carry over to the next.
  for (const double days : {0.5, 1.0, 4.0, 8.0}) {
    At(kSaturday.AddDays(-days));
    Refresh();
    EXPECT_LE(countdown.left(), countdown.length()) << days << " days behind";
  }
  At(kSaturday);
  // Exactly the same number as at first: no start or end has been moved on the way.
  EXPECT_EQ(countdown.left(), running) << "the right clock again";
}

INSTANTIATE_TEST_SUITE_P(Entrances, ClockBehind, testing::ValuesIn(kCountdowns),
                         [](const testing::TestParamInfo<Countdown>& info) { return std::string(info.param.name); });

class LateServiceClock : public ActivityClockTest, public testing::WithParamInterface<double> {};

TEST_P(LateServiceClock, LosesNoPeriodAndNoProgress) {
  ExpectRunning();
  const nlohmann::json before = Stored();
  ScriptedServer server;
  engine::Service<engine::Settings>().Set("ServiceUrl", server.Url("/"));
  // Keeps the answer back, so that the game is left waiting for the service's time while the
  // device's clock is already days ahead.
  server.Hold();
  At(kSaturday.AddDays(GetParam()));
  foundation::TimeManager::Instance().GetServerTime();
  // Makes sure that the request has gone out before the refresh; only then is the waiting state
  // what gets tested.
  StepUntil([&] { return !server.Requests().empty(); });
  Refresh();
  ExpectSame(before, Stored());

  // The true time in UTC as plain digits: 10:00 in Kolkata is 04:30, so the data reads
  // 20240309043000. It is queued before the release, so that the held request finds it.
  server.ReplyOnce(R"({"code": 1, "data": ")" + kSaturday.ToUniversalTime().ToString("yyyyMMddHHmmss") + R"("})");
  server.Release();
  StepUntil([] { return foundation::TimeManager::Instance().IsServerTimeSynced(); });
  Refresh();
  ExpectSame(before, Stored());
  ExpectRunning();
}

// Seven days ahead is the same weekday a week later, eight the day after.
INSTANTIATE_TEST_SUITE_P(DaysAhead, LateServiceClock, testing::Values(7.0, 8.0));

// Once the request has failed the device's clock decides, as it does offline.
TEST_F(ActivityClockTest, TheDeviceClockDecidesOnceTheServiceClockFails) {
  const int issue = DB::RoadToRiches().Issue();
  ScriptedServer server;
  engine::Service<engine::Settings>().Set("ServiceUrl", server.Url("/"));
  // Status 500 with a body that is no JSON, for the time request.
  server.ReplyOnce("<html>", 500, "/common/time");
  At(kSaturday.AddDays(7));
  foundation::TimeManager::Instance().GetServerTime();
  StepUntil([] { return foundation::TimeManager::Instance().HasServerTimeFailed(); });
  Refresh();
  // The same week ahead that changes nothing while the answer is pending now starts the road's
  // next period, and the progress of 7 is gone.
  EXPECT_EQ(DB::RoadToRiches().Issue(), issue + 1);
  EXPECT_EQ(DB::RoadToRiches().PlayProgress(), 0);
}

}  // namespace
}  // namespace activities
