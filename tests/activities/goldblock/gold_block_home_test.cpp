/*
 * Drives the gold-block bar of the home screen in a running game: pending blocks flow into the
 * current row, a full row pays its reward, and the rest goes on to the next row. Boot writes the
 * starting record before the game is up; the tests then let game time pass and compare the shown
 * text with the stored counts. The closings counter tells how often the popup queue moved on. The
 * last test starts in a level instead and follows its collected blocks to the home bar.
 */
#include <gmock/gmock.h>

#include "activities/goldblock/gold_block_box.h"
#include "activities/goldblock/gold_product_manager.h"
#include "data/db.h"
#include "data/prop_id.h"
#include "data/records/bag.h"
#include "data/records/gold_block.h"
#include "data/records/turntable.h"
#include "data/records/user.h"
#include "foundation/events/dispatcher_mgr.h"
#include "play/flow/game_manager.h"
#include "support/level_player.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/time_zone.h"
#include "support/ui_layers.h"

namespace activities {
namespace {

using data::DB;
using testing_support::Click;
using testing_support::ContentOn;
using testing_support::TextAt;

// The running game's clock stands on day 800 after the schedule's start: the first day of period 200.
constexpr int kPeriod = 200;
constexpr int kRowOfTen = 3;  // of the shipped table: 10 blocks, 80 gold and a refresh; the next needs 10 too

int Money() { return DB::Bag().GetProp(data::PropID::Money); }
bool RewardsShown() { return ContentOn(shell::LayerEnum::Popup) == "RewardsDialog"; }

struct Bar {
  int pending, row, inRow;
};

class GoldBlockHome : public testing::Test {
 protected:
  // Starts the game from a stored row, its fill and the blocks still pending. With boxSeen left
  // true the activity's box does not open by itself, so it cannot cover the bar under test.
  void Boot(Bar bar, bool boxSeen = true) {
    game.emplace(testing_support::GameOptions{
        .passedLevel = 20,
        .preset =
            [bar, boxSeen] {
              data::GoldBlock& record = DB::GoldBlock();
              // Ties the record to the running period. With an older number the opening check
              // would begin a new period, which drops the pending blocks and puts the row back to
              // 1.
              record.SetLastTimeOpenIssues(kPeriod);
              record.SetGoldBlockCount(bar.pending);
              record.SetGoldBlockActivityLevel(bar.row);
              record.SetGoldBlockCountInActivity(bar.inRow);
              record.SetIsAutoEjectedDialog(boxSeen);
            },
        .prepare = [this] { foundation::DispatcherMgr::On("Popup_Closed", this, [this] { ++closings; }); }});
    // The star league's join box comes first on this visit; the player closes it.
    if (ContentOn(shell::LayerEnum::Popup) == "StarActivityActivationBox") {
      game->Seconds(0.5);
      ASSERT_TRUE(Click("StarActivityActivationBox/Root/Close"));
      game->Seconds(0.5);
    }
  }
  // The Popup_Closed handler captures this fixture, so it has to be removed before the fixture is
  // gone.
  ~GoldBlockHome() override { foundation::DispatcherMgr::OffAll(this); }

  // Declared before the game, so the zone is set before the game is built and restored only after
  // it is destroyed.
  testing_support::ScopedTimeZone utc{"UTC"};
  // Empty until Boot, because the preset needs the values each test chooses.
  std::optional<testing_support::RunningGame> game;
  // Tests compare it with a value taken after Boot, so closings during start-up do not count.
  int closings = 0;
};

TEST_F(GoldBlockHome, APartialFillCountsUpAndAdvancesTheQueueOnce) {
  // 4 in the row plus 3 pending gives 7 of 10: nothing is left pending, and with the row
  // unfinished no reward dialog appears.
  Boot({.pending = 3, .row = kRowOfTen, .inRow = 4});
  EXPECT_EQ(TextAt("GoldBlock/Progress/Count"), "4/10");
  const int closedBefore = closings;
  game->Seconds(4);
  EXPECT_EQ(TextAt("GoldBlock/Progress/Count"), "7/10");
  EXPECT_EQ(GoldProductManager::Instance().GoldBlockCountInActivity(), 7);
  EXPECT_EQ(GoldProductManager::Instance().GoldBlockCount(), 0);
  EXPECT_EQ(closings - closedBefore, 1);
  EXPECT_FALSE(RewardsShown());
}

TEST_F(GoldBlockHome, ACompletedRowPaysAtOnceShowsItAndFillsTheNextWithTheRest) {
  // The row lacks 6 of its 10 blocks, so 6 of the 9 pending complete it and 3 stay pending until
  // the dialog is closed.
  Boot({.pending = 9, .row = kRowOfTen, .inRow = 4});
  const int money = Money();
  game->Seconds(3.5);
  ASSERT_TRUE(RewardsShown());
  EXPECT_EQ(Money(), money + 80) << "granted before the dialog, which only shows it";
  EXPECT_EQ(DB::GoldBlock().GoldBlockActivityLevel(), kRowOfTen + 1);
  EXPECT_EQ(GoldProductManager::Instance().GoldBlockCount(), 3);
  const int closedBefore = closings;
  ASSERT_TRUE(Click("RewardsDialog/Receive"));
  game->Seconds(3);
  EXPECT_EQ(Money(), money + 80);
  // The 3 left over have moved into the next row; the balance has not changed again since the row
  // was completed.
  EXPECT_EQ(TextAt("GoldBlock/Progress/Count"), "3/10");
  EXPECT_EQ(GoldProductManager::Instance().GoldBlockCount(), 0);
  EXPECT_EQ(closings - closedBefore, 1) << "one advance for the whole chain";
}

TEST_F(GoldBlockHome, AnExactFillEndsAfterTheRewardsWithoutAnotherPass) {
  // 4 plus 6 fills the row exactly, so after the dialog the next row starts at 0 with nothing left
  // to pour in.
  Boot({.pending = 6, .row = kRowOfTen, .inRow = 4});
  game->Seconds(3.5);
  ASSERT_TRUE(RewardsShown());
  ASSERT_TRUE(Click("RewardsDialog/Receive"));
  game->Seconds(2);
  EXPECT_EQ(TextAt("GoldBlock/Progress/Count"), "0/10");
  EXPECT_EQ(GoldProductManager::Instance().GoldBlockCount(), 0);
}

TEST_F(GoldBlockHome, ARowAlreadyPastItsTargetPaysOnceAndKeepsThePending) {
  // 12 blocks already exceed the target of 10, so the row pays without taking from the pending 2.
  // The 2/10 shown at the end is those pending blocks: had the old surplus of 2 been carried over
  // as well, the bar would read 4/10.
  Boot({.pending = 2, .row = kRowOfTen, .inRow = 12});
  const int money = Money();
  game->Seconds(3.5);
  ASSERT_TRUE(RewardsShown());
  EXPECT_EQ(Money(), money + 80);
  EXPECT_EQ(GoldProductManager::Instance().GoldBlockCount(), 2) << "nothing moved, nothing added";
  ASSERT_TRUE(Click("RewardsDialog/Receive"));
  game->Seconds(3);
  EXPECT_EQ(Money(), money + 80);
  EXPECT_EQ(TextAt("GoldBlock/Progress/Count"), "2/10");
}

TEST_F(GoldBlockHome, AStoredRowThatIsMissingHidesTheBar) {
  // No row 99 exists, so there is no target to fill: the bar is hidden and the 5 pending blocks
  // are kept for later.
  Boot({.pending = 5, .row = 99, .inRow = 0});
  game->Seconds(3);
  EXPECT_FALSE(testing_support::FindNode("GoldBlock/Progress"));
  EXPECT_EQ(GoldProductManager::Instance().GoldBlockCount(), 5);
}

TEST_F(GoldBlockHome, TheBoxOpensByItselfOnceAndItsPlayButtonStartsALevel) {
  Boot({.pending = 0, .row = 1, .inRow = 2}, false);
  game->Seconds(1);
  ASSERT_EQ(ContentOn(shell::LayerEnum::Popup), "GoldBlockBox");
  EXPECT_EQ(TextAt("GoldBlockBox/Root/Progress/Count"), "2/6");
  ASSERT_TRUE(Click("GoldBlockBox/Root/Play"));
  game->AwaitPlay();
  // The flag that Boot stored as false is now set, which keeps the box from opening by itself
  // again.
  EXPECT_TRUE(DB::GoldBlock().IsAutoEjectedDialog());
}

}  // namespace
}  // namespace activities

namespace activities {
namespace {

TEST(GoldBlockLevel, AWonGoldLevelCollectsItsBlocksAndTheHomeBarPaysThem) {
  const testing_support::ScopedTimeZone utc{"UTC"};
  testing_support::LevelGame game(21, {.preset = [] {
                                        DB::GoldBlock().SetLastTimeOpenIssues(kPeriod);
                                        DB::GoldBlock().SetIsAutoEjectedDialog(true);
                                        DB::Turntable().SetLastOpenTurntableLevel(20);  // no wheel is due
                                      }});
  GoldProductManager& manager = GoldProductManager::Instance();
  // Without planned gold the wait for a first collected block could not end as meant, so the test
  // stops here.
  ASSERT_GT(manager.AllGoldBlockCount(), 0) << "the level's stage plans gold";
  game.PlayUntil([&] { return manager.CollectCount() > 0; });
  EXPECT_EQ(TextAt("GoldBlock/Text"), std::to_string(manager.CollectCount()) + "/" +
                                          std::to_string(manager.AllGoldBlockCount()));
  game.PlayToEnd();
  ASSERT_EQ(DB::User().MaxPassedLevel(), 21) << "won";
  const int collected = manager.CollectCount();
  // Winning turns the blocks collected in the level into pending ones, which the home bar then
  // consumes.
  EXPECT_EQ(manager.GoldBlockCount(), collected);

  game.AwaitVictoryDialog();
  const int money = Money();
  game.Frames(32, 0.25);
  // The victory dialog may offer different buttons; the first of the three that can be clicked is
  // used and the others are left alone.
  ASSERT_TRUE(Click("Home") || Click("SmallHome") || Click("Next"));
  game.RunUntil([&] { return manager.GoldBlockCount() == 0 && !RewardsShown(); }, 20);
  // The bar starts empty at row 1, so 4 collected blocks leave it at 4, while 6 complete the row
  // and leave 0 in the next.
  EXPECT_EQ(manager.GoldBlockCountInActivity(), collected % 6) << "row 1 needs 6";
  if (collected >= 6) {
    EXPECT_GT(Money(), money);
  }
}

}  // namespace
}  // namespace activities
