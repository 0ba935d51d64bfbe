#include "data/prop_id.h"
#include "data/records/bag.h"
#include "data/records/other.h"
#include "data/records/user.h"
#include "economy/pigbank/pig_bank_manager.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"

namespace economy {
namespace {

using data::DB;
using namespace testing_support;

constexpr const char* kHeader = "#Id,AddGold,MinBuyGold,MaxBuyGold,StoreId\n";

class PigBankTest : public PlayerDataTest {
 protected:
  PigBankTest() {
    EditConfig<PigConst>().PigUnLockLevel = 10;
    DB::User().SetMaxPassedLevel(11);
  }
  void Tiers(const std::string& rows) {
    InstallConfig<GoldPigBankDataConfig>(kHeader + rows);
    bank.InitData();
  }

  PigBankManager& bank = PigBankManager::Instance();
};

TEST_F(PigBankTest, ChoosesTheTierByPurchasesBridgingGaps) {
  const struct {
    std::string rows;
    int bought;
    int storeId;
  } cases[] = {
      {"0,10,100,200,50\n1,20,200,400,51\n2,30,300,600,52\n", 3, 52},
      {"0,10,100,200,50\n2,30,300,600,52\n", 1, 50},
      {"0,10,100,200,50\n2,30,300,600,52\n", 2, 52},
      {"1,20,200,400,51\n2,30,300,600,52\n", 0, 51},
  };
  for (const auto& c : cases) {
    DB::Other().SetPigBankBuyCount(c.bought);
    Tiers(c.rows);
    EXPECT_EQ(bank.GetNowPigBankStoreInfo(), c.storeId) << c.rows << c.bought;
  }
  EXPECT_EQ(log.Count("no tier at or below 0 banks bought: tier 1 is taken"), 1);
}

TEST_F(PigBankTest, AnEmptyTableLeavesTheBankLockedWithoutAStoreEntry) {
  Tiers("");
  EXPECT_FALSE(bank.IsUnlock());
  EXPECT_EQ(bank.GetNowPigBankStoreInfo(), std::nullopt);
  bank.AddWinGold();
  EXPECT_EQ(bank.NowGold(), 0);
  EXPECT_EQ(log.Count("GoldPigBankData has no tier"), 1);
}

TEST_F(PigBankTest, OpensAboveTheUnlockLevelAndStopsAtTheCeiling) {
  Tiers("0,50,500,1000,50\n");
  DB::User().SetMaxPassedLevel(10);
  bank.AddWinGold();
  EXPECT_EQ(bank.NowGold(), 0);
  DB::User().SetMaxPassedLevel(11);
  bank.AddWinGold();
  EXPECT_EQ(bank.NowGold(), 50);

  bank.UpdatePigBankGold(990);
  EXPECT_FALSE(bank.IsFull());
  bank.AddWinGold();
  EXPECT_EQ(bank.NowGold(), 1000);
  EXPECT_TRUE(bank.IsFull());
  EXPECT_EQ(bank.UpdatePigBankGold(-5), 0);
}

TEST_F(PigBankTest, BuyableFromTheMinimumAndCutToANewCeiling) {
  DB::Other().SetPigBankGold(5000);
  Tiers("0,50,500,1000,50\n");
  EXPECT_EQ(bank.NowGold(), 1000);
  bank.UpdatePigBankGold(499);
  EXPECT_FALSE(bank.IsCanBuy());
  bank.UpdatePigBankGold(500);
  EXPECT_TRUE(bank.IsCanBuy());
}

TEST_F(PigBankTest, SettlingPaysOnceEmptiesTheBankAndMovesATierUp) {
  Tiers("0,50,500,1000,50\n1,60,600,1200,51\n");
  bank.UpdatePigBankGold(800);
  DB::Other().SetPigBankIsFullShowed(2);
  const int gold = DB::Bag().GetProp(data::PropID::Money);

  EXPECT_EQ(bank.SettlePurchase("order-1"), 800);
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money), gold + 800);
  EXPECT_EQ(bank.NowGold(), 0);
  EXPECT_EQ(DB::Other().PigBankBuyCount(), 1);
  EXPECT_EQ(DB::Other().PigBankIsFullShowed(), 0);
  EXPECT_EQ(bank.GetNowPigBankStoreInfo(), 51);
  EXPECT_EQ(bank.MaxGoldReward(), 1200);

  // A second delivery of a purchase finds an empty bank.
  bank.SettlePurchase("order-1");
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money), gold + 800);
}

TEST_F(PigBankTest, TheSettlingOutlastsARestart) {
  Tiers("0,50,500,1000,50\n1,60,600,1200,51\n");
  bank.UpdatePigBankGold(700);
  bank.SettlePurchase("order-2");
  const int gold = DB::Bag().GetProp(data::PropID::Money);
  Restart();
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money), gold);
  EXPECT_EQ(DB::Other().PigBankGold(), 0);
  EXPECT_EQ(DB::Other().PigBankBuyCount(), 1);
}

}  // namespace
}  // namespace economy
