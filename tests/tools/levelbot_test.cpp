/*
 * Plays levels on the game's model without a screen and checks the players, the invariants and the
 * command line. PlayLevel runs a whole level from a number, a seed and a policy; the tests that
 * need finer control call Build and drive a ModelController themselves. The driver and the model's
 * goods are checked by seeded play, the invariants by damage done on purpose, and RunCommand by
 * its text and exit code: 0 for a finished run, 1 for a model error, 2 for bad arguments.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "engine/log.h"
#include "engine/random.h"
#include "levelbot/command.h"
#include "levelbot/greedy_policy.h"
#include "levelbot/invariants.h"
#include "levelbot/model_session.h"
#include "levelbot/play_driver.h"
#include "levelbot/random_policy.h"
#include "puzzle/building/level_builder.h"
#include "puzzle/model_random.h"
#include "puzzle/shelves/common_shelf.h"
#include "puzzle/special/special_block_create.h"
#include "support/config_fixture.h"

namespace levelbot {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

// Prepares the player for the level before the model is made, and leaves loading the stage to the
// caller.
std::shared_ptr<puzzle::Game> Build(int level) {
  PreparePlayer(level);
  return puzzle::LevelBuilder().CreateModel(true, level);
}

// GoogleTest makes a new fixture for each level, so no two levels share a session.
class HandMadeLevel : public testing::TestWithParam<int> {
  ModelSession session_;
};

TEST_P(HandMadeLevel, IsWonInTimeWithNineteenOfTwentySeeds) {
  GreedyPolicy policy;
  int wins = 0;
  for (int seed = 0; seed < 20; ++seed) {
    const PlayResult result = PlayLevel(GetParam(), seed, policy);
    // Checked for lost plays too: a seed may lose, but it may not log an error.
    EXPECT_THAT(result.errors, IsEmpty()) << "seed " << seed;
    wins += result.won;
  }
  EXPECT_GE(wins, 19);
}
// Range leaves out its end, so the levels are 1 to 30.
INSTANTIATE_TEST_SUITE_P(Levels, HandMadeLevel, testing::Range(1, 31), testing::PrintToStringParamName());

// The tutorial's hand needs a pair with a free place, and the third of its kind on a shelf that is no pair.
TEST(FirstLevel, NeedsOneMovePerTriple) {
  const ModelSession session;
  GreedyPolicy policy;
  // Level 1 has nine goods, which is three triples and so three moves.
  for (int seed = 0; seed < 50; ++seed) EXPECT_EQ(PlayLevel(1, seed, policy).moves, 3) << seed;
}

TEST(Driver, TheSeedFixesThePlayAndSlowPlayRunsOutOfTime) {
  const ModelSession session;
  GreedyPolicy policy;
  const PlayResult first = PlayLevel(35, 3, policy);
  // Another level in between shows that neither the policy nor the random state carries over into
  // the repeated play.
  PlayLevel(12, 4, policy);
  EXPECT_EQ(PlayLevel(35, 3, policy).moves, first.moves);

  const PlayResult slow = PlayLevel(35, 3, policy, {.moveSeconds = 60});
  EXPECT_FALSE(slow.won);
  EXPECT_LE(slow.secondsLeft, 0);
}

// Drops that have not landed, hints in flight, special blocks and revives, in any order.
TEST(Driver, AnyMixOfActionsKeepsTheGoodsAndCanBeFinished) {
  const ModelSession session;
  puzzle::SpecialBlockCreate& blocks = puzzle::SpecialBlockCreate::Instance();
  blocks.InitData(data::ConfigManager::GetConfig<puzzle::ProductDataConfig>()->GetRowData(1000));
  for (const int level : {4, 8, 14, 19, 25}) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(testing::Message() << "level " << level << " seed " << seed);
      // Seeded before Build, so that random choices made while the level is built repeat as well.
      puzzle::ModelRandom::Instance().Seed(seed);
      ModelController controller(Build(level));
      controller.LoadStage();
      engine::Random dice(seed);
      RandomPolicy policy(seed);
      // Won() equals neither true nor false while the level is undecided. The cap on turns keeps a
      // level that cannot be finished from hanging the test; the check after the loop then fails.
      for (int turn = 0; turn < 2000 && controller.Won() != true; ++turn) {
        for (int actions = dice.Range(1, 4); actions > 0 && !controller.Won(); --actions) {
          const int action = dice.Range(0, 20);
          // Chosen anew for each action, on a board where earlier drops may still be under way.
          // There may be no move, and then the drop is skipped.
          const std::optional<Move> move = policy.ChooseMove(controller.Game().Level());
          if (action == 0) blocks.CreateAssimilation();
          if (action == 1) controller.UseHint();
          if (action > 1 && move) controller.Drop(*move);
        }
        controller.Settle();
        // A lost level is revived until it is open again, so play can go on to a win whatever the
        // dice did.
        while (controller.Won() == false) {
          controller.Revive(0);
          controller.Settle();
        }
        // Looked at after settling, and with the merged goods handed over so that they are not
        // taken for lost.
        ASSERT_EQ(FindBrokenInvariant(controller.Game(), controller.Merged()), std::nullopt);
      }
      EXPECT_EQ(controller.Won(), true);
    }
  }
}

TEST(Invariants, NoticeLostMisplacedAndChangedGoods) {
  const ModelSession session;
  // Builds level 1 afresh for each kind of damage, so one does not hide another. The list of
  // merged goods is empty because no move has been made.
  const auto afterDamage = [](const std::function<void(puzzle::Game&, puzzle::Product*)>& damage) {
    ModelController controller(Build(1));
    controller.LoadStage();
    damage(controller.Game(), controller.Game().Level().Shelves()[0]->FrontProducts()[0]);
    return FindBrokenInvariant(controller.Game(), {});
  };
  const auto* other = data::ConfigManager::GetConfig<puzzle::ProductDataConfig>()->GetRowData(24);
  EXPECT_THAT(afterDamage([](auto&, auto* p) { p->Shelf()->RemoveProduct(p); }), Optional(HasSubstr("8 of 9")));
  // The product goes into the stash without leaving its shelf.
  EXPECT_THAT(afterDamage([](auto& game, auto* p) { game.Level().Stash().AddProduct(p); }),
              Optional(HasSubstr("two places")));
  EXPECT_THAT(afterDamage([](auto&, auto* p) { p->PullBack(); }), Optional(HasSubstr("disagree")));
  EXPECT_THAT(afterDamage([](auto&, auto* p) { p->PutOnShelf(p->Shelf(), 1, true); }), Optional(HasSubstr("disagree")));
  // The number of goods stays nine, so the fault shows only in the count of each kind.
  EXPECT_THAT(afterDamage([&](auto&, auto* p) { p->ChangeConfig(other); }), Optional(HasSubstr("counts")));
}

TEST(LevelbotCommand, PrintsALinePerLevelAndASummary) {
  std::ostringstream out, err;
  EXPECT_EQ(RunCommand({"--levels", "1-2", "--seeds", "3"}, out, err), 0);
  EXPECT_THAT(out.str(), testing::MatchesRegex("level 1: won 3 of 3\nlevel 2: won 3 of 3\ntotal: won 6 of 6, .*\n"));
  // The stream still holds the first run's text, hence the search for a part of it below.
  EXPECT_EQ(RunCommand({"--levels", "25", "--seeds", "2", "--policy", "random"}, out, err), 0) << "a loss is no error";
  EXPECT_THAT(out.str(), HasSubstr("level 25: won 0 of 2\n"));
  EXPECT_EQ(err.str(), "");
}

TEST(LevelbotCommand, AModelErrorIsReportedAndFailsTheRun) {
  // The shipped data has no fault, so one is logged while the level's dynamic stash is made.
  const int fault = engine::Log::AddListener([](engine::LogType, const std::string& text, const std::string&) {
    // The error logged here reaches this listener again, but its text does not begin with
    // _difficultyId, so it goes no deeper.
    if (text.starts_with("_difficultyId")) engine::Log::Error("broken stash");
  });
  std::ostringstream out, err;
  EXPECT_EQ(RunCommand({"--levels", "31", "--seeds", "1"}, out, err), 1);
  // Removed before the last check, so that later tests do not get the planted error.
  engine::Log::RemoveListener(fault);
  EXPECT_EQ(err.str(), "level 31 seed 0: broken stash\n");
}

TEST(LevelbotCommand, RefusesBadArguments) {
  // In order: nothing at all, no seeds, a range that runs backwards, an end that is no number, an
  // option without its value, and an unknown policy.
  const std::vector<std::string> cases[] = {{},
                                            {"--levels", "1-2"},
                                            {"--levels", "3-2", "--seeds", "1"},
                                            {"--levels", "1-x", "--seeds", "1"},
                                            {"--levels", "1-2", "--seeds"},
                                            {"--levels", "1-2", "--seeds", "1", "--policy", "clever"}};
  for (const auto& arguments : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(RunCommand(arguments, out, err), 2);
    EXPECT_THAT(err.str(), HasSubstr("usage"));
  }
}

}  // namespace
}  // namespace levelbot
