#include <gtest/gtest.h>

#include <optional>

#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/gift_stalls.h"
#include "data/records/user.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/ui/text.h"
#include "foundation/events/event_dispatcher.h"
#include "platform/desktop/billing_stand_in.h"
#include "shell/language/language_manager.h"
#include "shell/ui/layer_manager.h"
#include "store/catalogue/store_ref.h"
#include "store/gifts/ad_free_banner.h"
#include "store/gifts/gift_buttons.h"
#include "store/gifts/gift_manager.h"
#include "store/gifts/gift_tables.h"
#include "store/gifts/gift_time.h"
#include "store/purchase/iap_manager.h"
#include "store/purchase/stores_mgr.h"
#include "support/log_capture.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/ui_layers.h"

namespace store {
namespace {

using data::DB;
using data::PropID;
using platform::desktop::BillingStandIn;
using testing_support::Click;
using testing_support::FindNode;
using testing_support::RunningGame;
using testing_support::TextAt;

// The shipped offers.
constexpr int kStarter = 1;  // cash, 0:300|10:2|11:2, 24-hour countdown, discount 2
constexpr int kRevive = 8;   // cash, GiftReviveDialog, 0:900
constexpr int kNoAds = 9;    // GiftDialogNoAds, 20:1|0:500
constexpr int kFree = 10;    // 10:1|11:1
constexpr int kGold = 11;    // 300 gold, 10:3|11:3|13:2

BillingStandIn& Billing() { return engine::Service<BillingStandIn>(); }
GiftManager& Gifts() { return GiftManager::Instance(); }
int Count(PropID prop) { return DB::Bag().GetProp(prop); }
// Replaces the count and does not add to it, so a test can place the bag just below a price, such
// as 299 gold for the 300 gold offer.
void Hold(PropID prop, int count) { DB::Bag().SetProp(data::ToString(prop), count); }
bool Popup(std::string_view name) {
  return testing_support::ContentOn(shell::LayerEnum::Popup) == name;
}

// Holds one game and the latest answer of the offer callback. An empty `bought` means the callback
// has not run yet, which the tests keep apart from false, the answer for an offer that was not
// bought.
class GiftDialogs : public testing::Test {
 protected:
  GiftDialogs() : game({.passedLevel = 15}) {
    // A cash offer needs an initialised store, so no test body starts before that.
    game.RunUntil([] { return IAPManager::Instance().IsInitialized(); });
    game.Seconds(1);
  }

  // Opens the gift's dialog as a home button would; the callback's answer lands in `bought`.
  void Open(int giftId) {
    // A fatal assertion in a helper ends the helper and not the test, so a test that depends on
    // the dialog asserts the popup or the click itself.
    auto data = Gifts().GetGiftDataById(giftId);
    ASSERT_TRUE(data);
    Open(*data);
  }
  // Takes the data as given, which lets a test move the start of the countdown before the dialog
  // sees it. The wait gives the dialog time to open before a node is pressed.
  void Open(const GiftData& data) {
    Gifts().PopGift(data, [this](bool value) { bought = value; });
    game.Seconds(0.6);
  }
  // The delay between a purchase and its rewards varies between tests, so the button is awaited
  // and not expected at a fixed time. The bag is read after the last wait, once the press has
  // taken effect.
  void ReceiveRewards() {
    game.RunUntil([] { return FindNode("RewardsDialog/Receive") != nullptr; }, 5);
    game.Seconds(0.6);
    ASSERT_TRUE(Click("RewardsDialog/Receive"));
    game.Seconds(1);
  }

  RunningGame game;
  std::optional<bool> bought;
};

TEST_F(GiftDialogs, ACashOfferIsTrueOnlyOnItsDelivery) {
  Open(kStarter);
  ASSERT_TRUE(Popup("GiftDialog"));
  EXPECT_EQ(TextAt("OriginalPrice/Buy"), "$1.99");
  // The crossed-out price is the store price times the row's discount: 2 x 1.99 = 3.98.
  EXPECT_EQ(TextAt("OriginalPrice/OldPrice"), "$3.98");
  // The game starts with holdings of its own, so the later checks compare differences: 0:300 must
  // add 300 gold to whatever was there.
  const int gold = Count(PropID::Money), hints = Count(PropID::Hint);
  ASSERT_TRUE(Click("OriginalPrice/Buy"));
  game.Seconds(0.1);
  EXPECT_FALSE(bought.has_value()) << "the dialog closed at the press; its callback waits";
  ReceiveRewards();
  EXPECT_EQ(bought, true);
  EXPECT_EQ(Count(PropID::Money), gold + 300);
  EXPECT_EQ(Count(PropID::Hint), hints + 2);
  EXPECT_EQ(DB::GiftStalls().CurrentStallBoughtCount(), 1) << "a user purchase counts toward the next tier";
  EXPECT_EQ(DB::GiftStalls().InternalPurchaseTotalCount(), 1);
}

TEST_F(GiftDialogs, ACancelledCashPurchaseIsFalseAndGrantsNothing) {
  // The next purchase takes this outcome. With nothing queued, as in the test above, the purchase
  // is delivered.
  Billing().outcomes.push_back(BillingStandIn::Outcome::Cancel);
  const int gold = Count(PropID::Money);
  Open(kStarter);
  ASSERT_TRUE(Click("OriginalPrice/Buy"));
  game.Seconds(3);
  EXPECT_EQ(bought, false);
  EXPECT_EQ(Count(PropID::Money), gold);
}

TEST_F(GiftDialogs, AnUnansweredCashPurchaseIsFalseAfterTheWaitAndALateDeliveryStillGrants) {
  Billing().outcomes.push_back(BillingStandIn::Outcome::Late);
  const int gold = Count(PropID::Money);
  Open(kStarter);
  ASSERT_TRUE(Click("OriginalPrice/Buy"));
  // The wait for the store runs out between 29 and 31 seconds after the press, so one check sits
  // on either side of it.
  game.Seconds(29);
  EXPECT_FALSE(bought.has_value());
  game.Seconds(2);
  EXPECT_EQ(bought, false);
  ReceiveRewards();
  EXPECT_EQ(Count(PropID::Money), gold + 300);
  // The answer is final: the late delivery grants the gold but does not turn the false into true.
  EXPECT_EQ(bought, false);
}

TEST_F(GiftDialogs, AGoldOfferNeedsTheGold) {
  // One gold short of the price, the closest count that must still be refused.
  Hold(PropID::Money, 299);
  Open(kGold);
  ASSERT_TRUE(Popup("GiftDialog"));
  EXPECT_EQ(TextAt("GoldBuy"), "300");
  EXPECT_EQ(FindNode("OriginalPrice"), nullptr);
  testing_support::LogCapture log;
  ASSERT_TRUE(Click("GoldBuy"));
  game.Seconds(0.5);
  EXPECT_TRUE(Popup("GiftDialog")) << "the dialog stays";
  EXPECT_FALSE(bought.has_value());
  EXPECT_EQ(Count(PropID::Money), 299);
  // Goes past the button to show that the price is guarded by the purchase itself. The refusal
  // must also leave the bought counts empty.
  EXPECT_FALSE(Gifts().GoldCoinPurchaseSuccess(*Gifts().GetGiftDataById(kGold))) << "the bag refuses the overspend";
  EXPECT_EQ(DB::GiftStalls().GiftsBoughtCount().size(), 0u);

  // The refused press left the dialog open, so the same button is pressed again with enough gold:
  // 500 - 300 = 200 remain.
  Hold(PropID::Money, 500);
  const int hints = Count(PropID::Hint);
  ASSERT_TRUE(Click("GoldBuy"));
  EXPECT_FALSE(bought.has_value()) << "told once the dialog has left its layer";
  game.Seconds(0.5);
  EXPECT_EQ(bought, true);
  ReceiveRewards();
  EXPECT_EQ(Count(PropID::Money), 200);
  EXPECT_EQ(Count(PropID::Hint), hints + 3);
  EXPECT_EQ(Gifts().GetCurrentStall(), 1) << "gold buys move no tier";
}

TEST_F(GiftDialogs, AFreeOfferGrantsItsItemsOnce) {
  const int freezes = Count(PropID::Freeze);
  Open(kFree);
  ASSERT_TRUE(Click("FreeBuy"));
  game.Seconds(0.5);
  // The answer arrives before the rewards are received; it reports the purchase and does not wait
  // for the rewards dialog.
  EXPECT_EQ(bought, true);
  ReceiveRewards();
  EXPECT_EQ(Count(PropID::Freeze), freezes + 1);
  EXPECT_EQ(DB::GiftStalls().GiftsBoughtCount().at(kFree), 1);
  // The shipped row allows a single buy, so the recorded count of 1 uses it up.
  EXPECT_FALSE(Gifts().CheckHasRemainingBuyCount(*Gifts().GetGiftConfig(kFree)));
}

TEST_F(GiftDialogs, AnOfferWithUnderASecondLeftClosesUnbought) {
  GiftData data = *Gifts().GetGiftDataById(kStarter);
  data.IsShowContinueTime = true;
  // Puts the start a full countdown back, so start + ContinueTime - now is 0 and the dialog has no
  // time to offer.
  data.StartShowTimeInMainScene = UtcNowSeconds() - data.ContinueTime;
  Open(data);
  EXPECT_EQ(bought, false);
  game.Seconds(1);
  EXPECT_FALSE(Popup("GiftDialog"));
}

TEST_F(GiftDialogs, ACountdownShowsTheTimeLeft) {
  GiftData data = *Gifts().GetGiftDataById(kStarter);
  data.IsShowContinueTime = true;
  // One of the 24 hours is used, which leaves 23:00:00; by the time Open returns the text has
  // dropped just below that.
  data.StartShowTimeInMainScene = UtcNowSeconds() - 3600;
  Open(data);
  EXPECT_EQ(TextAt("Timer/Time"), "22:59:59");
}

TEST_F(GiftDialogs, TheReviveOfferStaysOpenWhileBuyingAndClosesOnlyForItsOwnEntry) {
  Open(kRevive);
  ASSERT_TRUE(Popup("GiftReviveDialog"));
  // Another revive gift delivered elsewhere leaves it open.
  Gift other = *Gifts().GetGiftConfig(kRevive);
  // The copy keeps the revive template but has another id and sits on another catalogue entry. A
  // dialog that closed for just any revive gift would answer here.
  other.Id = 99;
  StoreInfo elsewhere = *StoresMgr::Catalogue()[1];
  elsewhere.gift = &other;
  foundation::EventDispatcher::DispatchEvent<GiftManager::GiftPurchaseSuccessEvent>(nullptr, &elsewhere);
  EXPECT_FALSE(bought.has_value());
  ASSERT_TRUE(Click("GiftReviveDialog/Root/Buy"));
  game.Seconds(0.2);
  // Unlike the plain dialog, which closes at the press, this one must outlast the purchase. Either
  // sign is accepted: it is the popup layer's content, or its button is still in the tree.
  EXPECT_TRUE(Popup("GiftReviveDialog") || FindNode("GiftReviveDialog/Root/Buy")) << "open while buying";
  ReceiveRewards();
  EXPECT_EQ(bought, true);
}

TEST_F(GiftDialogs, ADialogThatCannotOpenRecordsNothingAndAnswersAtOnce) {
  testing_support::LogCapture log;
  // The data points to an entry and the entry to a gift, so all three are copied and linked again;
  // the shared catalogue keeps its valid template for other code.
  Gift broken = *Gifts().GetGiftConfig(kStarter);
  broken.PopTemplate = "Missing";
  StoreInfo entry = *StoresMgr::Catalogue()[broken.StoreId];
  entry.gift = &broken;
  GiftData data = *Gifts().GetGiftDataById(kStarter);
  data.Config = &entry;
  // No game time passes between this call and the next check, so the false answer has to come from
  // inside the call.
  EXPECT_FALSE(Gifts().CreateDialog(true, data, [this](bool value) { bought = value; }));
  EXPECT_EQ(bought, false);
  EXPECT_TRUE(log.Contains("Prefabs/UI/Gift/Missing"));
}

struct TitleCase {
  int giftId;
  const char* dialog;
  const char* spanish;
};
// googletest finds this by argument-dependent lookup and prints the id in place of the struct's
// raw bytes, which hold pointers.
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.giftId; }
// GiftDialogs is already a test class, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class GiftTitles : public GiftDialogs, public testing::WithParamInterface<TitleCase> {};

TEST_P(GiftTitles, ShowInThePlayersLanguage) {
  // Set before the dialog opens, so its title is built in Spanish. A language change under an open
  // dialog is not tried here.
  shell::LanguageManager::Instance().SetLanguage("Spanish");
  Open(GetParam().giftId);
  ASSERT_TRUE(Popup(GetParam().dialog));
  EXPECT_EQ(TextAt(std::string(GetParam().dialog) + "/Root/Banner/Title"), GetParam().spanish);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, GiftTitles,
                         testing::Values(TitleCase{kStarter, "GiftDialog", "Oferta inicial"},
                                         TitleCase{3, "GiftDialog", "Paquete de pistas"},
                                         TitleCase{kNoAds, "GiftDialogNoAds", "Oferta sin anuncios"},
                                         TitleCase{kRevive, "GiftReviveDialog", "Segunda oportunidad"},
                                         TitleCase{13, "GiftCombinationDialog", "Trío inicial"}));

TEST_F(GiftDialogs, EveryShippedGiftNameHasATextInEveryLanguage) {
  shell::LanguageManager& language = shell::LanguageManager::Instance();
  for (const auto& [name, config] : language.Cfgs()) {
    // The text lookup reads the current language, so the switch has to come before the inner loop.
    // The checks there do not stop the test, so one run lists all the gaps.
    language.SetLanguage(name);
    for (const Gift& gift : data::ConfigManager::GetConfigOrEmpty<GiftConfig>().Rows())
      EXPECT_TRUE(language.GetLanguageDataByKey(gift.Name))
          << name << " has no text for gift " << gift.Id << ", " << gift.Name;
  }
}

TEST_F(GiftDialogs, OneListedGiftShowsOnTheFirstButtonAndLeavesWhenBought) {
  engine::SceneObject* slot = game->CreateObject("Slot");
  BuildGiftButtons(*slot);
  GiftButtons& row = *slot->GetComponent<GiftButtons>();
  row.Init();
  EXPECT_FALSE(row.AnyShown());
  ASSERT_TRUE(Gifts().AddGiftToMainScene(*Gifts().GetGiftConfig(kStarter)));
  // Listing the gift changes the record; this second Init makes the row read it. After the
  // purchase below no Init is called, so the row must follow that change by itself.
  row.Init();
  EXPECT_TRUE(slot->Find("GiftButton1")->ActiveSelf());
  EXPECT_FALSE(slot->Find("GiftButton2")->ActiveSelf());
  EXPECT_EQ(slot->Find("GiftButton1/Timer")->GetComponent<engine::Text>()->GetText(), "24:00:00");
  slot->Find("GiftButton1")->GetComponent<GiftButton>()->ClickEntrance(nullptr);
  game.Seconds(0.6);
  ASSERT_TRUE(Popup("GiftDialog"));
  // An automatic pop records its time for the cool-down. Opening the offer by hand must not, or a
  // curious player would delay later pops.
  EXPECT_EQ(DB::GiftStalls().GiftsLastPopTime().size(), 0u) << "a tap counts nothing";
  ASSERT_TRUE(Click("OriginalPrice/Buy"));
  ReceiveRewards();
  EXPECT_FALSE(slot->Find("GiftButton1")->ActiveSelf());
  EXPECT_FALSE(slot->Find("GiftButton2")->ActiveSelf());
}

TEST_F(GiftDialogs, TheNoAdsBannerShowsOnlyWhenItsOfferCanBeBought) {
  engine::SceneObject* slot = game->CreateObject("Victory");
  ShowAdFreeBanner(*slot);
  AdFreeBanner& banner = *slot->GetComponent<AdFreeBanner>();
  EXPECT_TRUE(slot->ActiveSelf());
  EXPECT_EQ(slot->Find("Banner/Gold")->GetComponent<engine::Text>()->GetText(), "500");
  EXPECT_EQ(TextAt("Banner/Buy"), "$3.99");
  // This opens the offer's dialog; the purchase itself would still need a press there.
  banner.BuyAdFree();
  game.Seconds(0.6);
  EXPECT_TRUE(Popup("GiftDialogNoAds"));
  EXPECT_EQ(FindNode("OriginalPrice/OldPrice"), nullptr) << "its template has no crossed-out price";

  // The next level is then (unlock - 1) + 1, equal to the unlock level, and equal is not enough.
  DB::User().SetMaxPassedLevel(Gifts().GiftConst().UnlockNoAdsLv - 1);
  banner.ShowAdsBanner();
  EXPECT_FALSE(slot->ActiveSelf()) << "the next level must pass the unlock level";
  // The level is raised again so that ad removal is the one reason left to hide the banner.
  // Likewise the flag is cleared before the store is tested.
  DB::User().SetMaxPassedLevel(20);
  DB::User().SetAdFree(true);
  banner.ShowAdsBanner();
  EXPECT_FALSE(slot->ActiveSelf());
  DB::User().SetAdFree(false);
  // Assigning a new manager puts the singleton back to its state before initialisation.
  IAPManager::Instance() = IAPManager();
  banner.ShowAdsBanner();
  EXPECT_FALSE(slot->ActiveSelf()) << "a store that has not started";
}

}  // namespace
}  // namespace store

namespace store {
namespace {

TEST(GiftOffersAtHome, AListedOfferShowsOnTheHomeGiftButtons) {
  // The preset lists gift 1 as if it had been shown an hour ago, so a little under 23 of its 24
  // hours remain.
  testing_support::RunningGame game({.passedLevel = 15, .preset = [] {
                                       data::DB::GiftStalls().SetGiftsShowInMainScene(1, UtcNowSeconds() - 3600);
                                     }});
  game.Seconds(1);
  engine::SceneObject* button = FindNode("GiftButtons/GiftButton1");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->ActiveInTree());
  // Start-up takes some seconds, so just the hour is compared.
  EXPECT_EQ(TextAt("GiftButton1/Timer").substr(0, 3), "22:");
  engine::SceneObject* second = FindNode("GiftButtons")->Find("GiftButton2");
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->ActiveSelf());
  // As a player would, close what the home screen popped up.
  shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup)->CloseAll();
  // The closing popups need time to leave before the press can reach the button below them.
  game.Seconds(1);
  ASSERT_TRUE(Click("GiftButton1/Entrance"));
  game.Seconds(0.6);
  EXPECT_EQ(testing_support::ContentOn(shell::LayerEnum::Popup), "GiftDialog");
}

}  // namespace
}  // namespace store
