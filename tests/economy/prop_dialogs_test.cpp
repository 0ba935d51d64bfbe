/*
 * Runs the two dialogs that sell props against fake ads, store and gift ports. The ads and store
 * fakes, the dialog's callbacks and the pause events all write to one journal, so the order of
 * effects across them can be compared as a list of lines. A test opens a dialog through
 * PropOfferPort, empties the journal, acts by clicks, ad answers, deliveries or the end of the
 * level, and then checks the journal, the bag and the ad quota.
 */
#include "data/config/ads_const.h"
#include "data/config/common_const.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "economy/install.h"
#include "economy/props/buy_prop_dialog.h"
#include "economy/props/prop_not_enough_dialog.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/events/event_dispatcher.h"
#include "play/ports/gift_port.h"
#include "play/ports/prop_offer_port.h"
#include "puzzle/model/game.h"
#include "shell/install.h"
#include "shell/ports/store_port.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"
#include "support/pointer_driver.h"
#include "support/ui_layers.h"

namespace economy {
namespace {

using data::DB;
using data::PropID;
using foundation::DispatcherMgr;
using play::REWARD_PLACE;
using namespace testing_support;
using Lines = std::vector<std::string>;

struct Journal {
  Lines lines;
  void Note(std::string line) { lines.push_back(std::move(line)); }
};

// A video stays unanswered until the test calls `answer`. The next video replaces the callback, so
// tests copy it out when they need to answer an old one late.
struct Ads : play::AdsPort {
  explicit Ads(Journal& j) : journal(j) {}
  void ShowRewardedVideo(Callback callback, REWARD_PLACE) override { answer = std::move(callback); }
  void ShowBanner() override { journal.Note("banner on"); }
  void HideBanner() override { journal.Note("banner off"); }
  Journal& journal;
  Callback answer;
};

// Sells `packs` cash packs of every type; the packs are "filled" as labels.
struct FakeStore : shell::StorePort {
  explicit FakeStore(Journal& j) : journal(j) {}
  bool IsInitialized() const override { return true; }
  void PopStoreDialog(bool, bool) override {
    journal.Note("store");
    // The store sets a pause of its own, which is why "store" is followed by "+Store" in the
    // journal.
    DispatcherMgr::Emit("GamePause", true, "Store");
  }
  std::vector<DirectPurchaseOffer> GetDirectPurchasesByType(int type) const override {
    std::vector<DirectPurchaseOffer> offers;
    // The ids encode the type and the place in the row: the first pack of type 8 is 800, the
    // second 801.
    for (int i = 0; i < packs; ++i) offers.push_back({100 * type + i, 5});
    return offers;
  }
  std::vector<DirectPurchaseOffer> GetDirectPurchasesByPropID(PropID) const override {
    return packs > 0 ? GetDirectPurchasesByType(8) : std::vector<DirectPurchaseOffer>{};
  }
  bool FillCostItem(engine::SceneObject&, PropID, int storeId, std::function<void()> close) override {
    filled.push_back(storeId);
    closeAfterPurchase = std::move(close);
    return true;
  }
  bool Buy(int storeId) override {
    journal.Note("buy " + std::to_string(storeId));
    return accept;
  }
  // Handlers are added and not replaced, so Deliver reaches every one registered.
  void OnDealPurchase(DealPurchase handler) override { deliveries.push_back(std::move(handler)); }
  // The handlers run before the success event, so a listener to that event finds what they have
  // already done.
  void Deliver(int storeId) {
    for (const auto& handler : deliveries) handler(storeId, true, "order");
    foundation::DispatcherMgr::Emit("BuySuccessCallBack", storeId);
  }
  std::vector<DealPurchase> deliveries;
  Journal& journal;
  int packs = 0;
  bool accept = false;
  std::vector<int> filled;
  std::function<void()> closeAfterPurchase;
};

// Sums what it is told, and a purchase counts as one use whatever the pack holds: three hints for
// gold add 1.
struct Gifts : play::GiftPort {
  void AddUseGoldCoinBuyPropCount(PropID, int count) override { gold += count; }
  void AddAdBuyPropCount(PropID, int count) override { ads += count; }
  int gold = 0, ads = 0;
};

class PropDialogTest : public PlayerDataTest {
 protected:
  PropDialogTest() {
    OpenShippedBundles();
    shell::Install();
    Install();
    SetUpLayers();
    // Each prop has its own price and pack size, so a dialog that reads the values of another prop
    // shows a wrong number.
    auto& common = EditConfig<data::CommonConst>();
    common.HintNeedGold = 100;
    common.HintBuyOnceNum = 3;
    common.FreezeNeedGold = 120;
    common.FreezeBuyOnceNum = 2;
    common.MagicNeedGold = 90;
    common.MagicBuyOnceNum = 1;
    common.ExtraTimeNeedGold = 80;
    common.ExtraTimeBuyOnceNum = 4;
    // A pause is noted as "+" and its end as "-", followed by who asked for it: (true, "Store")
    // becomes "+Store".
    DispatcherMgr::On("GamePause", this,
                      [this](bool paused, const std::string& source) { journal.Note((paused ? "+" : "-") + source); });
    // Exactly the price of one hint pack, so a single purchase leaves 0.
    DB::Bag().SetProp("Money", 100);
  }

  // As in a level: pausing and hiding the banner.
  BuyPropDialog* OpenBuy(PropID prop, bool inLevel = true) {
    play::PropOfferPort::BuyCallbacks callbacks;
    callbacks.adv = [this] { journal.Note("adv"); };
    callbacks.gold = [this] { journal.Note("gold"); };
    callbacks.close = [this](bool tip) { journal.Note(tip ? "close tip" : "close"); };
    callbacks.inLevel = inLevel;
    engine::Service<play::PropOfferPort>().OpenBuyPropDialog(prop, REWARD_PLACE::AdHint, std::move(callbacks));
    // The dialog is looked up after two frames, and the result is null if none is open.
    app.Frames(2);
    engine::SceneObject* node = FindNode("BuyPropDialog");
    return node ? node->GetComponent<BuyPropDialog>() : nullptr;
  }
  static std::string Open() { return ContentOn(shell::LayerEnum::Popup); }
  static int Held(PropID prop) { return DB::Bag().GetProp(prop); }
  void Quota(int max, int left) {
    auto& ads = EditConfig<data::AdsConst>();
    ads.HintAdNum = ads.FreezeAdNum = ads.MagicAdNum = ads.ExtraTimeAdNum = max;
    DB::User().SetSurHintAdNum(left);
    DB::User().SetSurFreezeAdNum(left);
    DB::User().SetSurMagicAdNum(left);
    DB::User().SetSurExtraTimeAdNum(left);
  }
  // Empties the journal while reading it, so each comparison covers only what happened since the
  // last call.
  Lines Take() { return std::exchange(journal.lines, {}); }

  // Declared before the ports, because the fakes keep a reference to it and members are
  // initialised in this order.
  Journal journal;
  Ads& ads = engine::Provide<play::AdsPort>(std::make_unique<Ads>(journal));
  FakeStore& store = engine::Provide<shell::StorePort>(std::make_unique<FakeStore>(journal));
  Gifts& gifts = engine::Provide<play::GiftPort>(std::make_unique<Gifts>());
};

TEST_F(PropDialogTest, TheRowsAndTheHeightFollowTheQuotaAndTheCashPacks) {
  // The height is 535, plus 100 for the ad row and 282 for the cash row, whether that holds one
  // pack or three: 535 + 100 + 282 = 917. A maximum of 0 hides the ad row, and -1 shows it even
  // with none left.
  const struct {
    PropID prop;
    int adMax, adLeft, packs;
    bool ad;
    float height;
    const char* pack;
  } cases[] = {
      {PropID::Hint, 3, 2, 3, true, 917, "x3"},       {PropID::Hint, 3, 0, 0, false, 535, "x3"},
      {PropID::Freeze, 0, 0, 2, false, 817, "x2"},    {PropID::Freeze, -1, 0, 1, true, 917, "x2"},
      {PropID::Magic, 2, 1, 3, true, 635, "x1"},      {PropID::ExtraTime, -1, 0, 3, true, 635, "x4"},
      {PropID::ExtraTime, 1, 0, 3, false, 535, "x4"}, {PropID::Hint, 3, 3, 0, true, 635, "x3"},
  };
  for (const auto& c : cases) {
    const std::string name = data::ToString(c.prop) + " " + std::to_string(c.adMax) + "/" + std::to_string(c.adLeft) +
                             " packs " + std::to_string(c.packs);
    Quota(c.adMax, c.adLeft);
    store.packs = c.packs;
    store.filled.clear();
    BuyPropDialog* dialog = OpenBuy(c.prop);
    ASSERT_TRUE(dialog) << name;
    const auto& parts = dialog->GetParts();
    EXPECT_EQ(parts.adRoot->ActiveSelf(), c.ad) << name;
    EXPECT_EQ(parts.tfRoot->Rect()->SizeDelta().y, c.height) << name;
    EXPECT_EQ(parts.goldPropNumTex->GetText(), c.pack) << name;
    EXPECT_EQ(parts.getPropCount->GetText(), c.pack) << name;
    EXPECT_EQ(parts.adPropNumTex->GetText(), "x1") << name;
    // Magic and ExtraTime have no cash row, so their packs must be neither filled nor shown even
    // when the store offers three.
    const int packsShown = c.prop == PropID::Hint || c.prop == PropID::Freeze ? c.packs : 0;
    EXPECT_EQ(static_cast<int>(store.filled.size()), packsShown) << name;
    for (int i = 0; i < BuyPropDialog::kMaxItemNum; ++i)
      EXPECT_EQ(parts.costItems[i]->ActiveSelf(), i < packsShown) << name << " slot " << i;
    dialog->ClickClose();
    app.Frames(2);
  }
}

TEST_F(PropDialogTest, GoldBuysThePackOnceAndAShortageOpensTheStoreChargingNothing) {
  Quota(0, 0);
  BuyPropDialog* dialog = OpenBuy(PropID::Hint);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(Take(), (Lines{"banner off", "+BuyProp"}));
  ASSERT_TRUE(Click("Gold/Button"));
  // This click must find the sale already closed. If it were taken, the empty purse would open the
  // store and leave a line in the journal.
  Click("Gold/Button");
  app.Frames(2);
  EXPECT_EQ(Held(PropID::Money), 0);
  EXPECT_EQ(Held(PropID::Hint), 3);
  EXPECT_EQ(gifts.gold, 1);
  EXPECT_EQ(Take(), (Lines{"-BuyProp", "banner on", "gold"}));
  EXPECT_EQ(Open(), "");

  DB::Bag().SetProp("Money", 99);
  OpenBuy(PropID::Hint);
  Take();
  ASSERT_TRUE(Click("Gold/Button"));
  // The dialog lifts its own pause before the store sets one, and the banner stays off because the
  // dialog remains open.
  EXPECT_EQ(Take(), (Lines{"-BuyProp", "store", "+Store"}));
  EXPECT_EQ(Held(PropID::Money), 99);
  EXPECT_EQ(Held(PropID::Hint), 3);
  EXPECT_EQ(Open(), "BuyPropDialog");
}

TEST_F(PropDialogTest, ANegativePriceNeverAddsGold) {
  EditConfig<data::CommonConst>().MagicNeedGold = -50;
  BuyPropDialog* dialog = OpenBuy(PropID::Magic);
  ASSERT_TRUE(dialog);
  EXPECT_FALSE(dialog->GetParts().buyBtn->Interactable());
  EXPECT_TRUE(log.Contains("the gold price of Magic is -50"));
  // Called directly to get past the disabled button: the method itself must refuse, or paying -50
  // would raise the money to 150.
  dialog->ClickBuy();
  EXPECT_EQ(Held(PropID::Money), 100);
  EXPECT_EQ(Held(PropID::Magic), 0);
}

TEST_F(PropDialogTest, OnlyTheFirstWatchedVideoGrantsAndALateAnswerDoesNothing) {
  Quota(3, 2);
  BuyPropDialog* dialog = OpenBuy(PropID::Hint);
  Take();
  ASSERT_TRUE(Click("Ad/Button"));
  EXPECT_FALSE(dialog->GetParts().closeBtn->Interactable());
  Click("Ad/Button");
  const auto first = ads.answer;
  first("fail");
  EXPECT_TRUE(dialog->GetParts().btnAdv->Interactable());
  EXPECT_TRUE(dialog->GetParts().closeBtn->Interactable());
  // A video that has failed is settled, so a success from the same callback grants nothing.
  first("succ");
  EXPECT_EQ(Take(), Lines{});

  app.Seconds(0.3);
  ASSERT_TRUE(Click("Ad/Button"));
  const auto second = ads.answer;
  second("succ");
  // Repeated answers, one of them after the dialog has closed, use up a single video: the quota
  // goes from 2 to 1.
  second("succ");
  app.Frames(2);
  second("succ");
  // After a video the opener is called before the pause ends, whereas a purchase for gold calls it
  // last.
  EXPECT_EQ(Take(), (Lines{"adv", "-BuyProp", "banner on"}));
  EXPECT_EQ(gifts.ads, 1);
  EXPECT_EQ(DB::User().SurHintAdNum(), 1);
  EXPECT_EQ(Held(PropID::Hint), 0);  // the opener grants the use

  OpenBuy(PropID::Hint);
  ASSERT_TRUE(Click("Ad/Button"));
  const auto late = ads.answer;
  // The close button waits for the video; the level ending under it closes it.
  foundation::EventDispatcher::DispatchEvent<puzzle::Game::GameEndResultEvent>(nullptr, false);
  app.Frames(2);
  EXPECT_EQ(Open(), "");
  Take();
  // The dialog that asked for this video is gone, so its answer must neither reach the opener nor
  // use up the quota.
  late("succ");
  EXPECT_EQ(Take(), Lines{});
  EXPECT_EQ(DB::User().SurHintAdNum(), 1);
}

TEST_F(PropDialogTest, CloseAndALevelEndingUnderItGrantNothing) {
  Quota(0, 0);
  OpenBuy(PropID::Freeze);
  Take();
  ASSERT_TRUE(Click("Close"));
  Click("Close");
  app.Frames(2);
  EXPECT_EQ(Take(), (Lines{"-BuyProp", "banner on", "close"}));

  // Outside a level the dialog touches neither the pause nor the banner, so only the close
  // callback leaves a line.
  OpenBuy(PropID::Freeze, false);
  EXPECT_EQ(Take(), Lines{});
  ASSERT_TRUE(Click("Close"));
  EXPECT_EQ(Take(), (Lines{"close"}));

  OpenBuy(PropID::Freeze);
  Take();
  foundation::EventDispatcher::DispatchEvent<puzzle::Game::GameEndResultEvent>(nullptr, true);
  app.Frames(2);
  // The end of the level restores the pause and the banner but skips the close callback, unlike
  // the close button.
  EXPECT_EQ(Take(), (Lines{"-BuyProp", "banner on"}));
  EXPECT_EQ(Open(), "");
  EXPECT_EQ(Held(PropID::Freeze), 0);
  EXPECT_EQ(Held(PropID::Money), 100);
}

TEST_F(PropDialogTest, ThePropNotEnoughDialogSellsTheSpecialPack) {
  engine::Service<play::PropOfferPort>().OpenPropNotEnoughDialog(PropID::Hint);
  app.Seconds(0.5);
  EXPECT_EQ(Take(), (Lines{"banner on", "-PropNotEnough"}));  // no pack: it restores and goes
  EXPECT_EQ(Open(), "");

  store.packs = 1;
  engine::Service<play::PropOfferPort>().OpenPropNotEnoughDialog(PropID::Hint);
  app.Seconds(0.5);
  EXPECT_EQ(Open(), "PropNotEnoughDialog");
  // The special pack has its own size; the ordinary hint pack is set to 3 in the fixture.
  EXPECT_EQ(TextAt("Num"), "x5");
  EXPECT_EQ(Take(), (Lines{"banner off", "+PropNotEnough"}));
  ASSERT_TRUE(Click("Buy"));
  EXPECT_EQ(Take(), (Lines{"buy 800"}));
  // Pressing the button only asks the store to sell. The dialog stays until the purchase is
  // delivered.
  EXPECT_EQ(Open(), "PropNotEnoughDialog");

  store.Deliver(800);
  // The second delivery must not restore the banner and the pause again.
  store.Deliver(800);
  app.Seconds(0.5);
  EXPECT_EQ(Take(), (Lines{"banner on", "-PropNotEnough"}));
  EXPECT_EQ(Open(), "");

  engine::Service<play::PropOfferPort>().OpenPropNotEnoughDialog(PropID::Hint);
  app.Seconds(0.5);
  Take();
  foundation::EventDispatcher::DispatchEvent<puzzle::Game::GameEndResultEvent>(nullptr, true);
  app.Seconds(0.5);
  EXPECT_EQ(Take(), (Lines{"banner on", "-PropNotEnough"}));
  EXPECT_EQ(Open(), "");
}

}  // namespace
}  // namespace economy
