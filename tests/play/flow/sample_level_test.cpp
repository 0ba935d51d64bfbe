/*
 * Checks how generated sample levels steer the difficulty stage and that a hard level following
 * one is not counted as a sample. SampleLevelBeforeAHardOne searches the selector for a fitting
 * level, and WinAfter loses it a given number of times before winning. Each case seeds two earlier
 * fail counts, so the level played supplies the third.
 */
#include <gmock/gmock.h>

#include "data/db.h"
#include "data/records/user.h"
#include "puzzle/building/level_selector.h"
#include "puzzle/tables/level_tables.h"
#include "shell/ui/layer_manager.h"
#include "support/level_player.h"
#include "support/log_capture.h"

namespace play {
namespace {

using namespace testing_support;
using data::DB;

// The first generated sample level that a hard level follows.
int SampleLevelBeforeAHardOne() {
  const puzzle::LevelSelector& selector = puzzle::LevelSelector::Instance();
  for (int level = 1; level < 1000; ++level) {
    const puzzle::LevelLoopStage* step = nullptr;
    // The order matters: step is filled in by GetLoopLevel, so it can be read below only for
    // levels that get past this line.
    if (puzzle::LevelSelector::FindFixedLevel(level) || !selector.GetLoopLevel(level, step)) continue;
    if (step->IsSample == 1 && !selector.CheckLevelIsHard(level) && selector.CheckLevelIsHard(level + 1)) return level;
  }
  // Zero means that no level below 1000 fits; the test asserts against it.
  return 0;
}

// The level's win, after `losses` lost tries that the player restarted.
void WinAfter(LevelGame& game, int losses) {
  for (int i = 0; i < losses; ++i) {
    LevelGame::LoseOnFullBoard();
    // The popups of the loss are closed before the restart.
    shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup)->CloseAll();
    LevelGame::Manager().ReplayGame(true);
    game.AwaitLevel();
  }
  // Ends the level as won directly, whatever is left on the board.
  LevelGame::Model().End(true);
}

TEST(SampleLevels, MoveTheStageByTheirFailsAndAHardLevelAfterOneIsNoSample) {
  const int level = [] {
    // This game exists just for the search and is destroyed when the lambda returns, before the
    // first LevelGame is built.
    const RunningGame probe({.passedLevel = 30});
    return SampleLevelBeforeAHardOne();
  }();
  ASSERT_GT(level, 0);
  const struct {
    int losses;
    std::vector<int> before;  // the fail counts of the sample levels before
    // Fail counts 0, 0, 0 lower the stage by one, 3, 3, 1 raise it by one, and 0, 0, 1 leave it
    // alone.
    int stageDelta;
  } cases[] = {{0, {0, 0}, -1}, {1, {3, 3}, +1}, {1, {0, 0}, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.losses);
    LevelGame game(level, {.preset = [&] {
                     auto fails = DB::User().DifficultySampleLevelsFailCount();
                     for (const int count : c.before) fails.Add(count);
                   }});
    const LogCapture log;
    const int stageBefore = DB::User().DifficultyStage();
    WinAfter(game, c.losses);
    EXPECT_EQ(DB::User().DifficultyStage(), stageBefore + c.stageDelta);
    EXPECT_EQ(DB::User().DifficultySampleLevelsFailCount().Count(), 3);
    // Two counts were seeded, so index 2 is the entry this level added, and it equals the number
    // of losses.
    EXPECT_EQ(DB::User().DifficultySampleLevelsFailCount()[2], c.losses);

    LevelGame::Manager().NextGame();
    game.AwaitLevel();
    ASSERT_TRUE(puzzle::LevelSelector::Instance().CheckLevelIsHard(LevelGame::Model().CurrentLevel()));
    // The hard level is lost once as well, so a wrongly added entry would show as a fourth count.
    WinAfter(game, 1);
    EXPECT_EQ(DB::User().DifficultySampleLevelsFailCount().Count(), 3) << "the hard level is no sample";
    // A lost level logs its remaining time; nothing else may be an error.
    EXPECT_THAT(log.Errors(), ::testing::Each(::testing::HasSubstr(" timeReamingPercent :")));
  }
}

}  // namespace
}  // namespace play
