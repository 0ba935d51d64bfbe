#include "data/config/cf_const.h"
#include "data/config/common_const.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "economy/energy/energy_manager.h"
#include "foundation/events/dispatcher_mgr.h"
#include "play/ports/activities_port.h"
#include "play/ports/item_analytics_port.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"
#include "support/running_game.h"

namespace economy {
namespace {

using data::cf_const;
using data::DB;
using foundation::DispatcherMgr;
using namespace testing_support;

// Lets a test switch the battle pass on and notes the reason given with each reset of the win
// count.
struct Activities : play::ActivitiesPort {
  bool HasBoughtBattlePass() override { return bought; }
  void ResetWinCount(bool, int, const std::string& place) override { resets.push_back(place); }
  bool bought = false;
  std::vector<std::string> resets;
};

// The optional keeps "nothing was reported" apart from a report of 0 points left.
struct Analytics : play::ItemAnalyticsPort {
  void Deduct_Energy(int left) override { reported = left; }
  std::optional<int> reported;
};

// A cap of 5, a point every 600 s (300 s with a pass), a cost of 1, free play below level 10.
class EnergyTest : public PlayerDataTest {
 protected:
  EnergyTest() {
    cf_const& constants = cf_const::Instance();
    constants.maxEnergyRecover = 5;
    constants.maxEnergyUpperLimit = 20;
    constants.addEnergyTime = 600;
    constants.unlimitedEnergyLv = 10;
    common.EnergyReduceValue = 1;
    common.BattlePassHitPointTime = 300;
    DB::User().SetMaxPassedLevel(10);
    DispatcherMgr::On("UpdateEnergy", this, [this](int, int) { ++changes; });
    DispatcherMgr::On("EnergyUnlimitedTimeEnded", this, [this] { ++windowEnds; });
  }

  // Sets the count and the age of the running period in seconds. A negative age puts the start in
  // the future, as after a clock set back.
  void Hold(int count, int64_t clockStartedAgo = 0) {
    DB::Bag().SetProp("Energy", count);
    DB::Bag().SetEnergyRecoverCDStartUTCTime(clock->UtcSeconds() - clockStartedAgo);
  }
  // Moves the device's clock and real time together.
  void Pass(int seconds) {
    // The clock moves before the step, so an update within the step already sees the new time. The
    // extra millisecond carries the step just past anything due on the full second.
    clock->Advance(seconds * 1000);
    app->Step(seconds + 0.001);
  }

  data::CommonConst& common = EditConfig<data::CommonConst>();
  Activities& activities = engine::Provide<play::ActivitiesPort>(std::make_unique<Activities>());
  Analytics& analytics = engine::Provide<play::ItemAnalyticsPort>(std::make_unique<Analytics>());
  EnergyManager& energy = EnergyManager::Instance();
  int changes = 0;
  int windowEnds = 0;
};

// 1500 seconds hold two whole periods of 600, so 2 becomes 4 in a single change and 300 seconds
// are carried over. 299 more make 599, and the next second brings the fifth point.
TEST_F(EnergyTest, RegeneratesInWholePeriodsUpToTheCap) {
  Hold(2, 1500);
  energy.RefreshEnergy();
  EXPECT_EQ(energy.EnergyCount(), 4);
  EXPECT_EQ(energy.PastRecoverTime(), 300);
  EXPECT_EQ(changes, 1);
  Pass(299);
  EXPECT_EQ(energy.EnergyCount(), 4);
  Pass(1);
  EXPECT_EQ(energy.EnergyCount(), 5);

  // 5000 seconds would be worth 8 points, but the cap stops at 5. The start of the period is then
  // left where it was, so the age still reads 5000.
  Hold(2, 5000);
  energy.RefreshEnergy();
  EXPECT_EQ(energy.EnergyCount(), 5);
  EXPECT_EQ(energy.PastRecoverTime(), 5000);
}

// The shorter period applies to time already waited: 400 seconds are less than 600 but hold one
// period of 300. The 100 left over and 200 more complete the next.
TEST_F(EnergyTest, ABoughtPassShortensTheRunningPeriod) {
  Hold(1, 400);
  activities.bought = true;
  energy.RefreshEnergy();
  EXPECT_EQ(energy.EnergyCount(), 2);
  Pass(200);
  EXPECT_EQ(energy.EnergyCount(), 3);
}

// The period starts 1000 seconds in the future. After 1599 seconds it is 599 old and gives
// nothing; one second more completes it.
TEST_F(EnergyTest, AClockSetBackPausesRegeneration) {
  Hold(1, -1000);
  energy.RefreshEnergy();
  Pass(1599);
  EXPECT_EQ(energy.EnergyCount(), 1);
  Pass(1);
  EXPECT_EQ(energy.EnergyCount(), 2);
}

TEST_F(EnergyTest, ClockMovesAreCaughtUpAtOnceInEitherDirection) {
  // Started with the clock a day back: the period that began now lies a day ahead.
  Hold(1);
  clock->Advance(-86'400'000);
  energy.RefreshEnergy();
  app->Step(1);
  EXPECT_EQ(energy.EnergyCount(), 1);
  // Set right, twenty minutes later: two points at once, with nothing else asking.
  clock->Advance(86'400'000 + 1'200'000);
  // A single frame is enough and RefreshEnergy is not called: the manager has to notice the jump
  // by itself.
  app.Frames(1);
  EXPECT_EQ(energy.EnergyCount(), 3);
  // Forward again, by one period: one more.
  clock->Advance(600'000);
  app.Frames(1);
  EXPECT_EQ(energy.EnergyCount(), 4);
  // Back by an hour while more than a period passes: nothing is gained before the period's end comes round again.
  clock->Advance(-3'600'000);
  Pass(700);
  EXPECT_EQ(energy.EnergyCount(), 4);
  // With the clock right again, the 700 seconds that passed hold one whole period.
  clock->Advance(3'600'000);
  app.Frames(1);
  EXPECT_EQ(energy.EnergyCount(), 5);
}

// A zero period cannot be divided by. The charge still works, 5 to 4, nothing grows back, and the
// faulty constant is reported once in spite of repeated updates.
TEST_F(EnergyTest, APeriodOfZeroIsReportedAndRegeneratesNothing) {
  cf_const::Instance().addEnergyTime = 0;
  Hold(5);
  energy.ConsumeEnergy("fail");
  for (int i = 0; i < 3; ++i) Pass(100);
  EXPECT_EQ(energy.EnergyCount(), 4);
  EXPECT_EQ(log.Count("addEnergyTime"), 1);
}

// HasEnergy only answers, while ConsumeEnergy charges whatever is there: 1 point against a cost of
// 2 is refused but still drops to 0. Free play leaves the count alone and reports 1000, whether
// from a cost of 0, a passed level under the limit (9 is free at 10, 10 is not), a limit of -1 or
// an open window. A charge with no points held reports nothing.
TEST_F(EnergyTest, AdmitsAndCharges) {
  const struct {
    int count, cost, passedLevel, freeBelow;
    bool window;
    bool admitted;
    int left;
    std::optional<int> reported;
  } cases[] = {
      {3, 1, 10, 10, false, true, 2, 2},     {0, 1, 10, 10, false, false, 0, {}}, {1, 2, 10, 10, false, false, 0, 0},
      {0, 0, 10, 10, false, true, 0, 1000},  {3, 1, 9, 10, false, true, 3, 1000}, {0, 1, 9, 10, false, true, 0, 1000},
      {0, 1, 500, -1, false, true, 0, 1000}, {3, 1, 10, 10, true, true, 3, 1000}, {0, 1, 10, 10, true, true, 0, 1000},
  };
  for (const auto& c : cases) {
    // Names the row in a failure by its index; this works because c refers to the array element
    // itself.
    SCOPED_TRACE(&c - cases);
    Hold(c.count);
    common.EnergyReduceValue = c.cost;
    DB::User().SetMaxPassedLevel(c.passedLevel);
    cf_const::Instance().unlimitedEnergyLv = c.freeBelow;
    // A window ending exactly now counts as over, so one second ahead is enough to open it.
    DB::Bag().SetEnergyUnlimitedUTCTime(clock->UtcSeconds() + (c.window ? 1 : 0));
    analytics.reported.reset();

    EXPECT_EQ(energy.HasEnergy(), c.admitted);
    energy.ConsumeEnergy("Pause");
    EXPECT_EQ(energy.EnergyCount(), c.left);
    EXPECT_EQ(analytics.reported, c.reported);
  }
  // The win count is reset in every row, including those that charged nothing.
  EXPECT_EQ(activities.resets, std::vector<std::string>(std::size(cases), "Pause"));
}

// At or above the cap no period is running, so the stored start may be very old. A charge that
// goes below the cap must start a new period, or the 9000 seconds would refill the points at once.
// Both pairs end at 4 and need the full 600 seconds.
TEST_F(EnergyTest, AChargeFromTheCapOrAboveStartsAWholePeriod) {
  for (const auto& [count, cost] : {std::pair{5, 1}, {6, 2}}) {
    Hold(count, 9000);
    common.EnergyReduceValue = cost;
    energy.ConsumeEnergy("fail");
    energy.RefreshEnergy();
    Pass(599);
    EXPECT_EQ(energy.EnergyCount(), 4) << count;
    Pass(1);
    EXPECT_EQ(energy.EnergyCount(), 5) << count;
  }
  // From 4 of 5 a period was already running, and its 500 seconds must not be lost.
  Hold(4, 500);
  energy.ConsumeEnergy("fail");
  EXPECT_EQ(energy.PastRecoverTime(), 500) << "below the cap the running period goes on";
}

// Time added during a window extends its end, 100 plus 3600 making 3700, and each addition sends
// its own update. The end is announced once and the stored end goes back to 0.
TEST_F(EnergyTest, UnlimitedTimeQueuesBehindARunningWindowAndEndsOnce) {
  int forced = 0;
  DispatcherMgr::On("ForceUpdateEnergy", this, [&] { ++forced; });
  energy.AddEnergyUnlimitedTime(100);
  energy.AddEnergyUnlimitedTime(3600);
  EXPECT_EQ(energy.LeftEnergyUnlimitedTime(), 3700);
  EXPECT_EQ(forced, 2);
  Pass(3699);
  EXPECT_TRUE(energy.HasEnergy());
  EXPECT_EQ(windowEnds, 0);
  Pass(1);
  EXPECT_FALSE(energy.HasEnergy());
  EXPECT_EQ(windowEnds, 1);
  EXPECT_EQ(energy.EnergyUnlimitedUTCTime(), 0);

  // A window that ended 50 seconds ago must not shorten the new one: it counts from now and gives
  // 3600, not 3550.
  DB::Bag().SetEnergyUnlimitedUTCTime(clock->UtcSeconds() - 50);
  energy.AddEnergyUnlimitedTime(3600);
  EXPECT_EQ(energy.LeftEnergyUnlimitedTime(), 3600);
}

TEST_F(EnergyTest, TheOldTextFormOfTheWindowIsConvertedOnce) {
  // 16:30 on the device's clock is an hour from now.
  for (const auto& [text, left] : {std::pair{"3/5/2024 4:30:00 PM", 3600}, {"soon", 0}}) {
    // The number is cleared first so that only the text can supply the window. Text that cannot be
    // read gives no window, and the text is emptied in both cases.
    DB::Bag().SetEnergyUnlimitedUTCTime(0);
    DB::Bag().SetEnergyUnlimitedTime(text);
    energy.Init();
    EXPECT_EQ(energy.LeftEnergyUnlimitedTime(), left);
    EXPECT_EQ(DB::Bag().EnergyUnlimitedTime(), "");
  }
}

// Uses up all energy, opens a one-minute window and moves the clock by two periods and 7 seconds
// before the restart. The game has to come back with one change from 0 to 2, the 7 seconds kept
// and the expired window cleared.
TEST(EnergyAtStartUp, ARestartCatchesUpInOneGrantAndEndsAnExpiredWindow) {
  std::vector<std::pair<int, int>> changes;
  // Handed over as the prepare step, so it listens early enough to hear changes made during the
  // boot. Clearing the list drops the charges made before the restart.
  const auto listen = [&] {
    changes.clear();
    DispatcherMgr::OnG("UpdateEnergy", &changes, [&](int from, int to) { changes.emplace_back(from, to); });
  };
  RunningGame game({.passedLevel = 20, .prepare = listen});
  const int cap = cf_const::Instance().maxEnergyRecover;
  const int period = EnergyManager::Instance().GetRecoverCD();
  ASSERT_EQ(EnergyManager::Instance().EnergyCount(), cap) << "the starter pack fills it";
  for (int i = 0; i < cap; ++i) EnergyManager::Instance().ConsumeEnergy("fail");
  EnergyManager::Instance().AddEnergyUnlimitedTime(60);

  game.clock->Advance((2 * period + 7) * 1000);
  game.Restart();
  EXPECT_EQ(changes, (std::vector{std::pair{0, 2}}));
  EXPECT_EQ(EnergyManager::Instance().PastRecoverTime(), 7);
  EXPECT_EQ(EnergyManager::Instance().EnergyUnlimitedUTCTime(), 0);
}

}  // namespace
}  // namespace economy
