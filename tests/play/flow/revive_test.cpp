/*
 * Checks what a revive does: which offer belongs to a revive count, what is counted, how added
 * seconds are shown, and how a board reset treats goods and clock. Reviving starts a level and
 * gathers the flag of each GameReviveEvent; BoardReset runs the same fixture on several levels.
 * The last argument of ReviveByGold and ReviveByAd decides the path: true leaves the board as it
 * is, false resets it.
 */
#include <gmock/gmock.h>

#include "data/config/common_const.h"
#include "data/db.h"
#include "data/records/user.h"
#include "foundation/events/dispatcher_mgr.h"
#include "play/flow/revive_controller.h"
#include "play/flow/revive_manager.h"
#include "shell/ui/layer_manager.h"
#include "support/config_fixture.h"
#include "support/level_player.h"
#include "support/log_capture.h"
#include "support/pointer_driver.h"

namespace play {
namespace {

using namespace testing_support;

class Reviving : public ::testing::Test {
 protected:
  explicit Reviving(int level = 4) : game(level) {
    subscriber.Subscribe<ReviveController::GameReviveEvent>(
        [this](const ReviveController::GameReviveEvent& e) { resets.push_back(e.IsShow()); });
  }

  LevelGame game;
  // Needs game to be declared above it, since members are initialized in the order of declaration.
  GameManager& manager = game.Manager();
  foundation::EventSubscriber subscriber;
  std::vector<bool> resets;
};

TEST_F(Reviving, TheOfferFollowsTheReviveCountFromTheOpeningLevelOn) {
  // The second column is the revive count that a row serves. Rows 2 and 3 share the count 2, so
  // both ids have to turn up for it.
  InstallConfig<ReviveConfig>("1,1,100,30\n2,2,200,30\n3,2,250,30\n4,5,500,30\n");
  ReviveManager& revives = ReviveManager::Instance();
  revives.InitData();
  // Each case is opening level, revive count and expected ids, on level 4. With the opening level
  // at 5 the count is ignored and row 1 is offered. From the opening level on, a count without a
  // row, here 3 or 0, gets row 4.
  const std::tuple<int, int, std::set<int>> cases[] = {
      {5, 2, {1}}, {4, 1, {1}}, {4, 2, {2, 3}}, {4, 3, {4}}, {4, 0, {4}}};
  for (const auto& [openLevel, times, ids] : cases) {
    EditConfig<data::CommonConst>().ReviveSendPropOpenLevel = openLevel;
    std::set<int> offered;
    // Rows that share a count are drawn by chance, so the set is built from many draws.
    for (int draw = 0; draw < 40; ++draw) offered.insert(revives.GetReviveInfo(times)->Id);
    EXPECT_EQ(offered, ids) << openLevel << " " << times;
  }

  const LogCapture log;
  // With no rows there is no offer: the answer is null and a message is logged, so callers must
  // expect null.
  InstallConfig<ReviveConfig>();
  revives.InitData();
  EXPECT_EQ(revives.GetReviveInfo(0), nullptr);
  EXPECT_TRUE(log.Contains("Revive"));
}

TEST_F(Reviving, AfterATimeOutTheBoardStaysAndTheReviveIsCounted) {
  manager.ReviveByGold({}, true);
  manager.ReviveByAd({}, true);
  manager.ReviveByAd({}, true);
  // One gold and two ad revives are counted apart in the level's statistics, but together, as 3,
  // in the user record.
  EXPECT_TRUE(resets.empty());
  EXPECT_EQ(game.Model().Statistics().ReviveCount, 1);
  EXPECT_EQ(game.Model().Statistics().ReviveByAdCount, 2);
  EXPECT_EQ(data::DB::User().ReviveTimes(), 3);
}

TEST_F(Reviving, TheAddedSecondsFlyToTheClock) {
  Revive row;
  // Zero seconds must create no item at all.
  row.AddTimes = 0;
  foundation::DispatcherMgr::Emit("ReviveShowAddTime", row);
  EXPECT_EQ(FindNode("RevivePropItem"), nullptr);
  row.AddTimes = 45;
  foundation::DispatcherMgr::Emit("ReviveShowAddTime", row);
  EXPECT_EQ(TextAt("RevivePropItem"), "45s");
  // The handle follows one item through two steps: after 1.2 seconds it is hidden but still
  // exists, and after 3.1 seconds it is destroyed and the handle is empty.
  const engine::Handle<engine::SceneObject> item = FindNode("RevivePropItem");
  game.Seconds(1.2);
  EXPECT_FALSE(item->ActiveSelf());
  EXPECT_GT(ScreenCenter(*item).y, 1100);
  game.Seconds(1.9);
  EXPECT_FALSE(item);
}

TEST_F(Reviving, LeavingDuringABoardResetDoesNotHoldTheNextLevel) {
  manager.ReviveByAd({}, false);
  // Leaves while the reset is still running; the new level must nevertheless load and accept a
  // move.
  manager.ReplayGame(true);
  EXPECT_NO_THROW(game.AwaitLevel());
  EXPECT_NO_THROW(game.Play(game.BestMove().value()));
}

// Plain shelves, a lock, single-push shelves, question marks.
struct BoardReset : ::testing::WithParamInterface<int>, Reviving {
  BoardReset() : Reviving(GetParam()) {}
};

TEST_P(BoardReset, StopsTheClockKeepsEveryProductAndLeavesTheLevelWinnable) {
  const LogCapture log;
  // Some goods are completed first, so the reset works on a board already in play.
  game.PlayUntil([&] { return game.Model().CompleteProductCount() >= 3; });
  const int goods = game.Model().TotalProductCount();
  const float seconds = manager.Timer();
  manager.ReviveByGold({}, false);
  // Half a second in, the reset is still under way, and the goods must add up even then.
  game.Seconds(0.5);
  EXPECT_EQ(game.Model().TotalProductCount(), goods);
  // The second flag, false, marks the end of the reset. The clock is compared right there, before
  // it runs on.
  game.RunUntil([&] { return resets.size() == 2; });
  EXPECT_THAT(resets, ::testing::ElementsAre(true, false));
  EXPECT_EQ(manager.Timer(), seconds);

  game.Frames(8, 0.1);
  game.PlayToEnd();
  EXPECT_EQ(data::DB::User().MaxPassedLevel(), GetParam());
  EXPECT_THAT(log.Errors(), ::testing::IsEmpty());
}
INSTANTIATE_TEST_SUITE_P(Levels, BoardReset, ::testing::Values(4, 6, 9, 13));

}  // namespace
}  // namespace play
