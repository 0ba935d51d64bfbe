#include <gtest/gtest.h>

#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/gift_stalls.h"
#include "platform/desktop/billing_stand_in.h"
#include "shell/ui/layer_manager.h"
#include "store/purchase/iap_manager.h"
#include "store/gifts/gift_time.h"
#include "support/level_player.h"
#include "support/pointer_driver.h"
#include "support/ui_layers.h"

namespace store {
namespace {

using data::DB;
using testing_support::Click;
using testing_support::FindNode;
using testing_support::LevelGame;

bool GiftShows() { return testing_support::ContentOn(shell::LayerEnum::Popup) == "GiftDialog"; }

TEST(GiftOffersInTheGame, AMergePopsAnOfferBoughtThroughTheStandInAndItsCoolDownKeepsTheNextMergeQuiet) {
  // A player past level 5 who has won today: the starter offer is due after a merge.
  LevelGame game(8, {.preset = [] {
                       // The refresh time goes with the win: were it from another day, the daily
                       // refresh would reset the counter to 0.
                       DB::GiftStalls().SetDailyPassLevel(1);
                       DB::GiftStalls().SetLastRefreshPopConditionDataTime(NowText());
                     }});
  const int gold = DB::Bag().GetProp(data::PropID::Money);
  game.PlayUntil(GiftShows);
  EXPECT_EQ(DB::GiftStalls().GiftsLastPopLevel().at(1), 8);
  EXPECT_EQ(DB::GiftStalls().GiftsAutoPopCount().at(1), 1);
  EXPECT_TRUE(DB::GiftStalls().GiftsShowInMainScene().contains(1)) << "a cash offer with a countdown is listed";
  game.Seconds(0.6);
  ASSERT_TRUE(Click("OriginalPrice/Buy"));
  game.RunUntil([] { return FindNode("RewardsDialog/Receive") != nullptr; }, 5);
  game.Seconds(0.6);
  ASSERT_TRUE(Click("RewardsDialog/Receive"));
  game.Seconds(1);
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money), gold + 300);
  EXPECT_FALSE(DB::GiftStalls().GiftsShowInMainScene().contains(1)) << "a bought offer leaves the home list";

  // Counts from here, so that one more merge is certain to happen before the pop count is checked
  // to be still 1.
  const int done = LevelGame::Model().CompleteProductCount();
  game.PlayUntil([&] { return LevelGame::Model().CompleteProductCount() > done; });
  game.Seconds(0.5);
  EXPECT_FALSE(GiftShows());
  EXPECT_EQ(DB::GiftStalls().GiftsAutoPopCount().at(1), 1);
}

struct ReviveCase {
  const char* name;
  bool cancel;
};
class GiftAtTheGoldRevive : public testing::TestWithParam<ReviveCase> {};

TEST_P(GiftAtTheGoldRevive, ABoughtOfferRevivesAndACancelledOneDoesNot) {
  LevelGame game(9);
  game.RunUntil([] { return IAPManager::Instance().IsInitialized(); });
  // With no gold the revive press leads to the offer and not straight to a revive.
  DB::Bag().SetProp("Money", 0);
  if (GetParam().cancel)
    engine::Service<platform::desktop::BillingStandIn>().outcomes.push_back(
        platform::desktop::BillingStandIn::Outcome::Cancel);
  // Leaves almost no time, so the level fails at once without being played out.
  LevelGame::Manager().Game()->SetTimer(0.01f);
  game.RunUntil([] { return FindNode("FailureDialog") != nullptr; });
  game.Seconds(2.1);
  ASSERT_TRUE(Click("GoldRevive"));
  game.Seconds(0.6);
  ASSERT_EQ(testing_support::ContentOn(shell::LayerEnum::Popup), "GiftReviveDialog");
  ASSERT_TRUE(Click("GiftReviveDialog/Root/Buy"));
  game.Seconds(2);
  // A cancelled revive offer stays open for another try, and with no rewards dialog to press the
  // test ends here.
  if (GetParam().cancel) {
    EXPECT_TRUE(FindNode("GiftReviveDialog")) << "the offer stays open after a cancel";
    EXPECT_FALSE(LevelGame::Manager().Playing());
    return;
  }
  ASSERT_TRUE(Click("RewardsDialog/Receive"));
  game.RunUntil([] { return LevelGame::Manager().Playing(); }, 5);
  // The bag started at 0, so anything below 900 would mean that the revive had also been charged.
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money), 900) << "the offer's gold, no revive price taken";
}

INSTANTIATE_TEST_SUITE_P(Gifts, GiftAtTheGoldRevive,
                         testing::Values(ReviveCase{"Bought", false}, ReviveCase{"Cancelled", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace store
