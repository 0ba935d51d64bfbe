/*
 * Buys the full piggy bank in a running game by two routes, the dialog behind the home button and
 * a direct call to the store port. Both must pay out the saved gold once, empty the bank and count
 * one purchase. The fixture prepares the saved gold and clears the popup layer, and the tests then
 * compare gold before and after.
 */
#include <gtest/gtest.h>

#include "data/db.h"
#include "data/prop_id.h"
#include "data/records/bag.h"
#include "data/records/other.h"
#include "economy/pigbank/pig_bank_manager.h"
#include "engine/services.h"
#include "platform/desktop/billing_stand_in.h"
#include "shell/ports/store_port.h"
#include "shell/ui/layer_manager.h"
#include "store/purchase/iap_manager.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/ui_layers.h"

namespace store {
namespace {

using data::DB;
using economy::PigBankManager;
using platform::desktop::BillingStandIn;
using testing_support::Click;
using testing_support::FindNode;
using testing_support::RunningGame;

// The shipped bank opens above level 13; its first tier sells store item 122 from 800 gold.
constexpr int kSaved = 900;
// The item on sale depends on the tier: 122 before the first purchase, 16 after it.
constexpr int kFirstTier = 122, kSecondTier = 16;

int Gold() { return DB::Bag().GetProp(data::PropID::Money); }
BillingStandIn& Billing() { return engine::Service<BillingStandIn>(); }

// Each test gets its own game with 900 gold in the bank, above the 800 the first tier asks for,
// and starts once the store is initialized.
class PigBankPurchase : public testing::Test {
 protected:
  PigBankPurchase() : game({.passedLevel = 20, .preset = [] { DB::Other().SetPigBankGold(kSaved); }}) {
    game.RunUntil([] { return IAPManager::Instance().IsInitialized(); });
    // As a player would, close what the home screen popped up.
    game.Seconds(1);
    // Dialog() reports what is on this layer, so a leftover popup would be mistaken for one the
    // test opened.
    shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup)->CloseAll();
    game.Seconds(1);
  }
  static std::string Dialog() { return testing_support::ContentOn(shell::LayerEnum::Popup); }

  RunningGame game;
};

TEST_F(PigBankPurchase, TheHomeButtonsDialogBreaksTheBankOnceThroughTheStore) {
  const int gold = Gold();
  ASSERT_TRUE(Click("PigBank/Button"));
  game.Seconds(1);
  ASSERT_EQ(Dialog(), "PigBankDialog");
  ASSERT_TRUE(Click("PigBankDialog/Root/Buy"));
  // The result is not checked, because the second tap may or may not land; what counts is the
  // single billing call asserted below.
  Click("PigBankDialog/Root/Buy");  // a double tap
  game.RunUntil([] { return Dialog() == "PigBankGetGoldAnimation"; }, 10);
  // The payout equals the 900 saved, not the 800 threshold of the tier.
  EXPECT_EQ(Gold(), gold + kSaved);
  EXPECT_EQ(PigBankManager::Instance().NowGold(), 0);
  EXPECT_EQ(DB::Other().PigBankBuyCount(), 1);
  EXPECT_EQ(PigBankManager::Instance().GetNowPigBankStoreInfo(), kSecondTier) << "a tier up";
  EXPECT_EQ(Billing().CallsOf("purchase").size(), 1u);
  game.Seconds(2.5);
  EXPECT_EQ(Dialog(), "") << "the gold animation and the dialog have closed";
  EXPECT_EQ(FindNode("PigBankDialog"), nullptr);

  // The next start finds the order done and pays nothing more.
  game.Restart();
  game.Seconds(7);
  // Compared with the gold from before the purchase, so a second payout would show as 1800 more
  // instead of 900.
  EXPECT_EQ(Gold(), gold + kSaved);
  EXPECT_EQ(DB::Other().PigBankBuyCount(), 1);
}

TEST_F(PigBankPurchase, ABankBoughtWithTheDialogClosedIsPaidAndEmptiedOnce) {
  const int gold = Gold();
  // No dialog is open here, so paying and emptying the bank can't depend on one.
  ASSERT_TRUE(engine::Service<shell::StorePort>().Buy(kFirstTier));
  game.Seconds(3);
  EXPECT_EQ(Gold(), gold + kSaved);
  EXPECT_EQ(PigBankManager::Instance().NowGold(), 0);
  EXPECT_EQ(DB::Other().PigBankBuyCount(), 1);
  game.Seconds(2.5);
  EXPECT_EQ(Dialog(), "");
}

}  // namespace
}  // namespace store
