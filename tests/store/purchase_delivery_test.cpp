#include <gtest/gtest.h>

#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/gift_stalls.h"
#include "data/records/track.h"
#include "data/records/user.h"
#include "engine/native/native_bridge.h"
#include "engine/services.h"
#include "foundation/events/dispatcher_mgr.h"
#include "platform/desktop/billing_stand_in.h"
#include "store/catalogue/store_ref.h"
#include "store/ports/pig_bank_port.h"
#include "store/purchase/iap_manager.h"
#include "store/purchase/stores_mgr.h"
#include "support/log_capture.h"
#include "support/running_game.h"

namespace store {
namespace {

using data::PropID;
using platform::desktop::BillingStandIn;
using Outcome = BillingStandIn::Outcome;
using testing_support::RunningGame;

constexpr int kHintPack = 6;  // 5 hints and 100 gold, consumable
constexpr int kNoAds = 14;    // ad removal and 200 gold, non-consumable

BillingStandIn& Billing() { return engine::Service<BillingStandIn>(); }

struct Messages {
  int success = 0, fail = 0, result = 0;
  void Listen() {
    foundation::DispatcherMgr::On("BuySuccessCallBack", this, [this](const StoreInfo&) { ++success; });
    foundation::DispatcherMgr::On("BuyFailCallBack", this, [this](const StoreInfo&) { ++fail; });
    foundation::DispatcherMgr::On("BuySuccess", this, [this](bool, const StoreInfo&) { ++result; });
  }
  ~Messages() { foundation::DispatcherMgr::OffAll(this); }
};

class Delivery : public testing::Test {
 protected:
  Delivery() : game({.passedLevel = 4}) { Ready(); }

  void Ready() {
    game.RunUntil([] { return IAPManager::Instance().IsInitialized(); });
    messages = std::make_unique<Messages>();
    messages->Listen();
  }
  void Restart() {
    messages.reset();
    game.Restart();
    Ready();
    game.Seconds(7);  // both queries of incomplete orders, and their answers
  }
  bool Buy(int storeId) { return IAPManager::Instance().Buy(*StoresMgr::Catalogue()[storeId]); }
  static int Hints() { return data::DB::Bag().GetProp(PropID::Hint); }
  static int Gold() { return data::DB::Bag().GetProp(PropID::Money); }
  static int BuyNum() { return data::DB::Track().BuyNum(); }
  std::size_t Incomplete() { return Billing().Ledger().Incomplete().size(); }

  RunningGame game;
  std::unique_ptr<Messages> messages;
};

TEST_F(Delivery, StartUpTakesTheStoresPrices) {
  EXPECT_EQ(StoresMgr::Catalogue()[kHintPack]->Price, "$1.99");
  EXPECT_EQ(Billing().CallsOf("init").size(), 1u);
  ASSERT_EQ(Billing().CallsOf("queryInAppProducts").size(), 1u);
  EXPECT_EQ(Billing().CallsOf("queryInAppProducts")[0].properties.size(),
            StoresMgr::Catalogue().DictionaryStoreInfos().size());
}

struct Row {
  const char* name;
  std::vector<Outcome> outcomes;
  double seconds;
  int hints, success, fail;
  // After a restart: an order whose answer was lost is completed then.
  int hintsAfterRestart;
};

class DeliveryRow : public Delivery, public testing::WithParamInterface<Row> {};

TEST_P(DeliveryRow, GrantsExactlyOnceOrNever) {
  const Row& row = GetParam();
  for (Outcome outcome : row.outcomes) Billing().outcomes.push_back(outcome);
  const int hints = Hints(), gold = Gold();
  ASSERT_TRUE(Buy(kHintPack));
  game.Seconds(row.seconds);
  EXPECT_EQ(Hints() - hints, row.hints);
  EXPECT_EQ(Gold() - gold, row.hints ? 100 : 0);
  EXPECT_EQ(BuyNum(), row.hints ? 1 : 0);
  EXPECT_EQ(data::DB::User().IsPayingUsers(), row.hints > 0);
  EXPECT_EQ(messages->success, row.success);
  EXPECT_EQ(messages->fail, row.fail);
  if (row.hints) {
    EXPECT_EQ(Incomplete(), 0u) << "the token is consumed";
  }
  // A restart, with its two queries of incomplete orders, grants no order twice.
  Restart();
  EXPECT_EQ(Hints() - hints, row.hintsAfterRestart);
  EXPECT_EQ(BuyNum(), row.hintsAfterRestart ? 1 : 0);
  EXPECT_EQ(Incomplete(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Paths, DeliveryRow,
                         testing::Values(Row{"Fresh", {}, 3, 5, 1, 0, 5},
                                         Row{"Duplicate", {Outcome::Duplicate}, 3, 5, 1, 0, 5},
                                         Row{"PendingThenPurchased", {Outcome::PendingThenPurchased}, 4, 5, 1, 1, 5},
                                         Row{"Cancel", {Outcome::Cancel}, 3, 0, 0, 1, 0},
                                         Row{"Failure", {Outcome::Fail}, 3, 0, 0, 1, 0},
                                         Row{"Malformed", {Outcome::Malformed}, 3, 0, 0, 0, 5},
                                         Row{"Late", {Outcome::Late}, 33, 5, 1, 0, 5}),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

TEST_F(Delivery, ADroppedAnswerIsCompletedByTheNextStart) {
  Billing().outcomes.push_back(Outcome::Drop);
  const int hints = Hints();
  ASSERT_TRUE(Buy(kHintPack));
  game.Seconds(3);
  EXPECT_EQ(Hints(), hints);
  EXPECT_EQ(Incomplete(), 1u);
  Restart();
  EXPECT_EQ(Hints(), hints + 5);
  EXPECT_EQ(BuyNum(), 1) << "completed as the player's own buy";
  EXPECT_EQ(Incomplete(), 0u);
}

TEST_F(Delivery, AFailedConsumeGrantsNothingMoreAtTheNextStart) {
  Billing().failNextConsume = true;
  const int hints = Hints();
  ASSERT_TRUE(Buy(kHintPack));
  game.Seconds(3);
  EXPECT_EQ(Hints(), hints + 5);
  EXPECT_EQ(Incomplete(), 1u) << "the token was not consumed";
  Restart();
  EXPECT_EQ(Hints(), hints + 5);
  EXPECT_EQ(BuyNum(), 1);
  EXPECT_EQ(Incomplete(), 0u) << "consumed again";
}

TEST_F(Delivery, AnOrderMadeOutsideTheGameIsDeliveredOnceAtStart) {
  Billing().AddOutsideOrder("trovix.hint.1");
  const int hints = Hints();
  Restart();
  EXPECT_EQ(Hints(), hints + 5);
  EXPECT_EQ(data::DB::GiftStalls().DeliveredTransactionIds().Count(), 1);
  EXPECT_FLOAT_EQ(data::DB::User().TotalConsume(), 0) << "never started through Buy on this record";
}

TEST_F(Delivery, AnOrderTheCatalogueLacksStaysIncomplete) {
  Billing().AddOutsideOrder("trovix.retired.pack");
  Restart();
  EXPECT_EQ(Incomplete(), 1u);
  EXPECT_TRUE(Billing().CallsOf("consumePurchaseAsync").empty());
  EXPECT_EQ(BuyNum(), 0);
}

TEST_F(Delivery, AdRemovalIsAcknowledgedAndRestoredOnlyWhileNotAdFree) {
  const int gold = Gold();
  ASSERT_TRUE(Buy(kNoAds));
  game.Seconds(3);
  EXPECT_TRUE(data::DB::User().AdFree());
  EXPECT_EQ(Gold(), gold + 200);
  EXPECT_EQ(Billing().CallsOf("acknowledgePurchaseAsync").size(), 1u);
  EXPECT_TRUE(Billing().CallsOf("consumePurchaseAsync").empty());
  Restart();
  Restart();
  EXPECT_EQ(Gold(), gold + 200) << "restored twice, granted once";
  // A reset record takes the restore again.
  data::DB::User().SetAdFree(false);
  data::DB::GiftStalls().DeliveredTransactionIds().Clear();
  Restart();
  EXPECT_TRUE(data::DB::User().AdFree());
  EXPECT_EQ(BuyNum(), 1) << "a restore is no user buy";
}

TEST_F(Delivery, ASecondBuyWaitsForTheFirstAnswer) {
  Billing().outcomes.push_back(Outcome::Late);
  ASSERT_TRUE(Buy(kHintPack));
  EXPECT_FALSE(Buy(kHintPack)) << "a double tap";
  game.Seconds(30.5);
  Billing().outcomes.push_back(Outcome::Cancel);
  EXPECT_TRUE(Buy(kHintPack)) << "the wait has ended";
  game.Seconds(3);
  EXPECT_EQ(messages->success, 1) << "the late answer is still delivered";
  EXPECT_EQ(Billing().CallsOf("purchase").size(), 2u);
}

TEST_F(Delivery, UnlimitedEnergyMinutesAndTheBuyRecord) {
  ASSERT_TRUE(Buy(12));
  game.Seconds(3);
  EXPECT_GT(data::DB::Bag().EnergyUnlimitedUTCTime(), 0);
  EXPECT_TRUE(data::DB::GiftStalls().IsRecordStoreIndex(12));
  EXPECT_FLOAT_EQ(data::DB::User().TotalConsume(), 1.99f);
  EXPECT_FLOAT_EQ(data::DB::Track().PayTotalMoney(), 1.99f);
}

}  // namespace
}  // namespace store

namespace store {
namespace {

struct RecordingPig : PigBankPort {
  std::vector<std::string> settled;
  void SettleBoughtBank(const std::string& dillId) override { settled.push_back(dillId); }
};

TEST(DeliveryBookkeeping, APurchaseRelievesThePayingPlayerAndThePigBankSettles) {
  RecordingPig* pig = nullptr;
  testing_support::RunningGame game(
      {.passedLevel = 20, .prepare = [&] { pig = &engine::Provide<PigBankPort>(std::make_unique<RecordingPig>()); }});
  game.RunUntil([] { return IAPManager::Instance().IsInitialized(); });
  const int gold = data::DB::Bag().GetProp(data::PropID::Money);
  ASSERT_TRUE(IAPManager::Instance().Buy(*StoresMgr::Catalogue()[122]));
  game.Seconds(2);
  ASSERT_EQ(pig->settled.size(), 1u);
  EXPECT_EQ(pig->settled[0], data::DB::GiftStalls().DeliveredTransactionIds()[0]);
  EXPECT_EQ(data::DB::Bag().GetProp(data::PropID::Money), gold) << "the pig bank pays, not the item list";
  const data::User& user = data::DB::User();
  EXPECT_TRUE(user.IsPayingUsers());
  EXPECT_EQ(user.FirstConsumeLv(), 20);
  EXPECT_EQ(user.PayingUserDifficultyReduce(), 2);
  EXPECT_EQ(user.PayingUserEasyLevelStart(), 22);
  EXPECT_EQ(user.PayingUserEasyLevelEnd(), 24);
  EXPECT_FALSE(data::DB::Track().BuyInterval().empty());
}

}  // namespace
}  // namespace store

namespace store {
namespace {

class BadAnswers : public Delivery, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(BadAnswers, AreLoggedAndGrantNothing) {
  testing_support::LogCapture log;
  const auto& [method, text] = GetParam();
  const int hints = Hints();
  engine::native::NativeBridge::Instance().SendMessage("StoreUtility", method, text);
  game.Seconds(1);
  EXPECT_EQ(Hints(), hints);
  EXPECT_EQ(messages->success + messages->fail, 0);
  EXPECT_TRUE(std::ranges::any_of(log.Errors(), [&](const std::string& line) {
    return line.find(std::string("StoreKit - ") + method) != std::string::npos;
  }));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BadAnswers,
    testing::Values(std::pair{"OnPurchaseSuccess", "not json"},
                    std::pair{"OnPurchaseSuccess", R"({"ProductID":"trovix.hint.1","PurchaseState":1})"},
                    std::pair{
                        "OnPurchaseSuccess",
                        R"({"ProductID":"trovix.hint.1","TransactionID":"","PurchaseToken":"t","PurchaseState":1})"},
                    std::pair{"OnQueryIncompleteOrderFinish", R"([{"ProductID":""}])"},
                    std::pair{"OnQueryIncompleteOrderFinish", "{}"}));

}  // namespace
}  // namespace store
