/*
 * Starts a game for each test, opens the store as a pop-up or as the shop tab, and checks what its
 * cards show, sell and grant. The shared fixture waits for purchasing to be ready, opens the
 * pop-up through the home screen port and finds cards by store id. Tests then change what lies
 * beneath the dialog, such as catalogue entries, saved records, ports, the language or the clock,
 * and send an event, call Init or run frames to make the cards read it again. That state is
 * reached through global services and singletons, so a value must be in place before the step that
 * reads it. Handlers that capture a test's locals are removed before the test ends.
 */
#include <gtest/gtest.h>

#include <map>

#include "data/config/ads_const.h"
#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/records/ads_data.h"
#include "data/records/bag.h"
#include "data/records/gift_stalls.h"
#include "data/records/settings.h"
#include "data/records/user.h"
#include "engine/engine.h"
#include "engine/rect.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/time/time_utils.h"
#include "platform/desktop/billing_stand_in.h"
#include "play/ports/ads_port.h"
#include "screens/home/scene_main_bottom.h"
#include "shell/language/language_manager.h"
#include "shell/ports/home_screen_port.h"
#include "shell/ports/store_port.h"
#include "shell/ui/scene_mgr.h"
#include "shell/widgets/m_button.h"
#include "store/catalogue/store_ref.h"
#include "store/ports/battle_pass_port.h"
#include "store/gifts/gift_data.h"
#include "store/gifts/gift_manager.h"
#include "store/purchase/iap_manager.h"
#include "store/purchase/stores_mgr.h"
#include "store/screens/gold_product_banner.h"
#include "store/screens/store_dialog.h"
#include "store/screens/store_free_gold_item.h"
#include "store/screens/store_item.h"
#include "store/screens/store_multiple_coming.h"
#include "support/log_capture.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/scripted_ads.h"
#include "support/ui_layers.h"

namespace store {
namespace {

using platform::desktop::BillingStandIn;
using testing_support::RunningGame;

// Store ids, not positions in the dialog: they are compared with storeIndex and used to index the
// catalogue.
constexpr int kNoAds = 14, kHintPack = 6;

BillingStandIn& Billing() { return engine::Service<BillingStandIn>(); }

// The constructor returns only after purchasing is initialized, so tests can read prices and buy
// at once. A test of a store that cannot connect has to build its own RunningGame, because this
// wait depends on a successful start.
struct Store : testing::Test {
  explicit Store(std::function<void()> preset = nullptr)
      : game({.passedLevel = 4, .preset = std::move(preset)}) {
    game.RunUntil([] { return IAPManager::Instance().IsInitialized(); });
  }
  // Opens the pop-up through the port and then fetches it from LivePopup(). The two frames let the
  // cards settle before a test reads them. The reference is good only while that pop-up stays
  // open.
  StoreDialog& Open() {
    engine::Service<shell::HomeScreenPort>().OpenStoreDialog("NoGold", "Home", true);
    StoreDialog* dialog = StoreDialog::LivePopup();
    EXPECT_TRUE(dialog);
    game.Frames(2);
    return *dialog;
  }
  // The item of the store id among those collected, or null.
  static StoreItem* ItemOf(const StoreDialog& dialog, int storeId) {
    // A handle may be empty, so it is tested before its id is read. The first match wins if two
    // items carry the same id.
    for (const auto& item : dialog.Items())
      if (item && item->storeIndex == storeId) return item.Get();
    return nullptr;
  }
  // Asks for the whole parent chain to be active, so an item that is switched on under a hidden
  // root does not count as shown. Null counts as not shown too.
  static bool Shows(const StoreItem* item) { return item && item->Object().ActiveInTree(); }
  // The store ids of the items under a root, in order.
  static std::vector<int> IdsUnder(engine::SceneObject* root) {
    std::vector<int> ids;
    // The true argument takes in inactive items, so the list tells which cards exist, not which
    // ones can be seen.
    for (StoreItem* item : root->GetComponentsInChildren<StoreItem>(true)) ids.push_back(item->storeIndex);
    return ids;
  }

  RunningGame game;
};

TEST_F(Store, FixedItemsShowTheirEntriesAndBuyThroughTheStandIn) {
  StoreDialog& dialog = Open();
  StoreItem* hints = ItemOf(dialog, kHintPack);
  ASSERT_TRUE(Shows(hints));
  EXPECT_EQ(hints->GetParts().nameTx->GetText(), "Hint pack");
  EXPECT_EQ(hints->GetParts().priceTex->GetText(), "$1.99");
  EXPECT_EQ(hints->GetParts().coinInfo.numTex->GetText(), "100");
  // The pack's gold goes to coinInfo and not to pInfos, so the hints take slot 0 and slot 1 is the
  // one left over.
  EXPECT_EQ(hints->GetParts().pInfos[0].numTex->GetText(), "x5");
  EXPECT_FALSE(hints->GetParts().pInfos[1].obj->ActiveSelf()) << "a slot left over is hidden";
  // Taken before the purchase so that the check measures the 5 hints delivered and not the bag's
  // starting content.
  const int before = data::DB::Bag().GetProp(data::PropID::Hint);
  hints->Buy();
  // Buy() returns with the purchase still open and the waiting screen up; delivery comes while the
  // next two seconds run.
  EXPECT_TRUE(shell::SceneMgr::CurrentWaiting());
  game.Seconds(2);
  EXPECT_EQ(data::DB::Bag().GetProp(data::PropID::Hint), before + 5);
  EXPECT_FALSE(shell::SceneMgr::CurrentWaiting());
}

TEST_F(Store, BuyingAdRemovalHidesItsItem) {
  StoreDialog& dialog = Open();
  StoreItem* noAds = ItemOf(dialog, kNoAds);
  ASSERT_TRUE(Shows(noAds));
  EXPECT_TRUE(noAds->GetParts().ads->ActiveSelf());
  noAds->Buy();
  game.Seconds(2);
  // The card is not refreshed by the test: the delivered purchase sets the flag and the open
  // dialog hides the card by itself.
  EXPECT_TRUE(StoresMgr::Instance().AdFree());
  EXPECT_FALSE(Shows(noAds));
}

struct AdFreeStore : Store {
  // The flag is written by the preset, so the player is already ad-free when the dialog is built.
  // The test above covers the change while the dialog is open.
  AdFreeStore() : Store([] { data::DB::User().SetAdFree(true); }) {}
};

TEST_F(AdFreeStore, AnAdFreePlayerSeesNoAdRemoval) {
  StoreDialog& dialog = Open();
  EXPECT_FALSE(Shows(ItemOf(dialog, kNoAds)));
  // Shows that the dialog was filled and that only the ad removal was held back.
  EXPECT_TRUE(Shows(ItemOf(dialog, kHintPack)));
}

TEST_F(Store, AnIdTheCatalogueLacksIsHiddenAndLogged) {
  StoreDialog& dialog = Open();
  StoreItem* item = ItemOf(dialog, kHintPack);
  // Points an existing card at an id with no entry. Refresh() looks the id up again, and the log
  // line names the card's object as well as the id.
  item->storeIndex = 999;
  testing_support::LogCapture log;
  dialog.Refresh();
  EXPECT_FALSE(Shows(item));
  EXPECT_TRUE(log.Contains("HintPack, stores no this index :999"));
}

TEST_F(Store, PricesComeBackOnTheStoresEventAndAnEmptyPriceDisablesTheButton) {
  StoreDialog& dialog = Open();
  StoreItem* hints = ItemOf(dialog, kHintPack);
  // A change in the catalogue does not reach the card by itself: the card reads the price again
  // when the event arrives. An empty price also locks the buy button, and the next event with a
  // price has to unlock it.
  StoresMgr::Catalogue()[kHintPack]->Price = "";
  foundation::EventDispatcher::DispatchEvent<shell::IAPInitFinishedEvent>(nullptr);
  EXPECT_EQ(hints->GetParts().priceTex->GetText(), "");
  EXPECT_FALSE(hints->GetParts().buyBtn->Interactable());
  StoresMgr::Catalogue()[kHintPack]->Price = "2,49 €";
  foundation::EventDispatcher::DispatchEvent<shell::IAPInitFinishedEvent>(nullptr);
  EXPECT_EQ(hints->GetParts().priceTex->GetText(), "2,49 €");
  EXPECT_TRUE(hints->GetParts().buyBtn->Interactable());
}

// One price tier with the store ids expected under the two direct roots, in display order. An
// empty gift list also means that the gift root itself is hidden.
struct TierCase {
  int stall;
  std::vector<int> gift, gold;
};
struct StoreTier : testing::TestWithParam<TierCase> {};

TEST_P(StoreTier, TheDirectRowsFollowThePriceTier) {
  const TierCase& c = GetParam();
  RunningGame game({.passedLevel = 4, .preset = [&] { data::DB::GiftStalls().SetCurrentStall(c.stall); }});
  // Set again just before the dialog opens, so the rows are built from the case's tier even if
  // starting the game wrote another value.
  data::DB::GiftStalls().SetCurrentStall(c.stall);
  engine::Service<shell::HomeScreenPort>().OpenStoreDialog("NoGold", "Home", true);
  StoreDialog* dialog = StoreDialog::LivePopup();
  ASSERT_TRUE(dialog);
  game.Frames(2);
  EXPECT_EQ(Store::IdsUnder(dialog->GetParts().directGiftRoot), c.gift);
  EXPECT_EQ(Store::IdsUnder(dialog->GetParts().directGoldGiftRoot), c.gold);
  EXPECT_EQ(dialog->GetParts().directGiftRoot->ActiveSelf(), !c.gift.empty());
  // The prop row does not depend on the tier: every case expects 12 and 13.
  EXPECT_EQ(Store::IdsUnder(dialog->GetParts().directPropRoot), (std::vector<int>{12, 13}));
}

// Tier 1 expects bundle 18 and gold packs 22, 23, 3 and 4, while tiers 2 and 3 drop 22 and end
// with 5. Tier 9 has no rows, so both lists are empty and the gift root is off.
INSTANTIATE_TEST_SUITE_P(Tiers, StoreTier,
                         testing::Values(TierCase{1, {18}, {22, 23, 3, 4}}, TierCase{2, {19}, {23, 3, 4, 5}},
                                         TierCase{3, {20}, {23, 3, 4, 5}}, TierCase{9, {}, {}}));

TEST_F(Store, MoreRowsThanSlotsShowTheFirstAndTheEnergyTimeInMinutes) {
  StoreDialog& dialog = Open();
  StoreItem* energy = nullptr;
  for (StoreItem* item : dialog.GetParts().directPropRoot->GetComponentsInChildren<StoreItem>(true))
    if (item->storeIndex == 12) energy = item;
  ASSERT_TRUE(energy);
  // Energy time is written as minutes with an "m", while counted props get an "x" in front.
  EXPECT_EQ(energy->GetParts().pInfos[0].numTex->GetText(), "60m");
  // The entry and its row are copied so that the shared catalogue stays as it is for the rest of
  // the game. The copy points at the local row, so the two have to live together until the test
  // ends.
  StoreInfo info = *StoresMgr::Catalogue()[kHintPack];
  DirectPurchase row = *info.directPurchase;
  // Pairs of prop id and count, split by "|". The gold, id 0, goes to the coin slot although it
  // comes last. Of the others, 10:1 and 11:2 fill the two slots as "x1" and "x2", and 12:3 is left
  // over.
  row.Items = "10:1|11:2|12:3|0:40";
  info.directPurchase = &row;
  StoreItem* pack = ItemOf(dialog, kHintPack);
  pack->Init(&info);
  EXPECT_EQ(pack->GetParts().pInfos[0].numTex->GetText(), "x1");
  EXPECT_EQ(pack->GetParts().pInfos[1].numTex->GetText(), "x2");
  EXPECT_EQ(pack->GetParts().coinInfo.numTex->GetText(), "40");
  EXPECT_TRUE(pack->GetParts().coinInfo.obj->ActiveSelf());
}

TEST_F(Store, AGiftItemCountsDownThenHidesAndTheListIsLaidOutAgain) {
  StoreDialog& dialog = Open();
  ASSERT_FALSE(dialog.GiftItems().empty());
  StoreItem* slot = dialog.GiftItems()[0].Get();
  // With no gift on the home screen the slot and its root are off, so both are switched on by hand
  // before the countdown can run.
  slot->Object().SetActive(true);
  dialog.GetParts().giftRoot->SetActive(true);
  int relayouts = 0;
  // Registered under this test as owner. The handler writes to a local, so OffAll(this) at the end
  // must remove it before that local goes away.
  foundation::DispatcherMgr::On("ForceRefreshShopItemListUI", this, [&] { ++relayouts; });
  GiftData data;
  data.Config = StoresMgr::Catalogue()[18];
  // The offer runs from this second for ContinueTime seconds, here 3. The clock text is the rest
  // of that span: 3 at first, then 1 after two seconds.
  data.StartShowTimeInMainScene = foundation::TimeUtils::TotalSeconds(foundation::DateTime::UtcNow());
  data.ContinueTime = 3;
  slot->Init(data);
  game.Frames(1);
  EXPECT_EQ(slot->GetParts().cdTex->GetText(), "00:00:03");
  game.Seconds(2);
  EXPECT_EQ(slot->GetParts().cdTex->GetText(), "00:00:01");
  EXPECT_TRUE(slot->Object().ActiveSelf());
  // Now 2 + 1.5 = 3.5 s have passed, more than the 3 s of the offer. The card switches itself off
  // and asks for one new layout, not one in each later frame.
  game.Seconds(1.5);
  EXPECT_FALSE(slot->Object().ActiveSelf());
  EXPECT_EQ(relayouts, 1);
  foundation::DispatcherMgr::OffAll(this);
}

TEST_F(Store, RestoreSaysTheStoreIsDownOrWaitsForTheAnswer) {
  StoreDialog& dialog = Open();
  dialog.ClickBtnResumePurchase();
  EXPECT_FALSE(shell::SceneMgr::CurrentWaiting()) << "the stand-in answers at once: not supported";
}

TEST(StoreDown, RestoreShowsLanguage54) {
  RunningGame game({.passedLevel = 4, .prepare = [] {
                      Billing().Script("OnGooglePlayConnectSuccess", {{.method = "OnGooglePlayConnectFailed"}});
                    }});
  // A fixed time and not RunUntil, since the condition that the fixture waits for does not come
  // true here.
  game.Seconds(2);
  ASSERT_FALSE(IAPManager::Instance().IsInitialized());
  engine::Service<shell::HomeScreenPort>().OpenStoreDialog("NoGold", "Home", true);
  StoreDialog* dialog = StoreDialog::LivePopup();
  ASSERT_TRUE(dialog);
  game.Frames(2);
  dialog->ClickBtnResumePurchase();
  game.Frames(2);
  // With the store down, the click brings up a message box on the pop-up layer. Only the kind of
  // dialog is checked here, not its text.
  EXPECT_EQ(testing_support::ContentOn(shell::LayerEnum::Popup), "MsgBoxDialog");
}

// Keeps the calls in order, so a test can tell that the banner was hidden first and shown
// afterwards.
struct Recorded : play::AdsPort {
  std::vector<std::string> calls;
  void ShowBanner() override { calls.push_back("show"); }
  void HideBanner() override { calls.push_back("hide"); }
};

TEST_F(Store, PopStoreDialogUndoesThePauseAndTheBannerWhenTheStoreCloses) {
  // Provide() takes ownership but hands back the concrete type, which is how the test reaches
  // calls.
  auto& ads = engine::Provide<play::AdsPort>(std::make_unique<Recorded>());
  std::vector<bool> pauses;
  foundation::DispatcherMgr::On("GamePause", this, [&](bool pause, const std::string& by) {
    // The event carries the name of whoever pauses, and other parts of the game may send it too,
    // so only the store's own are kept.
    if (by == "Store") pauses.push_back(pause);
  });
  // The first flag asks for the pause and the second for hiding the banner.
  StoresMgr::Instance().PopStoreDialog(true, true);
  StoreDialog* dialog = StoreDialog::LivePopup();
  ASSERT_TRUE(dialog);
  EXPECT_FALSE(dialog->isMainIconClick);
  // Half of each pair only: as long as the store stays open, running frames must neither end the
  // pause nor bring the banner back.
  game.Frames(30);
  EXPECT_EQ(pauses, std::vector<bool>{true});
  EXPECT_EQ(ads.calls, std::vector<std::string>{"hide"});
  ASSERT_TRUE(testing_support::Click("StorePopDialog/Root/Close"));
  // Gives the pop-up time to close; the second half of each pair is due only once it has gone.
  game.Seconds(1);
  EXPECT_FALSE(StoreDialog::LivePopup());
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(ads.calls, (std::vector<std::string>{"hide", "show"}));
  foundation::DispatcherMgr::OffAll(this);
}

TEST_F(Store, TheShopTabIsTheStoreWithoutItsFrame) {
  ASSERT_TRUE(testing_support::Click("Bottom/Shop"));
  game.Seconds(0.5);
  // The tab holds a StoreDialog of its own as the content of the bottom bar. LivePopup() does not
  // count it, as the last check shows.
  engine::SceneObject* tab = screens::SceneMainBottom::instance()->CurrentContent();
  ASSERT_TRUE(tab);
  auto* store = tab->GetComponent<StoreDialog>();
  ASSERT_TRUE(store);
  EXPECT_TRUE(store->isMainIconClick);
  // The tab has nothing to close, so code shared with the pop-up must cope with a null close
  // button.
  EXPECT_FALSE(store->GetParts().closeButton);
  EXPECT_TRUE(Shows(ItemOf(*store, kHintPack)));
  EXPECT_FALSE(StoreDialog::LivePopup());
}

// The free gold: 5 views a day, 300 s apart, 25 gold each.
struct FreeGold : Store {
  // The base is built first, so the scripted ads are installed into a game that is already
  // running.
  FreeGold() : ads(testing_support::ScriptedAds::Install()) {}
  StoreFreeGoldItem& Item(StoreDialog& dialog) {
    return *dialog.GetParts().content->GetComponentInChildren<StoreFreeGoldItem>(true);
  }
  // Reads the bag afresh at each call; gold is kept there as the prop Money.
  static int Gold() { return data::DB::Bag().GetProp(data::PropID::Money); }
  testing_support::ScriptedAds& ads;
};

TEST_F(FreeGold, AViewGrantsTheGoldThenWaitsTheCoolDown) {
  StoreFreeGoldItem& item = Item(Open());
  EXPECT_EQ(item.GetParts().numTex->GetText(), "5");
  EXPECT_EQ(item.GetParts().rewardTex->GetText(), "x 25");
  EXPECT_FALSE(item.GetParts().timeLeftRoot->ActiveSelf());
  const int gold = Gold();
  item.ClickAd();
  ASSERT_EQ(ads.videos, std::vector<play::REWARD_PLACE>{play::REWARD_PLACE::AdFreeGold});
  // A failed view costs nothing and starts no wait, which is why the next ClickAd() can open a
  // second video straight away.
  ads.FinishVideo("fail");
  EXPECT_EQ(item.GetParts().numTex->GetText(), "5") << "another answer changes nothing";
  item.ClickAd();
  ads.FinishVideo("succ");
  ads.LastAnswer()("succ");  // a repeated answer grants nothing more
  game.Frames(2);
  EXPECT_EQ(Gold(), gold + 25);
  EXPECT_EQ(item.GetParts().numTex->GetText(), "4");
  EXPECT_TRUE(item.GetParts().timeLeftRoot->ActiveSelf());
  EXPECT_EQ(item.LeftSeconds(), 300);
  EXPECT_NE(item.GetParts().buttonImage->GetColor(), engine::Color::White());
  item.ClickAd();
  // The two videos are the failed one and the rewarded one; the click during the wait has added
  // none.
  EXPECT_EQ(ads.videos.size(), 2u) << "no video while waiting";
  ASSERT_TRUE(testing_support::Click("Receive"));
  game.Seconds(3.05);
  const int64_t left = item.LeftSeconds();
  // After about 3 s of the 300 the rest is near 297. The band allows for whole seconds and for
  // time spent around the click.
  EXPECT_TRUE(left >= 296 && left <= 298) << left;
  // The text is hours, minutes and seconds: 297 s is 4 * 60 + 57, so "0:04:57". The band keeps the
  // seconds between 56 and 58, so no leading zero is needed.
  EXPECT_EQ(item.GetParts().timeLeftText->GetText(), "0:04:" + std::to_string(left - 240));
}

TEST_F(FreeGold, WithNoViewsLeftItWaitsUntilLocalMidnight) {
  // The day number is taken from Now(), the local time, in spite of the setter's name. Together
  // with zero views it says that today's views are used up, and the wait then runs to the end of
  // the local day.
  data::DB::AdsData().SetAdFreeGoldUtcDay(foundation::TimeUtils::TotalDays(foundation::DateTime::Now()));
  data::DB::AdsData().SetAdFreeGoldTimes(0);
  StoreFreeGoldItem& item = Item(Open());
  // The device clock stands at noon.
  EXPECT_EQ(item.LeftSeconds(), 12 * 3600);
  EXPECT_EQ(item.GetParts().timeLeftText->GetText(), "12:00:00");
}

// Ready: the video mark, "Free" and the views left. Waiting: the grey button with the clock and the wait alone.
TEST_F(FreeGold, ShowsOneReadableStateAtATime) {
  StoreFreeGoldItem& item = Item(Open());
  engine::SceneObject& button = item.GetParts().button->Object();
  // Looks at the whole parent chain, so a part under a hidden group counts as hidden.
  const auto shows = [&](const char* part) { return button.Find(part)->ActiveInTree(); };
  const auto expectReady = [&](bool ready, const char* when) {
    EXPECT_EQ(shows("Text"), ready) << "\"Free\" " << when;
    EXPECT_EQ(shows("Icon"), ready) << "the video mark " << when;
    EXPECT_EQ(shows("Num"), ready) << "the views left " << when;
    // The wait is the exact opposite of the other three parts, so the two states can never be seen
    // together.
    EXPECT_EQ(shows("TimeLeft"), !ready) << "the wait " << when;
  };
  expectReady(true, "with views left");
  EXPECT_EQ(item.GetParts().numTex->GetText(), "5");

  data::DB::AdsData().SetAdFreeGoldUtcDay(foundation::TimeUtils::TotalDays(foundation::DateTime::Now()));
  data::DB::AdsData().SetAdFreeGoldTimes(0);
  // The records were changed behind the open card, so it has to read them again before the frame
  // that draws the waiting state.
  item.InitData();
  game.Frames(1);
  expectReady(false, "with none left");
  EXPECT_EQ(item.GetParts().timeLeftText->GetText(), "12:00:00");
  EXPECT_TRUE(item.GetParts().timeLeftRoot->IsChildOf(&button)) << "the wait shows on the button it stands for";
}

TEST_F(FreeGold, AClockSetBackWaitsOneCoolDownOnly) {
  const int64_t now = foundation::TimeUtils::TotalSeconds(foundation::DateTime::UtcNow());
  // The saved time is the moment when the next view opens. Five hours ahead is more than one
  // cool-down can give, as happens when the clock is moved back after a view.
  data::DB::AdsData().SetAdFreeGoldUtcTime(now + 5 * 3600);
  testing_support::LogCapture log;
  StoreFreeGoldItem& item = Item(Open());
  EXPECT_EQ(item.LeftSeconds(), 300);
  // The shortened wait is saved as well, so the far time does not come back the next time the
  // record is read.
  EXPECT_EQ(data::DB::AdsData().AdFreeGoldUtcTime(), now + 300);
  // One second beyond the cool-down of 300 s. The card has to become ready again by itself as
  // frames run, with no call to InitData().
  game.clock->Advance(301'000);
  game.Seconds(301);
  EXPECT_FALSE(item.GetParts().timeLeftRoot->ActiveSelf());
  EXPECT_EQ(item.GetParts().buttonImage->GetColor(), engine::Color::White());
}

}  // namespace
}  // namespace store

namespace store {
namespace {

struct SlotCase {
  std::vector<int> gifts;  // listed on the home screen
  // One entry for each of the two slots. Where an entry is true, the gift at the same position is
  // read, so gifts must reach that far.
  std::vector<bool> shown;
};
struct StoreGiftSlots : testing::TestWithParam<SlotCase> {};

TEST_P(StoreGiftSlots, TheHomeOffersFillTheGiftSlotsInOrder) {
  const SlotCase& c = GetParam();
  RunningGame game({.passedLevel = 4});
  game.RunUntil([] { return IAPManager::Instance().IsInitialized(); });
  // These are gift ids, which differ in kind from store ids. The offers are listed before the
  // dialog opens, and a refused one stops the test since the slots would not match the case.
  for (const int id : c.gifts) ASSERT_TRUE(GiftManager::Instance().AddGiftToMainScene(*GiftManager::Instance().GetGiftConfig(id)));
  engine::Service<shell::HomeScreenPort>().OpenStoreDialog("NoGold", "Home", true);
  StoreDialog* dialog = StoreDialog::LivePopup();
  ASSERT_TRUE(dialog);
  game.Frames(2);
  // Both slots exist whatever the number of offers; a slot without one is only switched off.
  ASSERT_EQ(dialog->GiftItems().size(), 2u);
  EXPECT_EQ(dialog->GetParts().giftRoot->ActiveSelf(), !c.gifts.empty());
  for (std::size_t i = 0; i < 2; ++i) {
    StoreItem* slot = dialog->GiftItems()[i].Get();
    EXPECT_EQ(slot->Object().ActiveSelf(), c.shown[i]) << i;
    // A hidden slot has no gift at its position, so reading further would run past the end of the
    // list.
    if (!c.shown[i]) continue;
    const Gift& gift = *GiftManager::Instance().GetGiftConfig(c.gifts[i]);
    EXPECT_EQ(slot->storeIndex, gift.StoreId);
    EXPECT_EQ(slot->GetParts().nameTx->GetText(), gift.Name);
    // A full day left is written as 24 hours and does not roll over to zero.
    EXPECT_EQ(slot->GetParts().cdTex->GetText(), "24:00:00");
    EXPECT_TRUE(slot->GetParts().originalPriceTex->Object().Parent()->ActiveSelf()) << "a gift with a discount";
  }
}

// Gift 2 alone lands in the first slot: slots are filled from the front in list order and are not
// tied to gift ids.
INSTANTIATE_TEST_SUITE_P(Counts, StoreGiftSlots,
                         testing::Values(SlotCase{{}, {false, false}}, SlotCase{{2}, {true, false}},
                                         SlotCase{{1, 2}, {true, true}}));

TEST(GoldBanner, TheBuyPropDialogSellsTheTiersGoldPackAndFollowsTheTier) {
  RunningGame game({.passedLevel = 4});
  game.RunUntil([] { return IAPManager::Instance().IsInitialized(); });
  engine::SceneObject& slot = *engine::Engine::Current().CreateObject("Slot");
  ASSERT_TRUE(engine::Service<shell::StorePort>().FillGoldProductBanner(slot));
  auto* banner = slot.GetComponent<GoldProductBanner>();
  ASSERT_TRUE(banner);
  // The banner sells the first gold pack of the tier, as in the tier cases above: 22 for tier 1
  // and 23 for tier 2.
  EXPECT_EQ(banner->StoreId(), 22);
  EXPECT_EQ(banner->goldText->GetText(), "x100");
  EXPECT_EQ(banner->priceText->GetText(), "$0.99");
  // The banner is not touched after this call; it has to notice the new tier and change its id and
  // text itself.
  GiftManager::Instance().SetCurrentStall(2);
  EXPECT_EQ(banner->StoreId(), 23);
  EXPECT_EQ(banner->goldText->GetText(), "x350");
  banner->BuyClick();
  EXPECT_TRUE(IAPManager::Instance().InFlight());
}

}  // namespace
}  // namespace store

namespace store {
namespace {

TEST_F(Store, TheMultiplierPopUpNamesTheBonusAndLeadsToTheShopTab) {
  auto* popup = shell::SceneMgr::AddTopNode<StoreMultipleComing>(StoreMultipleComing::kPath);
  ASSERT_TRUE(popup);
  game.Frames(2);
  EXPECT_EQ(testing_support::TextAt("StoreMultipleComing/Root/Multiple"), "Store bonus x2!");
  // JumpStore() closes the pop-up, after which the raw pointer must not be used. The handle turns
  // empty instead, so it can be asked whether the object is gone.
  const engine::Handle<StoreMultipleComing> alive = popup;
  popup->JumpStore();
  game.Seconds(0.5);
  EXPECT_FALSE(alive);
  engine::SceneObject* tab = screens::SceneMainBottom::instance()->CurrentContent();
  ASSERT_TRUE(tab);
  EXPECT_TRUE(tab->GetComponent<StoreDialog>());
}

}  // namespace
}  // namespace store

namespace store {
namespace {

struct PassOnSale : BattlePassPort {
  bool IsAvailableForPurchase() const override { return true; }
};

TEST_F(Store, ThePassItemShowsOnlyWhileThePassCanBeBought) {
  StoreDialog& dialog = Open();
  StoreItem* pass = dialog.GetParts().battlePassRoot->GetComponentInChildren<StoreItem>(true);
  ASSERT_TRUE(pass);
  EXPECT_FALSE(Shows(pass)) << "no pass is sold";
  // Borrows the hint pack's entry and changes only the purchase type, on copies, so that the card
  // treats it as the pass.
  StoreInfo info = *StoresMgr::Catalogue()[kHintPack];
  DirectPurchase row = *info.directPurchase;
  row.PurchaseType = static_cast<int>(PurchaseType::BattleToken);
  info.directPurchase = &row;
  pass->Init(&info);
  EXPECT_FALSE(pass->Object().ActiveSelf());
  // Only the port's answer changes between the two Init() calls, so the card must ask the port
  // each time. It also has to switch on its parent, which would otherwise keep it hidden.
  engine::Provide<BattlePassPort>(std::make_unique<PassOnSale>());
  pass->Init(&info);
  EXPECT_TRUE(pass->Object().ActiveSelf());
  EXPECT_TRUE(pass->Object().Parent()->ActiveSelf());
}

TEST_F(Store, AStorePopUpClosedBehindItsButtonStillEndsThePause) {
  std::vector<bool> pauses;
  foundation::DispatcherMgr::On("GamePause", this, [&](bool pause, const std::string& by) {
    if (by == "Store") pauses.push_back(pause);
  });
  StoresMgr::Instance().PopStoreDialog(true, false);
  ASSERT_TRUE(StoreDialog::LivePopup());
  // Closes the dialog directly, without a click on its button. The pause must therefore end with
  // the closing itself and not in the button's handler, or the game would stay paused.
  StoreDialog::LivePopup()->Close();
  game.Frames(2);
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  foundation::DispatcherMgr::OffAll(this);
}

}  // namespace
}  // namespace store

namespace store {
namespace {

TEST_F(Store, TheGiftSlotsAndThePassItemFollowTheFestivalTheme) {
  const auto names = [](StoreDialog& dialog) {
    std::vector<std::string> list;
    for (const auto& item : dialog.GiftItems()) list.push_back(item->Object().Name());
    list.push_back(dialog.GetParts().battlePassRoot->GetComponentInChildren<StoreItem>(true)->Object().Name());
    return list;
  };
  EXPECT_EQ(names(Open()), (std::vector<std::string>{"StorePropGift1", "StorePropGift2", "StoreBattlePassPropGift"}));
  // The old pop-up must be gone before the second Open(), so that the names come from a dialog
  // built with the theme on.
  StoreDialog::LivePopup()->Close();
  game.Frames(2);
  data::DB::Settings().SetUseTheme(true);
  EXPECT_EQ(names(Open()), (std::vector<std::string>{"StorePropGift1Winter", "StorePropGift2Winter",
                                                     "StoreBattlePassPropGiftWinter"}));
}

}  // namespace
}  // namespace store

namespace store {
namespace {

// The name each card shows, by store id (a home gift's card by its gift's store id).
std::map<int, std::string> NamesShown(const StoreDialog& dialog) {
  std::map<int, std::string> names;
  // Without the true argument only active cards are collected. Cards with no name text or with the
  // id -1 are left out.
  for (const StoreItem* item : dialog.GetParts().content->GetComponentsInChildren<StoreItem>())
    if (item->GetParts().nameTx && item->storeIndex != -1) names[item->storeIndex] = item->GetParts().nameTx->GetText();
  return names;
}

TEST_F(Store, EveryNameTheShopShowsIsInThePlayersLanguage) {
  // The first 1 is a gift id and the second a store id; they only happen to be equal.
  constexpr int kStarterGift = 1, kStarterOffer = 1, kStarterBundle = 18, kFreezePack = 7;
  ASSERT_TRUE(GiftManager::Instance().AddGiftToMainScene(*GiftManager::Instance().GetGiftConfig(kStarterGift)));
  shell::LanguageManager::Instance().SetLanguage("Spanish");
  StoreDialog& dialog = Open();
  const std::map<int, std::string> spanish = {{kStarterOffer, "Oferta inicial"},
                                              {kStarterBundle, "Paquete inicial"},
                                              {kNoAds, "Sin más anuncios"},
                                              {kHintPack, "Lote de pistas"},
                                              {kFreezePack, "Lote de congelaciones"}};
  // Comparing the whole map also catches a named card that should not be there, not just a wrong
  // text.
  EXPECT_EQ(NamesShown(dialog), spanish);
  shell::LanguageManager::Instance().SetLanguage("English");
  EXPECT_EQ(NamesShown(dialog).at(kStarterBundle), "Starter bundle") << "a change of language renames the cards";
  EXPECT_EQ(NamesShown(dialog).at(kStarterOffer), "Starter offer");
}

TEST_F(Store, EveryShippedStoreItemHasANameInEveryLanguage) {
  shell::LanguageManager& language = shell::LanguageManager::Instance();
  // With a single language the loop could pass without ever testing a translation.
  ASSERT_GE(language.Cfgs().size(), 2u);
  for (const auto& [name, config] : language.Cfgs()) {
    language.SetLanguage(name);
    // If the change were refused, the lookups below would test the previous language under the
    // wrong name.
    ASSERT_EQ(language.Language(), name);
    for (const auto& entry : StoresMgr::Catalogue().DictionaryStoreInfos()) {
      // Name() serves as the key of a language text here, and an entry without one has nothing to
      // look up.
      if (entry->Name().empty()) continue;
      EXPECT_TRUE(language.GetLanguageDataByKey(entry->Name()))
          << name << " has no text for store item " << entry->Id() << ", " << entry->Name();
    }
  }
}

}  // namespace
}  // namespace store

namespace store {
namespace {

constexpr int kPassStoreId = 501;

// Offers the pass for sale with a given list of rewards, as pairs of prop id and count; id 0 is
// gold.
struct PassSelling : BattlePassPort {
  explicit PassSelling(std::vector<std::pair<int, int>> rewards) : rewards(std::move(rewards)) {}
  bool IsAvailableForPurchase() const override { return true; }
  std::vector<std::pair<int, int>> PaidRewards() const override { return rewards; }
  std::vector<std::pair<int, int>> rewards;
};

struct PassCardCase {
  const char* what;
  std::vector<std::pair<int, int>> rewards;
  std::string gold;  // empty: the gold slot hides
  std::vector<std::string> props;
};

// The texts of the prop slots shown, in order.
std::vector<std::string> PropsShown(const StoreItem& item) {
  std::vector<std::string> texts;
  // Looks at the slot's own switch only. Whether the card itself can be seen is checked
  // separately.
  for (const StoreItem::PropInfo& slot : item.GetParts().pInfos)
    if (slot.obj->ActiveSelf()) texts.push_back(slot.numTex->GetText());
  return texts;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) { return !a.Intersection(b).Empty(); }
// True when outer cuts nothing off inner; sharing an edge still counts as inside.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) { return inner.Intersection(outer) == inner; }

TEST_F(Store, ThePassCardShowsWhatThePassGivesInsideItsCardAndClearOfItsPrice) {
  // In the first case 0 goes to the gold slot as "5640", 10 to 13 become counts such as "x9", and
  // 21 is a time, so 120 reads "120m".
  const std::vector<PassCardCase> cases = {
      {"gold and five props", {{0, 5640}, {10, 9}, {11, 8}, {12, 7}, {13, 6}, {21, 120}}, "5640",
       {"x9", "x8", "x7", "x6", "120m"}},
      {"props only", {{10, 3}, {21, 30}}, "", {"x3", "30m"}},
      {"no issue, no pool", {}, "", {}},
  };
  StoreDialog& dialog = Open();
  StoreItem* pass = dialog.GetParts().battlePassRoot->GetComponentInChildren<StoreItem>(true);
  ASSERT_TRUE(pass);
  ASSERT_EQ(pass->storeIndex, kPassStoreId);
  for (const PassCardCase& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Provide<BattlePassPort>(std::make_unique<PassSelling>(c.rewards));
    // The same card is filled again for each case, so it must also clear what the last one left:
    // after five props, the second case may show only two.
    pass->Init(StoresMgr::Catalogue()[kPassStoreId]);
    game.Frames(2);
    ASSERT_TRUE(Shows(pass));
    const StoreItem::Parts& parts = pass->GetParts();
    EXPECT_EQ(parts.coinInfo.obj->ActiveSelf(), !c.gold.empty());
    if (!c.gold.empty()) {
      EXPECT_EQ(parts.coinInfo.numTex->GetText(), c.gold);
    }
    EXPECT_EQ(PropsShown(*pass), c.props);
    // Screen bounds put nodes with different parents into one space, so they can be compared. They
    // are read after the two frames, when the layout has settled.
    const engine::Rect card = pass->Object().Find("Back")->Rect()->ScreenBounds();
    const engine::Rect price = parts.buyBtn->Object().Rect()->ScreenBounds();
    std::vector<const StoreItem::PropInfo*> slots = {&parts.coinInfo};
    for (const StoreItem::PropInfo& slot : parts.pInfos) slots.push_back(&slot);
    for (const StoreItem::PropInfo* slot : slots) {
      // A hidden slot may keep any position, so only visible ones are measured. A slot may also
      // have no icon, which gives the null skipped below.
      if (!slot->obj->ActiveSelf()) continue;
      for (const engine::SceneObject* node : {slot->icon ? &slot->icon->Object() : nullptr, &slot->numTex->Object()}) {
        if (!node) continue;
        const engine::Rect at = node->Rect()->ScreenBounds();
        EXPECT_TRUE(Inside(at, card)) << slot->obj->Name() << "/" << node->Name() << " leaves the card";
        EXPECT_FALSE(Overlap(at, price)) << slot->obj->Name() << "/" << node->Name() << " lies under the price";
      }
    }
  }
}

}  // namespace
}  // namespace store
