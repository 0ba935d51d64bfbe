#include <gtest/gtest.h>

#include <fstream>

#include "data/db.h"
#include "data/player_manager.h"
#include "data/records/bag.h"
#include "engine/engine.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/events/event_subscriber.h"
#include "platform/desktop/billing_ledger.h"
#include "platform/desktop/billing_stand_in.h"
#include "play/ports/ads_port.h"
#include "shell/ports/store_port.h"
#include "store/catalogue/store_ref.h"
#include "store/dialog/cost_item.h"
#include "store/purchase/iap_manager.h"
#include "store/purchase/stores_mgr.h"
#include "support/headless_engine.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"

namespace store {
namespace {

using platform::desktop::BillingStandIn;
using testing_support::GameOptions;
using testing_support::RunningGame;

BillingStandIn& Billing() { return engine::Service<BillingStandIn>(); }

struct Case {
  const char* name;
  std::function<void()> script;
  bool initialized;
  const char* hintPrice;
  bool sells;
};

class StartUp : public testing::TestWithParam<Case> {};

TEST_P(StartUp, EndsWithPricesOrTheDollarTexts) {
  // The counter and the subscriber are declared before the game, so they outlive it and the
  // handler never writes to a dead local.
  int events = 0;
  foundation::EventSubscriber subscriber;
  const Case& c = GetParam();
  RunningGame game({.passedLevel = 4, .prepare = [&] {
                      c.script();
                      // Subscribed before the start, since the event is sent during start-up and
                      // would be missed afterwards.
                      subscriber.Subscribe<shell::IAPInitFinishedEvent>(
                          [&](const shell::IAPInitFinishedEvent&) { ++events; });
                    }});
  game.Seconds(3);
  EXPECT_EQ(IAPManager::Instance().IsInitialized(), c.initialized);
  EXPECT_EQ(events, c.initialized ? 1 : 0);
  EXPECT_EQ(StoresMgr::Catalogue()[6]->Price, c.hintPrice);
  EXPECT_EQ(StoresMgr::Catalogue()[6]->Id(), 6);
  EXPECT_EQ(engine::Service<shell::StorePort>().Buy(6), c.sells);
}

// After a failure the catalogue keeps its dollar text and nothing can be bought. ProductMissing is
// the mixed case: the store is ready and sends its event, yet the one product without an answer
// keeps its text and is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartUp,
    testing::Values(
        Case{"Connected", [] {}, true, "$1.99", true},
        Case{"GermanPrices", [] { engine::Service<engine::Settings>().Set("BillingLocale", "de-DE"); }, true, "1,99 €",
             true},
        Case{"ConnectFails",
             [] { Billing().Script("OnGooglePlayConnectSuccess", {{.method = "OnGooglePlayConnectFailed"}}); }, false,
             "$1.99", false},
        Case{"QueryFails", [] { Billing().Script("OnQueryProductSuccess", {{.method = "OnQueryProductFailed"}}); },
             false, "$1.99", false},
        Case{"MalformedProducts", [] { Billing().malformedProductAnswer = true; }, false, "$1.99", false},
        Case{"ProductMissing", [] { Billing().missingProducts.insert("trovix.hint.1"); }, true, "$1.99", false}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(StoreReload, KeepsTheStoresPricesAndRaisesTheEventAgain) {
  RunningGame game(
      {.passedLevel = 4, .prepare = [] { engine::Service<engine::Settings>().Set("BillingLocale", "ja-JP"); }});
  game.Seconds(1);
  ASSERT_EQ(StoresMgr::Catalogue()[4]->Price, "¥1,600");
  int events = 0;
  foundation::EventSubscriber subscriber;
  // Subscribed after the first start has ended, so the single event counted is the one from the
  // reload.
  subscriber.Subscribe<shell::IAPInitFinishedEvent>([&](const shell::IAPInitFinishedEvent&) { ++events; });
  data::PlayerManager::Instance().ReloadGame();
  game.FinishLoading();
  EXPECT_EQ(StoresMgr::Catalogue()[4]->Price, "¥1,600");
  EXPECT_EQ(events, 1);
  EXPECT_EQ(Billing().CallsOf("init").size(), 1u) << "the plug-in starts once per process";
}

TEST(CostItemInADialog, ShowsThePackAndClosesOnItsDelivery) {
  RunningGame game({.passedLevel = 4});
  game.Seconds(1);
  engine::SceneObject* slot = engine::Engine::Current().CreateObject("Slot");
  int closed = 0;
  engine::Service<shell::StorePort>().FillCostItem(*slot, data::PropID::Hint, 123, [&] { ++closed; });
  CostItem* item = slot->GetComponent<CostItem>();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->priceText->GetText(), "$0.99");
  EXPECT_EQ(item->countText->GetText(), "x3");
  item->OnClickBuy();
  // The first purchase is still open, so the second tap must not reach the billing plug-in.
  item->OnClickBuy();  // a double tap
  EXPECT_EQ(Billing().CallsOf("purchase").size(), 1u);
  game.Seconds(2);
  EXPECT_EQ(closed, 1);
}

struct RecordingAds : play::AdsPort {
  std::vector<std::string> calls;
  void ShowBanner() override { calls.push_back("show"); }
  void HideBanner() override { calls.push_back("hide"); }
};

TEST(PopStoreDialog, PausesAndHidesTheBannerOnlyWhenAsked) {
  testing_support::HeadlessEngine engine;
  auto& ads = engine::Provide<play::AdsPort>(std::make_unique<RecordingAds>());
  std::vector<bool> pauses;
  int owner = 0;
  // The address of owner serves only as the key under which the handler is removed again.
  foundation::DispatcherMgr::On("GamePause", &owner, [&](bool pause, const std::string& by) {
    if (by == "Store") pauses.push_back(pause);
  });
  StoresMgr::Instance().PopStoreDialog(false, false);
  EXPECT_TRUE(pauses.empty());
  EXPECT_TRUE(ads.calls.empty());
  // On this bare engine no store stays open, so the pause and the banner are undone before the
  // call returns and no frame is needed. In a full game that waits until the store closes.
  StoresMgr::Instance().PopStoreDialog(true, true);
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(ads.calls, (std::vector<std::string>{"hide", "show"}));
  foundation::DispatcherMgr::OffAll(&owner);
}

TEST(BillingLedgerFile, ADamagedFileIsMovedAsideAndOrdersOutliveTheProcess) {
  testing_support::TempDir dir;
  const auto file = dir.Path() / "billing_ledger.db";
  { std::ofstream(file) << "not a database at all, but long enough to be read as one......................"; }
  std::string order;
  {
    // Opening the ledger on the damaged file is what moves that file aside and starts a new one.
    // The scope closes it, so the second ledger below has to read the order from disk, as a new
    // process would.
    platform::desktop::BillingLedger ledger(file);
    order = ledger.Add("p", "Consumable", true).orderId;
  }
  bool aside = false;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    aside |= entry.path().filename().string().starts_with("billing_ledger.db.damaged-");
  EXPECT_TRUE(aside);
  // The new file can be read and written by its owner alone.
  EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  platform::desktop::BillingLedger again(file);
  ASSERT_EQ(again.Incomplete().size(), 1u);
  EXPECT_TRUE(again.MarkConsumed(again.Incomplete()[0].token));
  // A consumed order leaves the incomplete list but can still be found by its id, and marking it
  // again reports false.
  EXPECT_FALSE(again.MarkConsumed(again.Find(order)->token)) << "consumed once";
  EXPECT_TRUE(again.Incomplete().empty());
}

}  // namespace
}  // namespace store

namespace store {
namespace {

TEST(BillingConfirmPanel, BuyDeliversAndCancelGrantsNothing) {
  testing_support::RunningGame game({.passedLevel = 4, .prepare = [] { Billing().askWithPanel = true; }});
  game.Seconds(1);
  const int hints = data::DB::Bag().GetProp(data::PropID::Hint);
  // Cancel comes first and the balance was read before both rounds, so a total of 5 more proves
  // that only the second one delivered; a grant on cancel would make it 10.
  for (const bool buy : {false, true}) {
    // True in both rounds: it tells that the purchase was started, not that anything was granted.
    ASSERT_TRUE(engine::Service<shell::StorePort>().Buy(6));
    game.Seconds(0.1);
    ASSERT_NE(Billing().Panel(), nullptr);
    // Above every layer: the pointer reaches its buttons.
    ASSERT_TRUE(testing_support::Click(buy ? "BillingPanel/Buy" : "BillingPanel/Cancel"));
    game.Seconds(1);
    EXPECT_EQ(Billing().Panel(), nullptr);
  }
  EXPECT_EQ(data::DB::Bag().GetProp(data::PropID::Hint), hints + 5);
}

}  // namespace
}  // namespace store
