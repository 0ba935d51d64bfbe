/*
 * Checks the gold block, special block and turntable tables, first as shipped and then with faults
 * planted in each. Constants are edited in place and tables replaced whole, because the check
 * reads the installed configuration. Each constant is chosen together with the rows it is compared
 * with, so changing one of them changes the expected messages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "activities/goldblock/gold_block_tables.h"
#include "activities/specialblock/special_block_tables.h"
#include "activities/turntable/turntable_tables.h"
#include "levelbot/model_session.h"
#include "support/config_fixture.h"
#include "validatedata/bonus_activity_checks.h"

namespace validatedata {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_support::EditConfig;
using testing_support::InstallConfig;

TEST(BonusActivityTables, TheShippedTablesAreSound) {
  const levelbot::ModelSession session;
  EXPECT_THAT(CheckShippedBonusActivities(), IsEmpty());
}

TEST(BonusActivityTables, EachFaultNamesItsTableAndRow) {
  const levelbot::ModelSession session;
  EditConfig<activities::GoldBlockConst>().MaxFixedLevel = 1;
  // Id 3 stands where 2 is due, with count 0 and an empty reward, so one row gives three messages;
  // the table's two rows give a fourth.
  InstallConfig<activities::GoldBlockActivityLevelConfig>("1,6,0:10\n3,0,\n");
  EditConfig<activities::SpecialRewardConst>().FixedRewardStage = 2;
  // Row 2 has no reward, and no row lies past stage 2.
  InstallConfig<activities::SpecialBlockRewardConfig>("1,0:10\n2,\n");
  EditConfig<activities::LevelTurntableConst>().TurntableFixId = 2;
  // The last id equals the fixed id 2, so none passes it.
  InstallConfig<activities::LevelTurntableConfig>("1,5\n2,8\n");
  // Row 2 has a bare 0 with no count. Rows 1 to 6 give group 1 its six sectors, which leaves group
  // 2 with row 7 alone.
  InstallConfig<activities::LevelTurntableRewardConfig>(
      "1,1,0|50,1,1,0\n2,1,0,1,1,0\n3,1,0|5,1,1,0\n4,1,0|5,1,1,0\n5,1,0|5,1,1,0\n6,1,0|5,1,1,0\n7,2,0|5,1,1,0\n");
  EXPECT_THAT(CheckBonusActivities(),
              ElementsAre(HasSubstr("GoldBlockActivityLevel 3: ids run from 1"),
                          HasSubstr("GoldBlockActivityLevel 3: GoldBlockCount 0"),
                          HasSubstr("GoldBlockActivityLevel 3: Reward holds no pair"),
                          HasSubstr("GoldBlockActivityLevel: 2 rows: random rows past MaxFixedLevel 1 need three"),
                          HasSubstr("SpecialBlockReward 2: Rewards holds no pair"),
                          HasSubstr("SpecialBlockReward: no row past FixedRewardStage 2"),
                          HasSubstr("LevelTurntable: the ids end before passing TurntableFixId 2"),
                          HasSubstr("LevelTurntableReward 2: Rewards is not one prop id and one count"),
                          HasSubstr("LevelTurntableReward: group 2 has 1 sectors, not 6")));
}

}  // namespace
}  // namespace validatedata
