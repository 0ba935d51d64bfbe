/*
 * Sends console commands to the controller with the text a tester would type and checks the stored
 * records, the bad-input log line and the selection event. The table test runs its cases in order
 * on a single game, so a case starts from what the ones before it stored, and a refused command is
 * recognised by the earlier value still standing. The clearing tests follow the account wipe into
 * the reload and finish loading before they end. The level tests use a LevelGame, since the time
 * command acts on the running level's model.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include <nlohmann/json.hpp>
#include <vector>

#include "console/gm_controller.h"
#include "data/db.h"
#include "data/records/account.h"
#include "data/records/bag.h"
#include "data/records/battle_pass.h"
#include "data/records/gift_stalls.h"
#include "data/records/other.h"
#include "data/records/road_to_riches.h"
#include "data/records/star_activity.h"
#include "data/records/user.h"
#include "data/records/winning_streak_rank.h"
#include "economy/pigbank/pig_bank_manager.h"
#include "foundation/events/dispatcher_mgr.h"
#include "platform/desktop/analytics_stand_ins.h"
#include "puzzle/difficulty/dynamic_difficulty_manager.h"
#include "shell/ui/layer_enum.h"
#include "store/purchase/stores_mgr.h"
#include "support/game_service.h"
#include "support/level_player.h"
#include "support/log_capture.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/ui_layers.h"
#include "support/web_wait.h"

namespace console {
namespace {

using data::DB;
using data::PropID;
using foundation::DispatcherMgr;
using namespace testing_support;

constexpr const char* kBadInput = "输入的数值不正确";

// Counts "GM_OnSelected" and the types it carried.
struct Selections {
  Selections() {
    // The handler captures this, so the destructor has to take it off again, or a later event
    // would push into a destroyed vector.
    DispatcherMgr::On(GMController::kOnSelected, this, [this](int type) { types.push_back(type); });
  }
  ~Selections() { DispatcherMgr::OffAll(this); }
  std::vector<int> types;
};

void Command(GMType type, const std::string& input1, const std::string& input2 = "") {
  GMController::Instance().SetDate(type, input1, input2);
}

TEST(GMControllerRows, TheListHoldsEveryCommandOnceInItsOrder) {
  RunningGame game({.passedLevel = 6});
  const auto& rows = GMController::Instance().GameInfo();
  ASSERT_EQ(rows.size(), 23u);
  EXPECT_EQ(rows[0].Title, "道具");
  EXPECT_EQ(rows[1].gMType, GMType::BattlePassUnlockLevel);
  EXPECT_EQ(rows[1].InputTitle2, "");
  EXPECT_EQ(rows[3].InputTitle1, "Second");
  EXPECT_EQ(rows[3].Des, "改变局内时间,输入数字为seconds，正数为加，负数为减");
  EXPECT_EQ(rows[13].Title, "修改星星联赛  玩家段位");
  EXPECT_EQ(rows[22].gMType, GMType::WinningStreak);
  EXPECT_EQ(rows[11].Des, " ");
  // 14 characters are exactly the first label line with its line break: 6 + 1 + 6 + 1.
  EXPECT_EQ(rows[9].Des.substr(0, 14), "region|String\n");
  // Types 0 to 22 are 23 values, as many as the rows counted above, so a type without a row shows
  // up here.
  for (int type = 0; type <= 22; ++type) EXPECT_NE(GMController::Instance().Find(static_cast<GMType>(type)), nullptr);
}

// One command and what it should leave behind. bad means that the text itself is refused with one
// log line; a command that the record turns down later still has bad false. check may be null
// where the log line and the event are all that is looked at.
struct Case {
  const char* name;
  GMType type;
  std::string input1;
  std::string input2;
  bool bad;
  std::function<void()> check;
};

struct GMControllerTest : testing::Test {
  GMControllerTest() : game({.passedLevel = 6}) {}
  RunningGame game;
};

TEST_F(GMControllerTest, EachCommandWritesItsRecordAndABadInputChangesNothing) {
  // These are read before the first command, because the cases change the same records and compare
  // them with the starting amounts.
  const int stars = DB::Bag().GetProp(PropID::Star), sum = DB::User().SumStar();
  const int money = DB::Bag().GetProp(PropID::Money), hints = DB::Bag().GetProp(PropID::Hint);
  const auto& difficulty = puzzle::DynamicDifficultyManager::Instance();
  const int lowest = difficulty.DifficultyLevelMin();
  const int pigBankMost = economy::PigBankManager::Instance().MaxGoldReward();
  // The order matters. Tier 3 is stored first so that tiers 0 and 7 can be seen to leave 3 in
  // place, and the pig bank is filled to its maximum before one more and -1 are tried.
  const std::vector<Case> cases = {
      {"stars reach the bag and the sum", GMType::Prop, "1", "5", false,
       [&] {
         EXPECT_EQ(DB::Bag().GetProp(PropID::Star), stars + 5);
         EXPECT_EQ(DB::User().SumStar(), sum + 5);
       }},
      {"an overspend the bag refuses leaves the sum", GMType::Prop, "1", "-100000", false,
       [&] {
         // The text is a valid number, so no bad input is logged; it is the bag that turns the
         // spending down. Both totals keep the 5 of the case before, which shows that a refused
         // spend does not reach the sum either.
         EXPECT_EQ(DB::Bag().GetProp(PropID::Star), stars + 5);
         EXPECT_EQ(DB::User().SumStar(), sum + 5);
       }},
      {"hints", GMType::Prop, "10", "3", false, [&] { EXPECT_EQ(DB::Bag().GetProp(PropID::Hint), hints + 3); }},
      {"id 23 ends unlimited energy", GMType::Prop, "23", "7", false,
       [&] {
         EXPECT_EQ(DB::Bag().EnergyUnlimitedUTCTime(), 0);
         EXPECT_EQ(DB::Bag().GetProp(PropID::Money), money);
       }},
      {"an id of no prop", GMType::Prop, "5", "3", true, nullptr},
      {"a count missing", GMType::Prop, "0", "", true, [&] { EXPECT_EQ(DB::Bag().GetProp(PropID::Money), money); }},
      {"a count beyond 32 bits", GMType::Prop, "0", "99999999999", true,
       [&] { EXPECT_EQ(DB::Bag().GetProp(PropID::Money), money); }},
      {"level", GMType::Level, "12", "", false,
       [] {
         // The current level is the passed one plus 1, so 12 gives 13. That is why 2147483646 is
         // the highest level accepted, giving 2147483647, while 2147483647 itself would have a
         // successor outside 32 bits and is refused. The table then returns to 12.
         EXPECT_EQ(DB::User().MaxPassedLevel(), 12);
         EXPECT_EQ(DB::User().MaxChallengedLevel(), 12);
         EXPECT_EQ(DB::User().LevelFailCount(), 0);
       }},
      {"a negative level", GMType::Level, "-1", "", true, [] { EXPECT_EQ(DB::User().MaxPassedLevel(), 12); }},
      {"a level with no level after it", GMType::Level, "2147483647", "", true,
       [] { EXPECT_EQ(DB::User().GetCurrentLevel(), 13); }},
      {"the highest level the game can go on from", GMType::Level, "2147483646", "", false,
       [] { EXPECT_EQ(DB::User().GetCurrentLevel(), 2147483647); }},
      {"back to level 12", GMType::Level, "12", "", false, nullptr},
      {"a level that is no number", GMType::Level, "x", "", true, nullptr},
      {"tier 3", GMType::CostGear, "3", "", false, [] { EXPECT_EQ(DB::GiftStalls().CurrentStall(), 3); }},
      {"tier 0", GMType::CostGear, "0", "", true, [] { EXPECT_EQ(DB::GiftStalls().CurrentStall(), 3); }},
      {"tier 7", GMType::CostGear, "7", "", true, [] { EXPECT_EQ(DB::GiftStalls().CurrentStall(), 3); }},
      {"ads off", GMType::Ad, "0", "", false, [] { EXPECT_TRUE(store::StoresMgr::Instance().AdFree()); }},
      {"ads on", GMType::Ad, "", "", false, [] { EXPECT_FALSE(store::StoresMgr::Instance().AdFree()); }},
      {"the easiest difficulty", GMType::DynamicDifficulty, std::to_string(lowest), "", false, nullptr},
      {"battle pass", GMType::BattlePassUnlockLevel, "4", "", false,
       [] { EXPECT_EQ(DB::BattlePass().UnlockLevel(), 4); }},
      {"a pass level with no level after it", GMType::BattlePassUnlockLevel, "2147483647", "", true,
       [] { EXPECT_EQ(DB::BattlePass().UnlockLevel(), 4); }},
      {"gold blocks do nothing", GMType::GoldBlockCount, "9", "", false, nullptr},
      {"rank", GMType::StarActivityChangePlayerRank, "3", "x", false,
       [] {
         // A second input that is no number does not count as bad for the rank: the big level
         // becomes 3 and the small one is 1. The league points likewise take "x" as 0 without a
         // log line.
         EXPECT_EQ(DB::StarActivity().RankLevelBig(), 3);
         EXPECT_EQ(DB::StarActivity().RankLevelSmall(), 1);
       }},
      {"league points", GMType::StarActivityChangePlayerPoint, "x", "", false,
       [] { EXPECT_EQ(DB::StarActivity().StarCount(), 0); }},
      {"league points", GMType::StarActivityChangePlayerPoint, "40", "", false,
       [] { EXPECT_EQ(DB::StarActivity().StarCount(), 40); }},
      {"opponents cleared", GMType::ClearStarActivityRankList, "", "", false,
       [] { EXPECT_TRUE(std::as_const(DB::StarActivity()).Players().empty()); }},
      {"pig bank", GMType::PigBankCount, "250", "", false, [] { EXPECT_EQ(DB::Other().PigBankGold(), 250); }},
      {"a full pig bank", GMType::PigBankCount, std::to_string(pigBankMost), "", false,
       [&] { EXPECT_EQ(DB::Other().PigBankGold(), pigBankMost); }},
      {"more than the pig bank holds", GMType::PigBankCount, std::to_string(pigBankMost + 1), "", true,
       [&] { EXPECT_EQ(DB::Other().PigBankGold(), pigBankMost); }},
      {"a pig bank below nothing", GMType::PigBankCount, "-1", "", true,
       [&] { EXPECT_EQ(DB::Other().PigBankGold(), pigBankMost); }},
      {"pig bank shown", GMType::PigBankIsFullShowed, "1", "", false,
       [] { EXPECT_EQ(DB::Other().PigBankIsFullShowed(), 1); }},
      {"pig bank, no number", GMType::PigBankIsFullShowed, "", "", true,
       [] { EXPECT_EQ(DB::Other().PigBankIsFullShowed(), 1); }},
      {"road", GMType::RoadToRichesCount, "6", "", false, [] { EXPECT_EQ(DB::RoadToRiches().PlayProgress(), 6); }},
      {"medals", GMType::WinningStreak, "17", "", false,
       [] { EXPECT_EQ(DB::WinningStreakRank().WinningStreakRankingData().Medals, 17); }},
      {"no such type", static_cast<GMType>(23), "1", "1", false, nullptr},
  };
  // Lives across all cases and is emptied before each, while the LogCapture is made anew, so both
  // count a single command.
  Selections selections;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    selections.types.clear();
    Command(c.type, c.input1, c.input2);
    EXPECT_EQ(log.Count(kBadInput), c.bad ? 1 : 0);
    // The event comes exactly once whatever became of the input, even for type 23, which lies past
    // the last row.
    EXPECT_EQ(selections.types, std::vector<int>{static_cast<int>(c.type)});
    if (c.check) c.check();
  }
}

TEST_F(GMControllerTest, StarsAddedToTheLargestSumStopThere) {
  // Only 2 are left below the limit, so adding 5 has to stop at the maximum instead of
  // overflowing.
  DB::User().SetSumStar(std::numeric_limits<int>::max() - 2);
  Command(GMType::Prop, "1", "5");
  EXPECT_EQ(DB::User().SumStar(), std::numeric_limits<int>::max());
}

TEST_F(GMControllerTest, DifficultyTakesItsWholeRangeAndNothingBeyond) {
  const auto& difficulty = puzzle::DynamicDifficultyManager::Instance();
  for (const int level : {difficulty.DifficultyLevelMin(), difficulty.DifficultyLevelMax()}) {
    Command(GMType::DynamicDifficulty, std::to_string(level));
    EXPECT_EQ(DB::User().DifficultyLevel(), level);
  }
  // Created after the accepted values, so that it counts just the two refusals. The maximum was
  // stored last and must still stand.
  LogCapture log;
  Command(GMType::DynamicDifficulty, std::to_string(difficulty.DifficultyLevelMax() + 1));
  Command(GMType::DynamicDifficulty, std::to_string(difficulty.DifficultyLevelMin() - 1));
  EXPECT_EQ(DB::User().DifficultyLevel(), difficulty.DifficultyLevelMax());
  EXPECT_EQ(log.Count(kBadInput), 2);
}

TEST_F(GMControllerTest, SignedOutTheAccountIsWipedAtOnce) {
  // With an empty token there is no answer to wait for, so the record is checked right after the
  // command. The wipe also starts loading the game anew, which is completed before the fixture
  // goes.
  DB::Account().SetToken("");
  Command(GMType::ClearAccount, "");
  EXPECT_EQ(DB::User().MaxPassedLevel(), 0);
  game.FinishLoading();
}

struct SignedIn : testing::Test {
  // Declared before game, because prepare uses it while the game is set up. Members are destroyed
  // in reverse order, so the service also outlives the game.
  GameService service;
  RunningGame game{{.passedLevel = 6, .prepare = [this] { service.ApplySettings(); }}};
};

TEST_F(SignedIn, TheAccountIsDeletedOnTheServiceAndTheDialogsClose) {
  // Kept as a copy, because the service is asked about this token after the account has been
  // wiped.
  const std::string token = DB::Account().Token();
  ASSERT_FALSE(token.empty());
  Selections selections;
  Command(GMType::ClearAccount, "");
  // Closing the dialogs and sending the event do not wait for the service, so they are checked
  // before SettleWeb; the wipe is checked once the answer is in.
  EXPECT_EQ(ContentOn(shell::LayerEnum::Popup), "");
  EXPECT_EQ(selections.types, std::vector<int>{6});
  SettleWeb();
  EXPECT_EQ(DB::User().MaxPassedLevel(), 0);
  EXPECT_NE(service.Data("GET", token)["code"], 1);
  game.FinishLoading();
}

TEST(GMControllerInLevel, TimeAddsSecondsToTheRunningLevel) {
  LevelGame game(4);
  const float before = LevelGame::Model().Timer();
  Command(GMType::Time, "30");
  EXPECT_NEAR(LevelGame::Model().Timer(), before + 30, 0.5f);
  Command(GMType::Time, "-10");
  EXPECT_NEAR(LevelGame::Model().Timer(), before + 20, 0.5f);
}

// Taking more time than is left, or a clock set to zero, is the time running out: the level ends timed out
// rather than standing at 0:00 and taking moves. So in the first level too, whose clock stands still while its
// guide plays; and the dialogs name the time as the reason.
TEST(GMControllerInLevel, AClockTakenToZeroOrBelowEndsTheLevelAsTimedOut) {
  for (const int level : {1, 4})
    for (const bool byConsole : {true, false}) {
      if (level == 1 && !byConsole) continue;  // nothing but a command moves a clock that stands still
      SCOPED_TRACE(::testing::Message() << "level " << level << (byConsole ? ", console" : ", clock at zero"));
      LevelGame game(level);
      // The cast drops the fraction, and 100 more makes sure of passing zero: with 180.7 left the
      // command takes 280, which would give -99.3 without a floor at 0.
      if (byConsole)
        Command(GMType::Time, std::to_string(-static_cast<int>(LevelGame::Model().Timer()) - 100));
      else
        LevelGame::Model().SetTimer(0);
      EXPECT_GE(LevelGame::Model().Timer(), 0) << "no time below none";
      game.Seconds(1);
      EXPECT_TRUE(LevelGame::Model().IsEnd());
      game.Seconds(2);
      ASSERT_EQ(ContentOn(shell::LayerEnum::Popup), "FailureDialog");
      EXPECT_EQ(TextAt("FailureDialog/Panel/Root/Window/Reason/Text"), "Time's up!");
      const auto tracked = engine::Service<platform::desktop::ThinkingAnalyticsStandIn>().CallsOf("track");
      const auto fail = std::ranges::find(tracked, "Level_Fail", &platform::desktop::StandIn::Call::name);
      // The iterator is dereferenced next, so a missing event has to end the test here.
      ASSERT_NE(fail, tracked.end());
      EXPECT_EQ(fail->properties["Type"], "Time");
      game.Seconds(1);
      ASSERT_TRUE(Click("FailureDialog/Panel/Root/Close"));
      game.Seconds(1);
      ASSERT_EQ(ContentOn(shell::LayerEnum::Popup), "RestartInFailDialog");
      EXPECT_EQ(TextAt("RestartInFailDialog/Root/Well/Reason"), "Time's up!");
    }
}

// The clock counts whole seconds: one the HUD and the stars could not count is refused.
TEST(GMControllerInLevel, ATimeBeyondWhatTheClockCountsIsRefused) {
  LevelGame game(4);
  const float before = LevelGame::Model().Timer();
  LogCapture log;
  Command(GMType::Time, "2147483647");
  // The text fits 32 bits, so this refusal is about the time it would lead to, not about reading
  // the number.
  EXPECT_EQ(log.Count(kBadInput), 1);
  EXPECT_NEAR(LevelGame::Model().Timer(), before, 0.5f);
}

}  // namespace
}  // namespace console
