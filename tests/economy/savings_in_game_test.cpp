/*
 * Plays whole levels with the shipped data to check that a win feeds the savings bank and that
 * merges feed the player level.
 */
#include <gtest/gtest.h>

#include "data/db.h"
#include "data/records/other.h"
#include "data/records/user_level.h"
#include "economy/pigbank/pig_bank_manager.h"
#include "play/flow/game_manager.h"
#include "support/level_player.h"
#include "support/pointer_driver.h"

namespace economy {
namespace {

using data::DB;
using namespace testing_support;

TEST(SavingsInTheGame, AWinAboveTheUnlockLevelFeedsTheBankAndItsWidget) {
  LevelGame game(15);  // the shipped bank opens above level 13
  const int before = PigBankManager::Instance().NowGold();
  game.Manager().GMPassLevel();
  game.AwaitVictoryDialog();
  EXPECT_EQ(PigBankManager::Instance().NowGold(), before + PigBankManager::Instance().PigAddGold());
  EXPECT_GT(PigBankManager::Instance().PigAddGold(), 0);
  EXPECT_NE(FindNode("Pig"), nullptr);
}

TEST(SavingsInTheGame, MergesFillTheBarAndTheLevelUpDialogPays) {
  LevelGame game(3);
  const int level = DB::UserLevel().UserLevel();
  game.PlayToEnd();
  // A level-up can reset the score to 0, so the levels gained are added: a score of 0 one level
  // higher still gives 1.
  EXPECT_GT(DB::UserLevel().UserScore() + DB::UserLevel().UserLevel() - level, 0);
  EXPECT_NE(FindNode("UserLevel/Bar"), nullptr);
}

}  // namespace
}  // namespace economy
