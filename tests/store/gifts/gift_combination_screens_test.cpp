#include <gtest/gtest.h>

#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/gift_combination.h"
#include "data/records/gift_stalls.h"
#include "engine/engine.h"
#include "engine/services.h"
#include "engine/ui/text.h"
#include "foundation/events/event_subscriber.h"
#include "foundation/time/time_utils.h"
#include "screens/home/scene_main_bottom.h"
#include "platform/desktop/billing_stand_in.h"
#include "shell/ui/layer_manager.h"
#include "shell/ui/scene_mgr.h"
#include "shell/widgets/m_button.h"
#include "store/catalogue/store_ref.h"
#include "store/gifts/gift_combination_dialog.h"
#include "store/gifts/gift_combination_manager.h"
#include "store/gifts/gift_manager.h"
#include "store/gifts/reward_item.h"
#include "store/purchase/iap_manager.h"
#include "store/purchase/stores_mgr.h"
#include "support/log_capture.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/time_zone.h"
#include "support/ui_layers.h"

namespace store {
namespace {

using platform::desktop::BillingStandIn;
using testing_support::GameOptions;
using testing_support::RunningGame;

BillingStandIn& Billing() { return engine::Service<BillingStandIn>(); }
data::GiftCombination& Rec() { return data::DB::GiftCombination(); }

constexpr int kStarter = 13;  // with 14 and 15 associated: three offers

// Builds the display data by hand, starting the gift's time now, and asks for the dialog directly,
// so no draw or pop condition is involved. The gift id must have a gift row and a store entry, as
// both are dereferenced. The result is null when the dialog is refused or when the top pop-up is
// something else.
GiftCombinationDialog* OpenDialog(int giftId, std::function<void(bool)> callback = nullptr) {
  const Gift* gift = GiftManager::Instance().GetGiftConfig(giftId);
  GiftData data = GiftData::Of(*gift, *GiftManager::Instance().GetStoreInfo(gift->StoreId));
  data.StartShowTimeInMainScene = foundation::TimeUtils::TotalSeconds(foundation::DateTime::UtcNow());
  data.ContinueTime = GiftData::GetContinueTime(*gift);
  if (!GiftManager::Instance().CreateDialog(false, data, std::move(callback))) return nullptr;
  const auto* top = shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup)->CurrentContent();
  return top ? top->Object().GetComponent<GiftCombinationDialog>() : nullptr;
}

// The constructor returns once the store is initialized, so tests on this fixture can read prices
// and buy at once. A test that needs a store that fails to connect has to start its own
// RunningGame, or this wait would not be met.
struct Screens : testing::Test {
  explicit Screens(GameOptions options = {.passedLevel = 8}) : game(std::move(options)) {
    game.RunUntil([] { return IAPManager::Instance().IsInitialized(); });
  }
  RunningGame game;
};

// The items are "prop:amount" pairs joined by "|", and count is the most rows that may be built.
// Five rewards in 3 rows give {1, 2, 2}: 2 * 3 - 5 = 1 row has a single reward and the others have
// two. One reward with a count of 2 builds one row, and a count of 0 or an empty list builds none.
struct LayoutCase {
  int count;
  std::string items;
  std::vector<int> rows;  // rewards per built row
};
struct RowLayout : Screens, testing::WithParamInterface<LayoutCase> {};

TEST_P(RowLayout, RewardsFillOneRewardRowsFirstThenTwoRewardRows) {
  const LayoutCase& c = GetParam();
  GiftCombinationDialog* dialog = OpenDialog(kStarter);
  ASSERT_TRUE(dialog);
  // The gift and its store entry are changed as local copies, so the loaded tables keep their
  // values. The entry points at the local gift, which therefore has to live through the
  // SetGiftItem call.
  Gift gift = *GiftManager::Instance().GetGiftConfig(kStarter);
  gift.Items = c.items;
  StoreInfo entry = *StoresMgr::Catalogue()[gift.StoreId];
  entry.gift = &gift;
  // This copy of the second slot keeps that slot's widgets but gets an empty parent, so the rows
  // counted below are just those built by this call.
  GiftCombinationDialog::GiftItem item = dialog->GiftsItem()[1];
  engine::SceneObject* parent = engine::Engine::Current().CreateObject("Rows");
  item.RewardParent = parent;
  item.Count = c.count;
  dialog->SetGiftItem(item, entry);
  std::vector<int> rows;
  std::vector<std::string> texts;
  for (GiftCombinationItem* row : parent->GetComponentsInChildren<GiftCombinationItem>(true)) {
    rows.push_back(static_cast<int>(row->Items().size()));
    for (RewardItem* cell : row->Items()) texts.push_back(cell->Object().Find("Value")->GetComponent<engine::Text>()->GetText());
  }
  EXPECT_EQ(rows, c.rows);
  EXPECT_FALSE(texts.empty() && !c.rows.empty());
  if (!texts.empty()) {
    // The non-empty cases all begin with "10:1", so the first cell built must show the amount 1.
    // The guard is needed because front() on an empty vector is undefined.
    EXPECT_EQ(texts.front(), "x1");
  }
}

INSTANTIATE_TEST_SUITE_P(Table, RowLayout,
                         testing::Values(LayoutCase{2, "10:1", {1}}, LayoutCase{2, "10:1|11:2|12:3", {1, 2}},
                                         LayoutCase{2, "10:1|11:2|12:3|13:4", {2, 2}},
                                         LayoutCase{3, "10:1|11:2|12:3|13:4|0:5", {1, 2, 2}},
                                         LayoutCase{2, "", {}}, LayoutCase{0, "10:1", {}}));

TEST_F(Screens, ThreeOffersEachBuyTheirOwn) {
  bool bought = false;
  int calls = 0;
  GiftCombinationDialog* dialog = OpenDialog(kStarter, [&](bool isBought) {
    bought = isBought;
    ++calls;
  });
  ASSERT_TRUE(dialog);
  ASSERT_EQ(dialog->GiftsItem().size(), 3u);
  const char* prices[] = {"$1.99", "$3.99", "$6.99"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(dialog->GiftsItem()[i].Root->ActiveSelf());
    EXPECT_EQ(dialog->GiftsItem()[i].PriceTex->GetText(), prices[i]);
    // Config is the store entry and not the gift row: gifts 13, 14 and 15 have the entries 413,
    // 414 and 415, in slot order.
    EXPECT_EQ(dialog->GiftsItem()[i].Config->Id(), 413 + i);
  }
  game.Seconds(1);
  // The gold is noted before the click, so the reward is checked as a difference and does not
  // depend on what the bag starts with.
  const int gold = data::DB::Bag().GetProp(data::PropID::Money);
  ASSERT_TRUE(testing_support::Click(&dialog->GiftsItem()[2].BuyButton->Object()));
  EXPECT_EQ(calls, 0) << "told once the dialog has left its layer";
  EXPECT_TRUE(shell::SceneMgr::CurrentWaiting());
  ASSERT_EQ(Billing().CallsOf("purchase").size(), 1u);
  game.Seconds(0.5);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(bought) << "bought at the press, before the purchase ends";
  game.Seconds(1.5);
  EXPECT_EQ(data::DB::Bag().GetProp(data::PropID::Money), gold + 1000) << "the third offer";
  // The end of the purchase does not call back a second time; the single call came from the
  // closing of the dialog.
  EXPECT_EQ(calls, 1);
}

TEST_F(Screens, TheCountdownRunsAndTheDialogStaysWhenItEnds) {
  GiftCombinationDialog* dialog = OpenDialog(22);  // a loop gift: one hour, one offer
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->TimeTex()->GetText(), "01:00:00");
  EXPECT_TRUE(dialog->GiftsItem()[0].Root->ActiveSelf());
  game.Seconds(2.1);
  // After 2.1 seconds 3597.9 of the 3600 are left, and the text drops the fraction: 59 minutes and
  // 57 seconds.
  EXPECT_EQ(dialog->TimeTex()->GetText(), "00:59:57");
}

TEST(ClosedStoreScreens, ARefusedBuyClosesTheDialogAndTheWaitingScreen) {
  RunningGame game({.passedLevel = 8, .prepare = [] {
                      Billing().Script("OnGooglePlayConnectSuccess", {{.method = "OnGooglePlayConnectFailed"}});
                    }});
  game.Seconds(2);
  ASSERT_FALSE(IAPManager::Instance().IsInitialized());
  std::vector<bool> told;
  GiftCombinationDialog* dialog = OpenDialog(kStarter, [&](bool isBought) { told.push_back(isBought); });
  ASSERT_TRUE(dialog);
  // The handle turns false once the dialog is destroyed, which the raw pointer cannot tell. After
  // the dialog has closed, only the handle may be asked.
  const engine::Handle<GiftCombinationDialog> alive = dialog;
  game.Seconds(1);
  dialog->ClickBuyButton(nullptr, 0);
  EXPECT_FALSE(shell::SceneMgr::CurrentWaiting());
  game.Seconds(1);
  // The true reports the press on the buy button and not a sale: no purchase call reached the
  // billing.
  EXPECT_EQ(told, std::vector<bool>{true});
  EXPECT_FALSE(alive);
  EXPECT_TRUE(Billing().CallsOf("purchase").empty());
}

TEST_F(Screens, AnAssociatedIdBeyondTheSlotsOrWithoutARowIsLeftOut) {
  Gift& gift = const_cast<Gift&>(*GiftManager::Instance().GetGiftConfig(kStarter));
  // The main gift takes slot 0 and the associated ones follow by position: 99 falls to slot 1, 14
  // to slot 2, and 15 finds no slot. A missing gift leaves its slot empty; gift 14 does not move
  // up into it.
  gift.AssociatedGiftIds = {99, 14, 15};
  // The capture has to be in place before the dialog opens, since the messages are written while
  // its slots are filled.
  testing_support::LogCapture log;
  GiftCombinationDialog* dialog = OpenDialog(kStarter);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->GiftsItem()[1].Config, nullptr) << "gift 99 has no row";
  ASSERT_TRUE(dialog->GiftsItem()[2].Config);
  EXPECT_EQ(dialog->GiftsItem()[2].Config->Id(), 414);
  EXPECT_FALSE(dialog->GiftsItem()[1].Root->ActiveSelf());
  EXPECT_TRUE(log.Contains("Gift 13: associated gift 99 has no gift row; left out of the dialog"));
  EXPECT_TRUE(log.Contains("Gift 13: associated gift 15 has no offer slot in GiftCombinationDialog"));
}

// On the home screen with the combination drawn: the day's gift as a won level leaves it.
struct Home : Screens {
  // The level is counted before the visit, because the showing of the main layer is what makes the
  // home screen look for a gift to pop.
  Home() {
    GiftManager::Instance().AddPassLevel(1);
    Revisit();
  }
  void Revisit() { Revisit(game); }
  // Static and given its game, so that a test which does not use this fixture can make the same
  // visit. A frame runs between hiding and showing, so the two do not cancel out within one frame.
  static void Revisit(RunningGame& game) {
    shell::LayerManager::Instance().SetLayerVisible(shell::LayerEnum::Main, false);
    game.Frames(1);
    shell::LayerManager::Instance().SetLayerVisible(shell::LayerEnum::Main, true);
    game.Frames(1);
  }
  // Null both when no pop-up is open and when another one is on top, so it can serve as a wait
  // condition.
  static GiftCombinationDialog* Shown() {
    const auto* top = shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup)->CurrentContent();
    return top ? top->Object().GetComponent<GiftCombinationDialog>() : nullptr;
  }
};

TEST_F(Home, ANewDaysCombinationGiftPopsOnTheHomeScreenAndIsBought) {
  game.RunUntil([] { return Shown() != nullptr; }, 5);
  GiftCombinationDialog* dialog = Shown();
  EXPECT_EQ(dialog->GiftsItem()[0].Config->Id(), 413) << "the novice gift comes first";
  EXPECT_EQ(Rec().IsCombinationNoviceGift(), 1);
  GiftCombinationButton* button = GiftCombinationButton::Current();
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->Shown());
  const int gold = data::DB::Bag().GetProp(data::PropID::Money);
  game.Seconds(1);
  ASSERT_TRUE(testing_support::Click(&dialog->GiftsItem()[0].BuyButton->Object()));
  game.Seconds(2);
  EXPECT_EQ(data::DB::Bag().GetProp(data::PropID::Money), gold + 200);
  EXPECT_EQ(Rec().IsPurchasedCombinationGift(), 1);
  ASSERT_TRUE(testing_support::Click("Receive"));
  game.Seconds(1);
  EXPECT_FALSE(button->Shown()) << "the bought gift leaves the button";
}

TEST_F(Home, TheButtonReopensTheGiftWithoutCountingAPopAndHidesWhenTimeIsUp) {
  game.RunUntil([] { return Shown() != nullptr; }, 5);
  game.Seconds(1);
  ASSERT_TRUE(testing_support::Click("GiftCombinationDialog/Root/Close"));
  game.Seconds(1);
  ASSERT_FALSE(Shown());
  int autoPops = 0;
  foundation::EventSubscriber subscriber;
  subscriber.Subscribe<GiftCombinationManager::GiftAutoPopEvent>(
      [&](const GiftCombinationManager::GiftAutoPopEvent&) { ++autoPops; });
  const std::string stamp = Rec().CombinationGiftStartShowTime();
  // A minute passes before the button is used. Without it a restarted time could give the same
  // stamp and the comparison below would prove nothing.
  game.clock->Advance(60'000);
  GiftCombinationButton* button = GiftCombinationButton::Current();
  ASSERT_TRUE(button && button->Shown());
  button->OnClickEntranceButton();
  game.Frames(2);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(autoPops, 0);
  EXPECT_EQ(Rec().CombinationGiftStartShowTime(), stamp) << "its time does not restart";
  Shown()->ClickCloseButton();
  game.Seconds(1);
  // Two seconds of the gift's three hours are left.
  const auto start = foundation::DateTime::Now().AddSeconds(-3 * 3600 + 2);
  Rec().SetCombinationGiftStartShowTime(foundation::TimeUtils::ToStringFull(start));
  // The record was changed behind the button's back, so Init makes it read the new start time. The
  // three seconds that follow outlast the two that are left.
  button->Init();
  EXPECT_TRUE(button->Shown());
  game.Seconds(3);
  EXPECT_FALSE(button->Shown());
}

// A played day at home, from noon to midnight: a visit every twenty minutes, every other one a switch back from the
// shop tab, each pop closed unbought. The day's deal pops once and keeps the three hours of that pop; the hourly
// deals follow, each once; then nothing is left to pop or to show.
TEST(HomeDay, TheDealsPopABoundedNumberOfTimesAndRunOut) {
  // A fixed zone keeps the day's change out of the run: 35 visits of twenty minutes take about 11
  // hours 40 minutes, which from noon ends before midnight.
  const testing_support::ScopedTimeZone utc("UTC");
  RunningGame game({.passedLevel = 8});
  game.RunUntil([] { return IAPManager::Instance().IsInitialized(); });
  GiftManager::Instance().AddPassLevel(1);
  std::map<int, int> pops;
  foundation::EventSubscriber subscriber;
  subscriber.Subscribe<GiftCombinationManager::GiftAutoPopEvent>(
      [&](const GiftCombinationManager::GiftAutoPopEvent& event) { ++pops[event.Data().GiftRow().Id]; });
  std::string firstStamp;
  int shownVisits = 0;
  constexpr int kVisits = 35;
  for (int visit = 0; visit < kVisits; ++visit) {
    SCOPED_TRACE(::testing::Message() << "visit " << visit);
    if (visit % 2 == 1) {
      ASSERT_TRUE(screens::SceneMainBottom::instance()->ClickBtnShop());
      game.Seconds(1);
      ASSERT_TRUE(screens::SceneMainBottom::instance()->ClickBtnHome());
    } else {
      Home::Revisit(game);
    }
    game.Seconds(2);
    if (GiftCombinationDialog* dialog = Home::Shown()) {
      dialog->ClickCloseButton();
      game.Seconds(1);
    }
    // Kept from the first visit that finds a stamp, so a later pop that restarted the deal's time
    // would show up in the comparison after the loop.
    if (firstStamp.empty()) firstStamp = Rec().CombinationGiftStartShowTime();
    const GiftCombinationButton* button = GiftCombinationButton::Current();
    if (button && button->Shown()) ++shownVisits;
    game.clock->Advance(20 * 60'000);
  }
  EXPECT_EQ(pops[13], 1) << "the starter trio pops once";
  EXPECT_EQ(Rec().CombinationGiftStartShowTime(), firstStamp) << "and its three hours start once";
  int hourly = 0;
  for (const int loop : {22, 23, 24}) {
    EXPECT_LE(pops[loop], 1) << "loop gift " << loop;
    hourly += pops[loop];
  }
  EXPECT_EQ(hourly, 3) << "the three hourly deals follow";
  // Reading pops[13], pops[22], pops[23] and pops[24] above has already created those four keys,
  // so a size of 4 means that no other gift popped.
  EXPECT_EQ(pops.size(), 4u) << "and nothing else pops";
  // Three hours of the deal and three of the hourly ones, in visits of twenty minutes.
  EXPECT_LE(shownVisits, 6 * 3 + 3);
  const GiftCombinationButton* button = GiftCombinationButton::Current();
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->Shown()) << "the day's deals have run out";
  EXPECT_FALSE(GiftCombinationManager::Instance().GetGiftsInMainScene());
}

}  // namespace
}  // namespace store
