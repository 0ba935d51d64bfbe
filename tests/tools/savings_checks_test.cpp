/*
 * Checks the tables behind the pig bank, user levels, ad boxes, chests and victory rewards.
 * CheckSavings takes no arguments and reads the installed tables, so the faulty ones have to be
 * put in place before it is called. The shipped data must pass both on its own and as the starting
 * point of the fault test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/config/cf_const.h"
#include "economy/adboxes/shop_ad_box_config.h"
#include "economy/adboxes/victory_get_ad_box.h"
#include "economy/chest/model_chest_config.h"
#include "economy/pigbank/pig_bank_config.h"
#include "economy/userlevel/user_level_config.h"
#include "levelbot/model_session.h"
#include "support/config_fixture.h"
#include "validatedata/savings_checks.h"

namespace validatedata {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing_support::InstallConfig;

TEST(SavingsChecks, TheShippedTablesAreSound) {
  const levelbot::ModelSession session;
  EXPECT_THAT(CheckShippedSavings(), IsEmpty());
}

TEST(SavingsChecks, EachFaultNamesItsFileAndRow) {
  const levelbot::ModelSession session;
  // Stops the test if the data is already faulty, since the list below must come from the replaced
  // tables alone.
  ASSERT_THAT(CheckShippedSavings(), IsEmpty());
  using namespace economy;
  // Both rows have positive Ids, which is a fault of the table as a whole: it needs a tier with an
  // Id of 0 or less.
  InstallConfig<GoldPigBankDataConfig>("1,40,900,800,15\n2,50,0,0,16\n");
  InstallConfig<UserLevelDataConfig>("1,1,0:50,30\n2,1,0:50|10:1,0\n");
  // Ids must run without a gap, so 3 after 1 is refused. The only box of Quailty 2 gives
  // EnergyTime.
  InstallConfig<ShopAdBoxConfig>("#Id,Quailty,Rewards,GoldCost,Name,Describe,ShowRewardBox\n"
                                 "1,1,0:30,-1,a,a,1\n3,2,21:15,0,b,b,1\n");
  InstallConfig<ModelChestConfig>("1,0,0:60,0,0\n");
  // The pair is lowest|highest, here the wrong way round.
  InstallConfig<VictoryRewardConst>("AdFreeGoldNumber,60|20,\nSwitch,1,\n");
  // The first row is sound. The others have a multiplier without a sprite, a fewest of 3 above a
  // most of 1, and a row that is too short, for one fault each.
  data::cf_const::Instance().victoryStarAdsMul = {{2, 2, 3}, {9, 1, 1}, {3, 3, 1}, {4}};
  EXPECT_THAT(
      CheckSavings(),
      UnorderedElementsAre(HasSubstr("GoldPigBankData 1: MinBuyGold 900 must lie within 0 and MaxBuyGold 800"),
                           HasSubstr("GoldPigBankData 2: MaxBuyGold must be positive"),
                           HasSubstr("GoldPigBankData: no tier with an Id of 0 or less"),
                           HasSubstr("UserLevelData 2: NeedScore must be positive"),
                           HasSubstr("UserLevelData 2: Rewards must hold one pair"),
                           HasSubstr("UserLevelData 2: UserLevelId 1 repeats"),
                           HasSubstr("UserLevelData: no pool row"), HasSubstr("ShopAdBox 3: Id must be 2"),
                           HasSubstr("ShopAdBox: Quailty 2 needs a box without EnergyTime"),
                           HasSubstr("ModelChest 1: CompletedNum must be positive"),
                           HasSubstr("VictoryRewardConst: AdFreeGoldNumber: the lowest 60 is above the highest 20"),
                           HasSubstr("cf_const: victoryStarAdsMul: the multiplier 9 has no digit sprite"),
                           HasSubstr("cf_const: victoryStarAdsMul: 3 copies at fewest, 1 at most"),
                           HasSubstr("cf_const: victoryStarAdsMul: rows are [multiplier, fewest, most]")));
}

}  // namespace
}  // namespace validatedata
