/*
 * Checks the booster tables as shipped, then with faults planted in three tables and two shared
 * constants. Messages may come in any order, but there must be exactly the eight listed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/config/common_const.h"
#include "economy/boosters/booster_tables.h"
#include "levelbot/model_session.h"
#include "support/config_fixture.h"
#include "validatedata/booster_checks.h"

namespace validatedata {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(BoosterChecks, TheShippedTablesAreSound) {
  const levelbot::ModelSession session;
  EXPECT_THAT(CheckShippedBoosters(), IsEmpty());
}

TEST(BoosterChecks, EachFaultNamesItsFileAndRow) {
  const levelbot::ModelSession session;
  // Shows that the starting state gives no messages, so those below come from the edits.
  ASSERT_THAT(CheckShippedBoosters(), IsEmpty());
  using namespace economy;
  // Ids 1, 3 and 4 stand at steps 1, 2 and 3, so the one gap puts two rows out of step. Prop 10 is
  // the hint, not a booster, and x is no reward.
  testing_support::InstallConfig<VictoryBoosterRewardConfig>("1,14:1\n3,10:1\n4,x\n");
  testing_support::InstallConfig<VictoryBoosterDifficultChangeConfig>("1,0,1,-2,1.0\n2,0,1,-3,1.1\n");
  testing_support::InstallConfig<VictoryBoosterConst>("VictoryBoostDiffReduceNum,3,\n");
  // Price and count are reported as a pair. The 3 and the 200 in the messages are shipped values
  // left as they were, so changing those changes this test.
  testing_support::EditConfig<data::CommonConst>().FreezeNeedGold = -1;
  testing_support::EditConfig<data::CommonConst>().MagicBuyOnceNum = 0;
  EXPECT_THAT(CheckBoosters(),
              UnorderedElementsAre(HasSubstr("VictoryBoosterReward 3: Id must be the step 2"),
                                   HasSubstr("VictoryBoosterReward 3: Rewards: Hint:1 is not a booster"),
                                   HasSubstr("VictoryBoosterReward 4: Id must be the step 3"),
                                   HasSubstr("VictoryBoosterReward 4: Rewards holds no booster"),
                                   HasSubstr("VictoryBoosterDifficultChange 2: DifficultChangeValue 1 repeats"),
                                   HasSubstr("VictoryBoosterConst: VictoryBoostDiffReduceNum must hold two"),
                                   HasSubstr("CommonConst: a prop costs -1 gold for 3"),
                                   HasSubstr("CommonConst: a prop costs 200 gold for 0")));
}

}  // namespace
}  // namespace validatedata
