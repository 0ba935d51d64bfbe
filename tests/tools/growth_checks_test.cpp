/*
 * Checks that computer rivals in the winning streak keep gaining medals, and that the star
 * league's times fit its season, up to the end of each activity. CheckGrowthToTheSeasonsEnd is run
 * first on tables with planted faults, then on the same objects parsed again with sound values,
 * where no earlier fault may remain.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levelbot/model_session.h"
#include "validatedata/growth_checks.h"

namespace validatedata {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(GrowthTables, TheShippedTablesGrowToTheSeasonsEnd) {
  const levelbot::ModelSession session;
  EXPECT_THAT(CheckShippedGrowth(), IsEmpty());
}

TEST(GrowthTables, EachFaultNamesItsTable) {
  const levelbot::ModelSession session;
  activities::WinningStreakConst streak;
  // Segments are length:interval in seconds. A 9000 s interval never fits in 7200 s, and the two
  // lengths add up to 10800 s against the longest season of 259200 s.
  streak.ParseConfigure("#Key,Value,Description\nActivityTime,1:259200|5:172800,\n"
                        "AIScoreFixedGrowthTimeInterval,3600:300|7200:9000,\n");
  activities::WinningStreakRankingAIFixedGrowthDataConfig rows;
  // The upper bound is exclusive, so rows 0 to 10 and 20 to 40 leave 10 to 19 uncovered, and 40 as
  // well.
  rows.ParseConfigure("#Id,OwnedMinMedal,OwnedMaxMedal,GrowthProbability,GrowthMinMedal,GrowthMaxMedal\n"
                      "1,0,10,60,1,3\n2,20,40,0,1,4\n");
  activities::StarActivityConst league;
  league.ParseConfigure("#Key,Value,Description\nAddPointTime,700000,\nLastJoinActivityTime,601200,\n");
  data::ActivityInfoConfig schedule;
  schedule.ParseConfigure("#Id,Toggle,Name,UnlockLevel,StartTime,CoolTime,ContinuedTime,NameText\n"
                          "2,1,Star league,15,20240101000000,3600,601200,StarLeague\n");
  // The season lasts 601200 s, and a LastJoinActivityTime equal to it is already too late.
  EXPECT_THAT(CheckGrowthToTheSeasonsEnd(streak, rows, league, schedule.FindRow(2)),
              ElementsAre(HasSubstr("segment 7200:9000 gives no step"), HasSubstr("grows for 10800 s of a 259200 s"),
                          HasSubstr("FixedGrowthData 2: no row holds 10 to 19 medals"),
                          HasSubstr("FixedGrowthData 2: GrowthProbability is not above 0"),
                          HasSubstr("no row holds 40 medals or more"), HasSubstr("AddPointTime 700000"),
                          HasSubstr("LastJoinActivityTime 601200")));
  streak.ParseConfigure("#Key,Value,Description\nActivityTime,1:259200,\nAIScoreFixedGrowthTimeInterval,3600:300|0:1800,\n");
  // An OwnedMaxMedal of 0 leaves the last row open at the top.
  rows.ParseConfigure("#Id,OwnedMinMedal,OwnedMaxMedal,GrowthProbability,GrowthMinMedal,GrowthMaxMedal\n"
                      "1,0,10,60,1,3\n2,10,0,30,1,4\n");
  league.ParseConfigure("#Key,Value,Description\nAddPointTime,600,\nLastJoinActivityTime,1800,\n");
  EXPECT_THAT(CheckGrowthToTheSeasonsEnd(streak, rows, league, schedule.FindRow(2)), IsEmpty())
      << "a segment of length 0 grows to the end";
}

}  // namespace
}  // namespace validatedata
