/*
 * Plays careers, in which a lost level is tried again until it is won or the tries run out, and
 * checks the tries, the summary and the printed report. The first two tests edit the difficulty
 * tables through EaseOnlyAtTheBottom before PlayCareer, so that the number of tries can be worked
 * out by hand. The third goes through RunCommand with two seeds and checks the shape of the text
 * and the exit codes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "data/db.h"
#include "data/records/user.h"
#include "levelbot/career.h"
#include "levelbot/career_report.h"
#include "levelbot/command.h"
#include "levelbot/model_session.h"
#include "puzzle/difficulty/difficulty_const.h"
#include "support/config_fixture.h"
#include "tools/career_fixture.h"

namespace levelbot {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::EditConfig;

TEST(Career, RetriesALevelUntilTheDifficultyHasEasedItEnough) {
  const ModelSession session;
  EaseOnlyAtTheBottom();
  const Career career = PlayCareer({.firstLevel = 1, .lastLevel = 3, .moveSeconds = 2}, 0);
  EXPECT_THAT(career.errors, IsEmpty());
  ASSERT_EQ(career.levels.size(), 3u);
  EXPECT_EQ(career.levels[0].tries, 1);
  // A move takes 2 seconds and a group gives 1, so the level is lost until difficulty level 1: the
  // tries run at 5, 5, 3, 3 and 1.
  EXPECT_EQ(career.levels[1].tries, 5);
  EXPECT_EQ(career.levels[2].tries, 1) << "a win ends the lasting reduction, but level 3 has its own time";
  EXPECT_THAT(career.levels[1].stages, ElementsAre(201));
  EXPECT_EQ(data::DB::User().MaxPassedLevel(), 3);

  const CareerSummary summary = Summarize({career});
  EXPECT_EQ(summary.longestLosingRun, 4);
  EXPECT_EQ(summary.longestLosingRunLevel, 2);
  // Tries of 1, 5 and 1 make 7 over 3 levels.
  EXPECT_NEAR(summary.triesPerLevel, 7.0 / 3, 1e-9);
  EXPECT_EQ(summary.distinctBoards, 3);
  EXPECT_EQ(summary.unfinished, 0);
}

TEST(Career, ALevelNeverWonEndsTheCareer) {
  const ModelSession session;
  EaseOnlyAtTheBottom();
  // Has to follow the fixture, which sets 3. With 1 the easing no longer reaches the winnable
  // difficulty, so the tries end at maxTries.
  EditConfig<puzzle::DifficultyConst>().LvDifficultyGameFailedReduceValueTime = 1;
  const Career career = PlayCareer({.firstLevel = 2, .lastLevel = 3, .moveSeconds = 2, .maxTries = 9}, 0);
  // The lost level is still recorded, but level 3 is not played after it.
  ASSERT_EQ(career.levels.size(), 1u);
  EXPECT_EQ(career.levels[0].tries, 9);
  EXPECT_FALSE(career.levels[0].won);
  EXPECT_EQ(Summarize({career}).unfinished, 1);
}

TEST(Career, TheCommandPrintsALinePerLevelAndASummary) {
  std::ostringstream out, err;
  EXPECT_EQ(RunCommand({"--career", "1-3", "--seeds", "2", "--move-seconds", "3", "--skill", "0.1"}, out, err), 0);
  EXPECT_THAT(out.str(),
              testing::MatchesRegex("level 1: tries 1.00, first-try win 100%, time left [0-9]+, most tries 1\n"
                                    "level 2: .*\nlevel 3: .*\n"
                                    "career: levels 1-3, tries [0-9.]+ a level, first-try win [0-9]+%, "
                                    "longest losing run [0-9]+ at level [0-3], .*distinct boards 3, "
                                    "0 unfinished\n"));
  EXPECT_EQ(err.str(), "");
  // A skill of 2 and the random policy are both refused for a career, with exit code 2.
  for (const std::vector<std::string>& wrong :
       {std::vector<std::string>{"--career", "1-3", "--seeds", "1", "--skill", "2"},
        {"--career", "1-3", "--seeds", "1", "--policy", "random"}}) {
    EXPECT_EQ(RunCommand(wrong, out, err), 2);
  }
}

}  // namespace
}  // namespace levelbot
