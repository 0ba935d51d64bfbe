/*
 * Checks how the daily quotas of ads and free gold are refilled, used up and limited, and what a
 * wipe of the account leaves behind. The maxima come from two configs that the fixture edits in
 * place, and the remaining numbers live in the user record. CheckLoginDate refills them on a new
 * date, while UpdatePlayerDate brings them into line with the maxima of the moment.
 */
#include "data/player_manager.h"

#include <gmock/gmock.h>

#include "data/config/ads_const.h"
#include "data/config/cf_const.h"
#include "data/labels/user_label_getters.h"
#include "data/ports/reload_port.h"
#include "data/records/all_records.h"
#include "data/store/assemble_db.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"

namespace data {
namespace {

using foundation::DateTime;
using testing::ElementsAre;

class PlayerManagerTest : public testing_support::PlayerDataTest {
 protected:
  PlayerManagerTest() {
    // Each maximum has a number of its own, so a quota filled from the wrong field shows up in the
    // list. Those for paying users are higher by 10; daily energy and free gold have no such
    // second value.
    ads.HintAdNum = 1, ads.FreezeAdNum = 2, ads.MagicAdNum = 3, ads.RefreshAdNum = 4;
    ads.ExtraTimeAdNum = 5, ads.ShoppingCarAdNum = 6, ads.StarDoubleAdNum = 7, ads.ReviveAdNum = 8;
    ads.PayingUsersHintAdNum = 11, ads.PayingUsersFreezeAdNum = 12, ads.PayingUsersMagicAdNum = 13;
    ads.PayingUsersRefreshAdNum = 14, ads.PayingUsersExtraTimeAdNum = 15, ads.PayingUsersShoppingCarAdNum = 16;
    ads.PayingUserStarDoubleAdNum = 17, ads.PayingUsersReviveAdNum = 18, ads.EnergyDailyAdNum = 9;
    cf_const::Instance().freeGoldNum = 10;
  }
  // The order follows the numbers given in the constructor, so a full refill reads 1 to 10.
  static std::vector<int> Quotas() {
    const User& u = DB::User();
    return {u.SurHintAdNum(),      u.SurFreezeAdNum(),      u.SurMagicAdNum(),      u.SurRefreshAdNum(),
            u.SurExtraTimeAdNum(), u.SurShoppingCarAdNum(), u.SurStarDoubleAdNum(), u.SurReviveAdNum(),
            u.SurEnergyAdNum(),    u.SurFreeGoldNum()};
  }

  AdsConst& ads = testing_support::EditConfig<AdsConst>();
  PlayerManager& player = PlayerManager::Instance();
};

// The whole UTC date decides, not the time passed or the day of the month. From January 31, 23:00
// to February 1, 00:10 only 70 minutes pass, yet the quotas refill. March 1 shares its day with
// February 1, and March 1, 2025 shares its day and month with the check before it; both still
// refill. With local time 5:30 ahead, 20:00 UTC is already the next local day, which must not
// count.
TEST_F(PlayerManagerTest, QuotasAreRefilledOnceOnEachUtcDate) {
  const struct {
    DateTime now;
    bool refills;
  } checks[] = {
      {{2024, 1, 1, 9}, true},  // a new installation, on the epoch's day of the month
      {{2024, 1, 1, 23, 59, 59}, false}, {{2024, 1, 31, 23}, true},
      {{2024, 2, 1, 0, 10}, true},       {{2024, 2, 1, 20}, false},  // the local date has changed
      {{2024, 3, 1, 20}, true},          {{2025, 3, 1, 20}, true},
  };
  for (const auto& check : checks) {
    SCOPED_TRACE(check.now.ToString());
    // Puts used-up values in place before each check, so that a refill can be told from numbers
    // left by the last one.
    DB::User().SetSurHintAdNum(0);
    DB::SpecialBlockData().SetRewardCount(2);
    DB::SpecialBlockData().SetAvailableDailyCount(2);
    SetUtc(check.now);
    player.CheckLoginDate();
    EXPECT_EQ(player.GetLeftPropAdCount(PropID::Hint), check.refills ? 1 : 0);
    EXPECT_EQ(DB::SpecialBlockData().RewardCount(), check.refills ? 0 : 2);
    EXPECT_EQ(DB::SpecialBlockData().AvailableDailyCount(), check.refills ? 0 : 2);
  }
  EXPECT_THAT(Quotas(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
}

// Freeze goes from 12 to 1; the next request for 2 exceeds what is left and takes nothing. When
// the maxima fall, hints drop from 11 to 1 and energy from 9 to 4, but the 1 freeze is not raised
// to its maximum of 2. Free gold is the exception and keeps its 10.
TEST_F(PlayerManagerTest, QuotasFollowTheMaximaDownButNotUp) {
  DB::User().SetIsPayingUsers(true);
  player.CheckLoginDate();
  EXPECT_THAT(Quotas(), ElementsAre(11, 12, 13, 14, 15, 16, 17, 18, 9, 10));

  player.ConsumePropAdCount(PropID::Freeze, 11);
  player.ConsumePropAdCount(PropID::Freeze, 2);
  player.ConsumePropAdCount(PropID::Money, 1);
  DB::User().SetIsPayingUsers(false);
  ads.EnergyDailyAdNum = cf_const::Instance().freeGoldNum = 4;
  player.UpdatePlayerDate();
  EXPECT_THAT(Quotas(), ElementsAre(1, 1, 3, 4, 5, 6, 7, 8, 4, 10));
  EXPECT_EQ(player.GetMaxPropAdCount(PropID::Money), 0);

  // A negative quota is not taken as used up: it is set to the maximum.
  DB::User().SetSurReviveAdNum(-1);
  player.UpdatePlayerDate();
  EXPECT_EQ(DB::User().SurReviveAdNum(), 8);
}

TEST_F(PlayerManagerTest, AWipeLeavesInitialValuesAndNoQueueOfThatPlayerThenReloads) {
  struct Screens : ReloadPort {
    void CloseScreens() override { calls.push_back("close"); }
    void OpenLoadingScreen() override { calls.push_back("load"); }
    std::vector<std::string> calls;
  };
  const Screens& screens = engine::Provide<ReloadPort>(std::make_unique<Screens>());
  DB::User().SetMaxPassedLevel(40);
  DB::Bag().SetProp("Money", 900);
  DB::Settings().SetBMusic(false);
  DB::Account().SetToken("token");
  // The key of a waiting queue contains the user id. The wipe must remove the queue of u1 and
  // leave that of u2 alone.
  DB::Account().SetUserid("u1");
  DB::StarActivity().Players().Add({"Ann", 4});
  UserLabelGetters::SetCampaign("spring");
  const char* queue = R"([{"code":0,"data":{"maxPassedLevel":40}}])";
  Store().SetString("DispatchQueueStorage.u1.User", queue);
  Store().SetString("DispatchQueueStorage.u2.User", queue);
  DataManager::I().bLogined = true;

  player.ClearAccountData();
  EXPECT_FALSE(DataManager::I().bLogined);
  EXPECT_TRUE(DataManager::I().DictCls().empty());
  EXPECT_EQ(ConfigManager::GetConfig<AdsConst>(), nullptr);
  // Screens close at once, but the loading screen opens only after a delay, here between 0.9 and
  // 1.1 seconds.
  app.Seconds(0.9);
  EXPECT_THAT(screens.calls, ElementsAre("close"));
  app.Seconds(0.2);
  EXPECT_THAT(screens.calls, ElementsAre("close", "load"));

  Restart();
  DB::Init();
  DataManager::I().LoadLocalData();
  // Each loaded record is compared with a newly created one of its type, so a value that outlived
  // the wipe is found in whichever record it sits.
  for (const auto& store : DataManager::I().DictCls()) EXPECT_EQ(store->GetData().ToJson(), store->Create()->ToJson());
  EXPECT_FALSE(Store().HasKey("DispatchQueueStorage.u1.User"));
  EXPECT_TRUE(Store().HasKey("DispatchQueueStorage.u2.User"));
  EXPECT_EQ(UserLabelGetters::Campaign(), "spring");
}

}  // namespace
}  // namespace data
