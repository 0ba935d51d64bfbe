/*
 * Runs the activity table checks twice: on the shipped tables, which must give no message, and on
 * small tables with planted faults. The faulty tables are parsed into local objects and passed in,
 * so the shipped ones stay untouched. The expected messages are matched in order and in number.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levelbot/model_session.h"
#include "validatedata/activity_checks.h"

namespace validatedata {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(ActivityTables, TheShippedTablesAreSound) {
  const levelbot::ModelSession session;
  EXPECT_THAT(CheckShippedActivities(), IsEmpty());
}

TEST(ActivityTables, EachFaultNamesItsTableAndRow) {
  const levelbot::ModelSession session;
  activities::VictoriesActivityConfig victories;
  // Rows 1 and 2 share condition 3 in group 1, and rows 3 to 8 put six chests in group 2.
  victories.ParseConfigure("#Id,Group,Condition,Reward\n1,1,3,0:1\n2,1,3,0:1\n3,2,1,0:1\n4,2,2,0:1\n5,2,3,0:1\n"
                           "6,2,4,0:1\n7,2,5,0:1\n8,2,6,0:1\n");
  activities::RoadToRichesConst road;
  // Ten levels at an interval of 5 make two stages, while the reward table below covers stage 1.
  road.ParseConfigure("#Key,Value,Description\nIsRoadToRichesOpen,True,\nMaxLevel,10,\nRewardInterval,5,\n");
  activities::RoadToRichesRewardConfig rewards;
  rewards.ParseConfigure("#Id,RewardStage,Reward\n1,1,0:10\n");
  activities::EndlessTreasureInfoConfig treasure;
  // Group 1 has steps 1 and 3, and group 2 has step 1 twice.
  treasure.ParseConfigure("#Id,StepId,GroupId,IsLoopReward,StoreId,Rewards,IsBox\n1,1,1,1,-1,0:1,0\n2,3,1,0,-1,0:1,0\n"
                          "3,1,2,0,-1,0:1,0\n4,1,2,1,-1,0:1,0\n");
  EXPECT_THAT(CheckActivities(victories, road, rewards, treasure),
              ElementsAre(HasSubstr("VictoriesActivity 2: Condition does not rise within group 1"),
                          HasSubstr("VictoriesActivity group 2: 6 chests"),
                          HasSubstr("RoadToRichesReward: stage 2 has no rows"),
                          HasSubstr("EndlessTreasureInfo 4: StepId 1 repeats in group 2"),
                          HasSubstr("EndlessTreasureInfo group 1: steps do not run from 1")));
}

}  // namespace
}  // namespace validatedata
