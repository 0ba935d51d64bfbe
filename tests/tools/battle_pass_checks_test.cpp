/*
 * Checks the battle pass tables as shipped, then with faulty rows installed in their place. The
 * check takes no arguments and reads the installed tables, so both must be replaced before it
 * runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "activities/battle_pass/battle_pass_tables.h"
#include "levelbot/model_session.h"
#include "support/config_fixture.h"
#include "validatedata/battle_pass_checks.h"

namespace validatedata {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_support::InstallConfig;

TEST(BattlePassTables, TheShippedTablesAreSound) {
  const levelbot::ModelSession session;
  EXPECT_THAT(CheckShippedBattlePass(), IsEmpty());
}

TEST(BattlePassTables, EachFaultNamesItsTableAndRow) {
  const levelbot::ModelSession session;
  // The second column is the level and the third the pool. Pool 1 has levels 0, 1 and 3, so 2 is
  // missing; row 1 adds a paid reward at level 0, and pool 2 has a single row.
  InstallConfig<activities::ShortBattlePassRewardConfig>(
      "1,0,1,1,0:10,,0:50,\n2,1,1,2,0:10,,0:50,\n3,3,1,0,,,0:500,\n4,0,2,1,0:10,,,\n");
  InstallConfig<activities::ShortBattlePassConfig>("1,20261201,14,1,1\n2,20261216,14,1,3\n");
  EXPECT_THAT(CheckBattlePass(),
              ElementsAre(HasSubstr("ShortBattlePassReward 1: Level 0 has a paid reward"),
                          HasSubstr("ShortBattlePassReward: pool 1: levels do not run from 0 without gaps"),
                          HasSubstr("ShortBattlePassReward: pool 2: 1 rows, a tier and the ultimate row need two"),
                          HasSubstr("ShortBattlePass 2: RewardsId names pool 3, which has no rows")));
}

}  // namespace
}  // namespace validatedata
