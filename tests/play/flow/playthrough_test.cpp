/*
 * Plays levels on a LevelGame and checks what holds between them: passed levels are recorded one
 * after another, the clock stands still during a stage change, and a slide that is cut short
 * leaves no trace on the shelves. The first test keeps one game across five levels, so each level
 * starts from what the last one left behind. The other two start at level 10, which has a second
 * stage.
 */
#include <gmock/gmock.h>

#include "data/db.h"
#include "data/records/user.h"
#include "support/level_player.h"
#include "support/log_capture.h"
#include "support/pointer_driver.h"
#include "support/ui_layers.h"

namespace play {
namespace {

using namespace testing_support;

TEST(Playthrough, ANewPlayerWinsTheFirstFiveLevelsWithThePointerAlone) {
  LevelGame game(1);
  const LogCapture log;
  for (int level = 1; level <= 5; ++level) {
    ASSERT_EQ(game.Manager().CurrentLevel(), level);
    game.PlayToEnd();
    ASSERT_EQ(data::DB::User().MaxPassedLevel(), level);
    // Thirty-two frames of a quarter second give the win eight seconds to reach its dialogs.
    game.Frames(32, 0.25);
    // A player level reached by the last merge shows its reward first.
    if (Click("UseLevelRewardDialog/Root/Buttons/Continue")) game.Frames(32, 0.25);
    // A level that brings new goods shows them first.
    if (Click("Receive/Button")) game.Frames(32, 0.25);
    // SmallNext is tried only if Next could not be clicked.
    ASSERT_TRUE(Click("Next") || Click("SmallNext"));
    // The fifth level earns the first wheel.
    game.Frames(4, 0.25);
    if (Click("CloseWord")) game.Frames(4, 0.25);
    game.AwaitNextLevel();
  }
  EXPECT_THAT(log.Errors(), ::testing::IsEmpty());
}

TEST(Playthrough, TheClockRestsWhileTheNextStageSlidesIn) {
  LevelGame game(10);
  const LogCapture log;
  GameManager& manager = game.Manager();
  game.PlayUntil([&] { return manager.CurrentStage() == 1; });
  EXPECT_FALSE(manager.Playing());
  const float seconds = manager.Timer();
  game.RunUntil([&] { return manager.Playing(); });
  // Exact equality is meant: not even one frame may be taken off the clock before play resumes.
  EXPECT_EQ(manager.Timer(), seconds);

  game.PlayToEnd();
  EXPECT_EQ(data::DB::User().MaxPassedLevel(), 10);
  EXPECT_THAT(log.Errors(), ::testing::IsEmpty());
}

TEST(Playthrough, AStageSlideCutShortDoesNotShiftTheNextLevel) {
  LevelGame game(10);
  // Taken before any slide, as the reference for the reloaded level.
  const glm::vec2 firstPlace = game.PointOf(game.Model().Level().Shelves().front(), 0);
  foundation::EventDispatcher::DispatchEvent<puzzle::Game::LevelStagePass>(nullptr, 0, 1);
  // The replay has to begin while the slide is still under way, or there is no leftover shift to
  // detect.
  game.Seconds(0.6);
  game.Manager().ReplayGame(true);
  game.AwaitLevel();
  EXPECT_EQ(game.PointOf(game.Model().Level().Shelves().front(), 0), firstPlace);
}

}  // namespace
}  // namespace play
