#include <gtest/gtest.h>

#include "activities/endless_treasure/endless_treasure_manager.h"
#include "activities/endless_treasure/endless_treasure_screens.h"
#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/endless_treasure_data.h"
#include "engine/services.h"
#include "foundation/events/dispatcher_mgr.h"
#include "platform/desktop/billing_stand_in.h"
#include "shell/ports/store_port.h"
#include "store/purchase/iap_manager.h"
#include "support/running_game.h"

namespace activities {
namespace {

using data::DB;
using data::PropID;
using platform::desktop::BillingStandIn;
using Outcome = BillingStandIn::Outcome;
using testing_support::RunningGame;

// Saturday 2026-03-07 12:00 UTC: a day and a half into the shipped treasure's window, whatever the zone.
constexpr int64_t kOpenMillis = 1'772'884'800'000;
constexpr int64_t kWeekMillis = 7 * 86'400'000LL;
// The shipped chains price their third step with store id 301: 500 gold and an hour of energy.
constexpr int kPaidStep = 3;
constexpr int kPaidGold = 500;
constexpr int kHintPack = 6;  // 5 hints and 100 gold

BillingStandIn& Billing() { return engine::Service<BillingStandIn>(); }
EndlessTreasureManager& Mgr() { return EndlessTreasureManager::Instance(); }
int Gold() { return DB::Bag().GetProp(PropID::Money); }
int Hints() { return DB::Bag().GetProp(PropID::Hint); }

struct Path {
  const char* name;
  std::vector<Outcome> outcomes = {};
  // The dialog is closed before the answer comes.
  bool closeFirst = false;
  // Then another feature's purchase, approved.
  bool unrelated = false;
  // Then the window moves on and the game starts again, before its queries of incomplete orders.
  bool nextWindow = false;
  bool restart = false;
  int steps = 0, gold = 0;
};

class TreasureDelivery : public testing::TestWithParam<Path> {
 protected:
  TreasureDelivery() : game({.passedLevel = 20, .load = false}) {
    game.clock->Set(kOpenMillis);
    game.FinishLoading();
    Ready();
  }
  void Ready() {
    game.RunUntil([] { return store::IAPManager::Instance().IsInitialized(); });
    ASSERT_TRUE(Mgr().IsActivityOpen());
  }
  void Restart() {
    game.Restart();
    Ready();
    game.Seconds(7);  // both queries of incomplete orders, and their answers
  }
  // The paid step in front, in the open dialog.
  EndlessTreasureDialog* OpenAtPaidStep() {
    DB::EndlessTreasureData().SetCurrentUnlockStep(kPaidStep - 1);
    EndlessTreasureDialog* dialog = EndlessTreasureDialog::Create();
    game.Seconds(0.5);
    return dialog;
  }

  RunningGame game;
};

TEST_P(TreasureDelivery, StepAndBagChangeExactlyOnceOrNever) {
  const Path& path = GetParam();
  EndlessTreasureDialog* dialog = OpenAtPaidStep();
  ASSERT_NE(dialog, nullptr);
  ASSERT_FALSE(dialog->Items().empty());
  ASSERT_EQ(dialog->Items()[0]->Info()->StoreId, 301);
  for (Outcome outcome : path.outcomes) Billing().outcomes.push_back(outcome);
  const int gold = Gold(), hints = Hints();
  const int step = Mgr().CurrentUnlockStep();
  int unlocked = 0;
  foundation::DispatcherMgr::OnG(EndlessTreasureManager::kUnlockedEvent, [&unlocked](int) { ++unlocked; });

  dialog->Items()[0]->OnBuyButtonClick();
  if (path.closeFirst) dialog->Close();
  game.Seconds(3);
  if (path.unrelated) {
    ASSERT_TRUE(engine::Service<shell::StorePort>().Buy(kHintPack));
    game.Seconds(3);
    EXPECT_EQ(Hints(), hints + 5);
  }
  EXPECT_EQ(Billing().CallsOf("purchase").size(), path.unrelated ? 2u : 1u);
  const int extraGold = path.unrelated ? 100 : 0;
  if (path.nextWindow) game.clock->Set(kOpenMillis + kWeekMillis);
  if (path.restart) Restart();
  const int stepNow = path.nextWindow ? 0 : step + path.steps;
  EXPECT_EQ(Mgr().CurrentUnlockStep(), stepNow);
  EXPECT_EQ(Gold() - gold - extraGold, path.gold);
  EXPECT_EQ(Billing().Ledger().Incomplete().size(), 0u);
  if (!path.restart) {
    EXPECT_EQ(unlocked, path.steps);
  }

  // Another start, with its queries, changes nothing more.
  Restart();
  EXPECT_EQ(Mgr().CurrentUnlockStep(), stepNow);
  EXPECT_EQ(Gold() - gold - extraGold, path.gold);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, TreasureDelivery,
    testing::Values(Path{.name = "SuccessWithTheDialogOpen", .steps = 1, .gold = kPaidGold},
                    Path{.name = "SuccessAfterItClosed", .closeFirst = true, .steps = 1, .gold = kPaidGold},
                    Path{.name = "CancelThenAnUnrelatedPurchase", .outcomes = {Outcome::Cancel}, .unrelated = true},
                    Path{.name = "Failure", .outcomes = {Outcome::Fail}},
                    Path{.name = "Duplicate", .outcomes = {Outcome::Duplicate}, .steps = 1, .gold = kPaidGold},
                    Path{.name = "ReappliedAtStartUp", .outcomes = {Outcome::Drop}, .restart = true, .steps = 1,
                         .gold = kPaidGold},
                    Path{.name = "WindowMovedOn", .outcomes = {Outcome::Drop}, .nextWindow = true, .restart = true,
                         .gold = kPaidGold}),
    [](const testing::TestParamInfo<Path>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace activities
