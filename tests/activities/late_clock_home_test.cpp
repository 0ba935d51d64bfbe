// The game starts while the game service holds its clock's answer back and the device's clock is off: the home
// screen shows the entrances as the save last knew them, and the moment the clock answers it shows what it says,
// without the player leaving home.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

#include "activities/battle_pass/battle_pass_manager.h"
#include "data/db.h"
#include "data/records/battle_pass.h"
#include "engine/scene_object.h"
#include "engine/settings.h"
#include "engine/time.h"
#include "foundation/time/time_manager.h"
#include "foundation/time/time_utils.h"
#include "shell/ui/layer_enum.h"
#include "shell/ui/layer_manager.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/scripted_server.h"
#include "support/ui_layers.h"
#include "support/web_wait.h"

namespace activities {
namespace {

using data::DB;
using testing_support::FindNode;

constexpr int64_t kDay = 86400;
const char* const kTimedEntrances[] = {"Victories",     "RoadToRiches", "EndlessTreasure", "GoldBlock",
                                       "WinningStreak", "StarLeague",   "BattlePass"};

// Friday 13 March 2026, 10:00 on the device's wall clock: an open day of the shipped events.
int64_t FridayMorning() {
  std::tm local{};
  local.tm_year = 2026 - 1900;
  local.tm_mon = 2;
  local.tm_mday = 13;
  local.tm_hour = 10;
  local.tm_isdst = -1;
  return engine::DeviceClock::FromLocal(local);
}

std::string TimeReply(int64_t utc) {
  const foundation::DateTime time(foundation::TimeUtils::ZeroUTC.Ticks() + utc * foundation::TimeSpan::TicksPerSecond,
                                  foundation::DateTimeKind::Utc);
  return R"({"code": 1, "data": ")" + time.ToString("yyyyMMddHHmmss") + R"("})";
}

// Only nodes that show are found.
bool Shown(const std::string& entrance) { return FindNode("TopBottom/" + entrance) != nullptr; }

std::vector<std::string> ShownEntrances() {
  std::vector<std::string> shown;
  for (const char* entrance : kTimedEntrances)
    if (Shown(entrance)) shown.emplace_back(entrance);
  return shown;
}

bool PassEnded() { return FindNode("TopBottom/BattlePass/Finished") != nullptr; }
std::string PassTime() { return testing_support::TextAt("TopBottom/BattlePass/Time/Text"); }

class LateClockAtHome : public testing::Test {
 protected:
  // A level-40 player who played on Friday morning with the service's clock, and bought the pass of a 14-day issue
  // that began a day before.
  LateClockAtHome() {
    server.ReplyOnce(TimeReply(now), 200, "/common/time");
    game.clock->Set(now * 1000);
    game.FinishLoading();
    CloseDialogs();
    data::BattlePass& pass = DB::BattlePass();
    pass.SetShortIssue(1);
    pass.SetRewardsPool(1);
    pass.SetUnlockLevel(0);
    pass.SetOpenTime(now - kDay);
    pass.SetIsBought(true);
    running = ShownEntrances();
    running.emplace_back("BattlePass");
    game.engine.reset();
  }

  void CloseDialogs() {
    game.Frames(32, 0.25);
    for (int i = 0; i < 12 && !testing_support::ContentOn(shell::LayerEnum::Popup).empty(); ++i) {
      testing_support::Click("Root/Close");
      game.Frames(16, 0.25);
    }
  }

  // The next start, an hour later, with the device's clock `off` seconds from the truth and the clock's answer held
  // back: the home screen shows while the answer is awaited. The answer is the time, or else `refusal`.
  void StartWhileTheClockIsAwaited(int64_t off, int refusal = 0, int64_t later = 3600) {
    now += later;
    server.Hold();
    if (refusal)
      server.ReplyOnce("busy", refusal, "/common/time");
    else
      server.ReplyOnce(TimeReply(now), 200, "/common/time");
    game.clock->Set((now + off) * 1000);
    game.Restart();
    // Sign-in and store give up after their seconds of the wall clock.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!shell::LayerManager::Instance().IsLayerVisible(shell::LayerEnum::Main) &&
           std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      game.Frames(1);
    }
    game.Seconds(1);
    ASSERT_FALSE(foundation::TimeManager::Instance().IsServerTimeSynced());
  }

  void Answer() {
    server.Release();
    testing_support::StepUntil([] { return foundation::TimeManager::Instance().IsServerTimeSynced(); });
    game.Frames(1);
  }

  void Refuse() {
    server.Release();
    testing_support::StepUntil([] { return foundation::TimeManager::Instance().HasServerTimeFailed(); });
    game.Frames(1);
  }

  testing_support::ScriptedServer server;
  int64_t now = FridayMorning();
  testing_support::RunningGame game{
      {.passedLevel = 40,
       .prepare = [this] { engine::Service<engine::Settings>().Set("ServiceUrl", server.Url("/")); },
       .load = false}};
  std::vector<std::string> running;
};

TEST_F(LateClockAtHome, ADeviceTwoWeeksAheadShowsThePassRunningAndEveryEntranceOnceTheClockAnswers) {
  ASSERT_GE(running.size(), 5u) << "the events of Friday morning";
  StartWhileTheClockIsAwaited(14 * kDay);
  ASSERT_TRUE(Shown("BattlePass"));
  EXPECT_FALSE(PassEnded()) << "the issue the save holds as running";
  EXPECT_FALSE(PassTime().empty());

  Answer();
  EXPECT_EQ(ShownEntrances(), running) << "without leaving home";
  EXPECT_FALSE(PassEnded());
  EXPECT_EQ(BattlePassManager::Instance().SecondsLeft(), 13 * kDay - 3600);
}

TEST_F(LateClockAtHome, ADeviceDaysBehindCountsThePassDownNoLongerThanItsIssue) {
  StartWhileTheClockIsAwaited(-4 * kDay);
  ASSERT_TRUE(Shown("BattlePass"));
  EXPECT_LE(BattlePassManager::Instance().SecondsLeft(), 14 * kDay);
  Answer();
  EXPECT_EQ(ShownEntrances(), running);
  EXPECT_EQ(BattlePassManager::Instance().SecondsLeft(), 13 * kDay - 3600);
}

TEST_F(LateClockAtHome, AClockRequestThatFailsStartsThePeriodsOfTheDevicesClockAtOnce) {
  // A week later the save's periods have ended; the new ones wait for the clock.
  StartWhileTheClockIsAwaited(0, 503, 7 * kDay);
  const char* const restarted[] = {"Victories", "RoadToRiches", "GoldBlock"};
  for (const char* entrance : restarted) ASSERT_FALSE(Shown(entrance)) << entrance << " waits for the clock";
  Refuse();
  ASSERT_FALSE(foundation::TimeManager::Instance().IsServerTimeSynced());
  for (const char* entrance : restarted) EXPECT_TRUE(Shown(entrance)) << entrance << ", without leaving home";
  EXPECT_FALSE(PassEnded());
}

}  // namespace
}  // namespace activities
