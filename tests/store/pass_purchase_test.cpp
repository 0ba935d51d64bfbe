/*
 * Buys the battle pass through the store in a running game and checks what the delivery changes
 * and what it leaves alone. A preset puts an issue in progress into the saved data, the purchase
 * goes through IAPManager, and the results are read back from the data records, the pass manager
 * and the energy manager. A restart at the end shows that the same state survives and that the
 * order has no second effect.
 */
#include <gtest/gtest.h>

#include "activities/battle_pass/battle_pass_manager.h"
#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/battle_pass.h"
#include "economy/energy/energy_manager.h"
#include "engine/services.h"
#include "platform/desktop/billing_stand_in.h"
#include "store/catalogue/store_ref.h"
#include "store/ports/battle_pass_port.h"
#include "store/purchase/iap_manager.h"
#include "store/purchase/stores_mgr.h"
#include "support/running_game.h"

namespace store {
namespace {

using activities::BattlePassManager;
using data::DB;
using testing_support::RunningGame;

constexpr int kPass = 501;

// A running issue of the shipped table, on the device's clock.
void RunningIssue() {
  data::BattlePass& pass = DB::BattlePass();
  pass.SetShortIssue(1);
  pass.SetRewardsPool(1);
  pass.SetUnlockLevel(0);
  // The issue opens at the current moment, so it is under way when the test asks whether the pass
  // can be bought.
  pass.SetOpenTime(BattlePassManager::UtcNow());
}

TEST(PassPurchase, DeliveryBuysThePassAndClaimsOnlyTheFirstPaidReward) {
  RunningGame game({.passedLevel = 20, .preset = RunningIssue});
  game.RunUntil([] { return IAPManager::Instance().IsInitialized(); });
  BattlePassManager& pass = BattlePassManager::Instance();
  ASSERT_TRUE(engine::Service<BattlePassPort>().IsAvailableForPurchase());
  const StoreInfo* info = StoresMgr::Catalogue()[kPass];
  // The pointer is tested before the member, and the assertion guards the dereferences that
  // follow.
  ASSERT_TRUE(info && info->directPurchase);
  EXPECT_EQ(info->directPurchase->PurchaseType, static_cast<int>(PurchaseType::BattleToken));
  EXPECT_EQ(info->Price, "$4.99");
  const int normalInterval = economy::EnergyManager::Instance().GetRecoverCD();
  const int gold = DB::Bag().GetProp(data::PropID::Money);

  ASSERT_TRUE(IAPManager::Instance().Buy(*info));
  game.Seconds(3);
  EXPECT_TRUE(DB::BattlePass().IsBought());
  // Exact equality of the map means one claimed entry and no more; a second claimed reward would
  // fail here.
  EXPECT_EQ(DB::BattlePass().GottenIds(), (std::map<int, int>{{0, 2}}));
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money), gold) << "nothing else is granted";
  EXPECT_FALSE(engine::Service<BattlePassPort>().IsAvailableForPurchase());
  EXPECT_FALSE(pass.ShowBanner());
  EXPECT_TRUE(pass.HasReward()) << "the free reward of the first tier";
  EXPECT_EQ(economy::EnergyManager::Instance().GetRecoverCD(), 900);
  // Shows that 900 is an effect of the purchase and was not the interval beforehand.
  EXPECT_NE(normalInterval, 900);

  // The order is not delivered again at the next start.
  game.Restart();
  game.RunUntil([] { return IAPManager::Instance().IsInitialized(); });
  // Leaves time after the store is ready for a repeated delivery to show itself.
  game.Seconds(7);
  EXPECT_TRUE(DB::BattlePass().IsBought());
  EXPECT_EQ(DB::BattlePass().GottenIds(), (std::map<int, int>{{0, 2}}));
}

}  // namespace
}  // namespace store
