/*
 * Checks how a cash purchase makes the puzzle easier, in two separate ways. Bought inside a level,
 * it raises an easing value that a later stage uses to pick its difficulty row; bought just before
 * a hard level, it records steps down whose size depends on the price. The tests wait for the
 * purchase manager, buy through a shared helper that also takes the rewards, and then read the
 * difficulty manager or the saved record.
 */
#include <gtest/gtest.h>

#include "data/db.h"
#include "data/records/hard_difficulty.h"
#include "data/records/user.h"
#include "foundation/events/event_subscriber.h"
#include "puzzle/difficulty/difficulty_level.h"
#include "puzzle/difficulty/dynamic_difficulty_manager.h"
#include "puzzle/difficulty/hard_difficulty_manager.h"
#include "puzzle/building/level_selector.h"
#include "store/catalogue/store_ref.h"
#include "store/purchase/iap_manager.h"
#include "store/purchase/stores_mgr.h"
#include "support/level_player.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"

namespace store {
namespace {

using puzzle::DynamicDifficultyManager;
using testing_support::LevelGame;

constexpr int kHintPack = 6;   // $1.99
constexpr int kGoldChest = 3;  // $4.99

// Of the shipped loop from level 31: 34 is ordinary and in two stages, 40 is hard.
constexpr int kTwoStages = 34;
constexpr int kHard = 40;

// Buys and lets the delivery run its course. Click answers false when no rewards dialog shows, and
// the extra second is then skipped. A refused purchase ends only this helper, with the test marked
// as failed.
void BuyAndSettle(testing_support::RunningGame& game, int storeId) {
  ASSERT_TRUE(IAPManager::Instance().Buy(*StoresMgr::Catalogue()[storeId]));
  game.Seconds(2);
  // The bought items are shown: the player takes them.
  if (testing_support::Click("RewardsDialog/Receive")) game.Seconds(1);
}

// Counts the changes of difficulty level announced during its life. The handler captures this, so
// an instance must not be copied or moved, and events is declared after count so that it is
// destroyed first.
struct Announced {
  Announced() {
    events.Subscribe<DynamicDifficultyManager::ChangeLevelEvent>(
        [this](const DynamicDifficultyManager::ChangeLevelEvent&) { ++count; });
  }
  int count = 0;
  foundation::EventSubscriber events;
};

TEST(PurchaseDifficulty, ACashPurchaseEasesTheRunningLevelAndOnlyALaterStagePicksItsRowAgain) {
  // A player tuned well above the first stage's level, so that an eased row differs from it.
  LevelGame game(kTwoStages, {.preset = [] { data::DB::User().SetDifficultyLevel(8); }});
  game.RunUntil([] { return IAPManager::Instance().IsInitialized(); });
  ASSERT_FALSE(puzzle::HardDifficultyManager::Instance().IsHard());
  ASSERT_GT(game.Manager().StageInfosCount(), 1);
  DynamicDifficultyManager& difficulty = DynamicDifficultyManager::Instance();
  const puzzle::DifficultyLevel* firstRow = difficulty.DifficultyLevel();
  const int eased = difficulty.DifficultyInLevelPurchase();
  ASSERT_NE(firstRow, nullptr);
  // Makes the check for an unchanged row mean something: even 3 levels easier, the player's level
  // lies above the first row's, so picking again would give a different row.
  ASSERT_GT(difficulty.GetFixedDifficultyLevel(false) - 3, firstRow->LevelIndex);
  // Created after the level is built, so announcements from the set-up are not counted.
  Announced announced;

  BuyAndSettle(game, kHintPack);
  EXPECT_EQ(difficulty.DifficultyInLevelPurchase(), eased + 3);
  EXPECT_EQ(difficulty.DifficultyLevel(), firstRow) << "the first stage keeps the row it was built with";
  EXPECT_EQ(announced.count, 0);

  // Stages count from 0, so this plays on to the second one. The row is read only when play has
  // begun there.
  game.PlayUntil([&] { return game.Manager().CurrentStage() == 1; });
  game.RunUntil([&] { return game.Manager().Playing(); });
  const puzzle::DifficultyLevel* stageRow = difficulty.DifficultyLevel();
  BuyAndSettle(game, kHintPack);
  // Each purchase adds 3 and the sum stops at 5: from 0, the first gives 3 and the second 5, not
  // 6.
  EXPECT_EQ(difficulty.DifficultyInLevelPurchase(), std::min(eased + 6, 5)) << "up to the limit";
  ASSERT_NE(difficulty.DifficultyLevel(), nullptr);
  EXPECT_EQ(difficulty.DifficultyLevel()->LevelIndex, difficulty.GetFixedDifficultyLevel(false));
  // An announcement is due only if the purchase led to another row. The count runs on from the
  // first purchase, so the change of stage must not have added to it.
  EXPECT_EQ(announced.count, difficulty.DifficultyLevel() != stageRow ? 1 : 0);
}

// With 39 levels passed, the hard level 40 is next. The small pack takes off 1 level; the chest
// takes off 2 more, which makes 3; the second chest changes nothing, as two steps are already
// recorded.
TEST(PurchaseDifficulty, BeforeAHardLevelEachPurchaseTakesOffLevelsByItsPriceUpToTheLimit) {
  testing_support::RunningGame game({.passedLevel = kHard - 1});
  game.RunUntil([] { return IAPManager::Instance().IsInitialized(); });
  ASSERT_TRUE(puzzle::LevelSelector::Instance().CheckLevelIsHard(kHard));
  const data::HardDifficulty& record = data::DB::HardDifficulty();
  BuyAndSettle(game, kHintPack);
  EXPECT_TRUE(record.IsPurchase());
  EXPECT_EQ(record.PurchaseDownLevelCount(), 1);
  EXPECT_EQ(record.PurchaseDownLevelValue(), 1) << "$1.99 is in the tier from $0";
  BuyAndSettle(game, kGoldChest);
  EXPECT_EQ(record.PurchaseDownLevelCount(), 2);
  EXPECT_EQ(record.PurchaseDownLevelValue(), 3) << "$4.99 is in the tier from $4";
  BuyAndSettle(game, kGoldChest);
  EXPECT_EQ(record.PurchaseDownLevelCount(), 2) << "two steps at most";
  EXPECT_EQ(record.PurchaseDownLevelValue(), 3);
}

// The counterpart, with the ordinary level 34 next. The chest would be worth 2 levels before a
// hard one, but here it leaves the hard record untouched and still marks the player as paying.
TEST(PurchaseDifficulty, BeforeAnOrdinaryLevelAPurchaseRecordsNoHardStep) {
  testing_support::RunningGame game({.passedLevel = kTwoStages - 1});
  game.RunUntil([] { return IAPManager::Instance().IsInitialized(); });
  ASSERT_FALSE(puzzle::LevelSelector::Instance().CheckLevelIsHard(kTwoStages));
  BuyAndSettle(game, kGoldChest);
  EXPECT_FALSE(data::DB::HardDifficulty().IsPurchase());
  EXPECT_EQ(data::DB::HardDifficulty().PurchaseDownLevelCount(), 0);
  EXPECT_TRUE(data::DB::User().IsPayingUsers());
}

}  // namespace
}  // namespace store
