/*
 * Checks the daily set of reward boxes and the free gold against a clock the tests move. Box rows
 * are installed as a config table, the manager draws one box from each group, and the database
 * records keep the set, its time stamp and the uses left. Renewal goes by the local day, so the
 * tests cross midnight in both directions.
 */
#include <map>

#include "data/config/ads_const.h"
#include "data/config/cf_const.h"
#include "data/config/common_const.h"
#include "data/db.h"
#include "data/records/ad_reward_box.h"
#include "data/records/ads_data.h"
#include "data/records/user.h"
#include "economy/adboxes/ad_reward_box_manager.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"

namespace economy {
namespace {

using data::DB;
using namespace testing_support;

constexpr const char* kHeader = "#Id,Quailty,Rewards,GoldCost,Name,Describe,ShowRewardBox\n";

// Asia/Kolkata, 15:00 local on 5 March 2024.
class AdRewardBoxTest : public PlayerDataTest {
 protected:
  AdRewardBoxTest() {
    SetUtc({2024, 3, 5, 9, 30});
    common.FreeAdRewardBoxCD = 1;
    common.FreeAdRewardBoxSwitch = true;
    // Level 20 lies above this limit and the 3 used later lies below it, where boxes with energy
    // time are avoided.
    data::cf_const::Instance().unlimitedEnergyLv = 10;
    DB::User().SetMaxPassedLevel(20);
    // Groups 1 and 3 hold one box each and group 2 holds boxes 2 and 3, so a set has three boxes
    // and just the middle one is random. Box 3 gives reward 21, the energy time.
    Boxes("1,1,0:10,-1,a,a,1\n2,2,0:20,0,b,b,1\n3,2,21:15,0,c,c,1\n4,3,10:1,0,d,d,1\n");
  }
  void Boxes(const std::string& rows) {
    InstallConfig<ShopAdBoxConfig>(kHeader + rows);
    // Must follow the new table so that the manager draws from these rows.
    boxes.InitData();
  }
  // The product is 64-bit from its first factor, as an int of milliseconds would overflow from 597
  // hours. Negative hours turn the clock back.
  void Hours(int hours) { clock->Advance(int64_t{hours} * 3600 * 1000); }

  data::CommonConst& common = EditConfig<data::CommonConst>();
  data::AdsConst& ads = EditConfig<data::AdsConst>();
  AdRewardBoxManager& boxes = AdRewardBoxManager::Instance();
};

TEST_F(AdRewardBoxTest, ASetLastsUntilTheNextLocalMidnightAndIsRenewedAfterIt) {
  boxes.UpdateInfo();
  EXPECT_EQ(boxes.GetCDTimes(), 9 * 3600);
  ASSERT_EQ(boxes.RewardList().size(), 3u);
  EXPECT_EQ(boxes.RewardList()[0], 1);
  boxes.AddOpenLevel();
  const int64_t stamp = DB::AdRewardBox().TimeStamp();

  // 15:00 plus 8 hours is 23:00 on the same day; two more make 01:00 on the next. The stamp then
  // grows by exactly 86400 although ten hours have passed, so it marks the day and not the moment
  // of renewal.
  Hours(8);
  boxes.UpdateInfo();
  EXPECT_EQ(DB::AdRewardBox().TimeStamp(), stamp);
  EXPECT_EQ(boxes.OpenLevel(), 1);
  Hours(2);
  boxes.UpdateInfo();
  EXPECT_EQ(DB::AdRewardBox().TimeStamp(), stamp + 86400);
  EXPECT_EQ(boxes.OpenLevel(), 0);
}

TEST_F(AdRewardBoxTest, GroupsDrawEachBoxAndFreePlayNeverGetsEnergyTimeWhileThereIsAnother) {
  std::map<int, int> drawn;
  for (int i = 0; i < 200; ++i) {
    boxes.UpdateAdRewardBoxIds();
    ++drawn[boxes.RewardList()[1]];
    EXPECT_EQ(boxes.RewardList()[2], 4);
  }
  // An even draw gives about 100 of each with a deviation near 7, so 60 leaves ample room for
  // chance.
  EXPECT_GT(drawn[2], 60);
  EXPECT_GT(drawn[3], 60);

  DB::User().SetMaxPassedLevel(3);
  for (int i = 0; i < 50; ++i) {
    boxes.UpdateAdRewardBoxIds();
    EXPECT_EQ(boxes.RewardList()[1], 2);
  }
  // A group of EnergyTime boxes alone still gives one, logged.
  Boxes("1,1,21:5,0,a,a,1\n");
  boxes.UpdateAdRewardBoxIds();
  EXPECT_EQ(boxes.RewardList(), std::vector{1});
  EXPECT_EQ(log.Count("only EnergyTime boxes"), 1);
}

TEST_F(AdRewardBoxTest, TheNextBoxIsFreeOnlyWhileItCostsNothing) {
  boxes.UpdateInfo();
  EXPECT_TRUE(boxes.CheckHasFreeReward());
  // Box 1 has GoldCost -1 and counts as free. After one opening the next is box 2 or 3, whose cost
  // of 0 does not.
  boxes.AddOpenLevel();
  EXPECT_FALSE(boxes.CheckHasFreeReward());
  common.FreeAdRewardBoxSwitch = false;
  DB::AdRewardBox().SetOpenLevel(0);
  EXPECT_FALSE(boxes.CheckHasFreeReward());
  common.FreeAdRewardBoxSwitch = true;
  // No row has this id, so the answer is no and the id is logged.
  DB::AdRewardBox().IdList().Set({42});
  EXPECT_FALSE(boxes.CheckHasFreeReward());
  EXPECT_EQ(log.Count("IdList holds 42"), 1);
}

TEST_F(AdRewardBoxTest, FreeGoldRefillsEveryCooldownOfDays) {
  ads.AdFreeGoldDailyGoldTimes = 3;
  ads.AdFreeGoldGoldGetCD = 60;
  for (const int cd : {1, 2}) {
    SCOPED_TRACE(cd);
    ads.AdFreeGoldGoldDailyCD = cd;
    // Forgets the last refill, so that both cooldowns start with full uses.
    DB::AdsData().SetAdFreeGoldUtcDay(0);
    boxes.InitAdFreeData();
    // Four uses of three: the count stops at 0. A cooldown of 1 refills after 24 hours, a cooldown
    // of 2 is still empty then and refills after 48.
    for (int i = 0; i < 4; ++i) boxes.UpdateAdFreeData();
    EXPECT_EQ(DB::AdsData().AdFreeGoldTimes(), 0);
    Hours(24);
    boxes.InitAdFreeData();
    EXPECT_EQ(DB::AdsData().AdFreeGoldTimes(), cd == 1 ? 3 : 0);
    Hours(24);
    boxes.InitAdFreeData();
    EXPECT_EQ(DB::AdsData().AdFreeGoldTimes(), 3);
  }
}

TEST_F(AdRewardBoxTest, NoClockRoundTripRenewsTheSetOrRefillsTheFreeGoldThatWereUsed) {
  ads.AdFreeGoldDailyGoldTimes = 2;
  ads.AdFreeGoldGoldDailyCD = 1;
  boxes.UpdateInfo();
  boxes.InitAdFreeData();
  boxes.UpdateAdFreeData();
  boxes.UpdateAdFreeData();
  boxes.AddOpenLevel();
  // A copy, so that a renewal of the manager's list would show up in the comparison.
  const std::vector<int> set = boxes.RewardList();
  const int64_t stamp = DB::AdRewardBox().TimeStamp();
  const auto expectUsed = [&](const std::string& when) {
    boxes.UpdateInfo();
    boxes.InitAdFreeData();
    EXPECT_EQ(boxes.OpenLevel(), 1) << when;
    EXPECT_EQ(boxes.RewardList(), set) << when;
    EXPECT_EQ(DB::AdRewardBox().TimeStamp(), stamp) << when;
    EXPECT_EQ(DB::AdsData().AdFreeGoldTimes(), 0) << when;
  };
  // Neither an earlier date nor the return to the starting one may count as a new day.
  for (const int days : {1, 5}) {
    Hours(-24 * days);
    expectUsed(std::to_string(days) + " days back");
    Hours(24 * days);
    expectUsed(std::to_string(days) + " days back and forth again");
  }
  // The next local day renews both, once.
  Hours(10);
  // It is now 01:00 local but still 19:30 UTC on 5 March, so the free gold too must follow the
  // local day.
  boxes.UpdateInfo();
  boxes.InitAdFreeData();
  EXPECT_EQ(boxes.OpenLevel(), 0);
  EXPECT_EQ(DB::AdsData().AdFreeGoldTimes(), 2);
}

}  // namespace
}  // namespace economy
