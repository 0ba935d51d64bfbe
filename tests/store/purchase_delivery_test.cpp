#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include <nlohmann/json.hpp>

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
#include "platform/desktop/analytics_journal.h"
#include "shell/ui/save_failure_notice.h"
#include "store/billing/billing_records.h"
#include "support/full_disk.h"
#include "support/log_capture.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"

namespace store {
namespace {

using data::PropID;
using platform::desktop::BillingStandIn;
using Outcome = BillingStandIn::Outcome;
using testing_support::RunningGame;

// These numbers are keys into StoresMgr::Catalogue(), not amounts. The amounts after them are what
// the tests below expect to be granted.
constexpr int kHintPack = 6;  // 5 hints and 100 gold, consumable
constexpr int kNoAds = 14;    // ad removal and 200 gold, non-consumable

BillingStandIn& Billing() { return engine::Service<BillingStandIn>(); }

// Counts the purchase messages of one run. The handlers capture this and are registered under it,
// so an instance has to stay at one address while it listens; the fixture therefore keeps it
// behind a pointer.
struct Messages {
  int success = 0, fail = 0, result = 0;
  void Listen() {
    foundation::DispatcherMgr::On("BuySuccessCallBack", this, [this](const StoreInfo&) { ++success; });
    foundation::DispatcherMgr::On("BuyFailCallBack", this, [this](const StoreInfo&) { ++fail; });
    foundation::DispatcherMgr::On("BuySuccess", this, [this](bool, const StoreInfo&) { ++result; });
  }
  // Takes off the handlers registered under this address, so that a later message cannot call into
  // a destroyed counter.
  ~Messages() { foundation::DispatcherMgr::OffAll(this); }
};

// What the services were told of an order, in the journal of the data folder (it outlasts restarts): its
// af_purchase and its Shoping_Commodity_Reward.
struct Reports {
  // Both counts are compared at once: Reports{1, 1} means one of each, so a missing report fails a
  // test just as a doubled one does.
  int revenue = 0, reward = 0;
  bool operator==(const Reports&) const = default;
};

// Reads the journal line by line and counts the two events that carry this order's id. The counts
// span all runs that wrote to the folder, so a report repeated after a restart shows up as 2.
Reports ReportsOf(const std::filesystem::path& dataDir, const std::string& order) {
  Reports reports;
  std::ifstream in(dataDir / platform::desktop::AnalyticsJournal::kFileName);
  for (std::string text; std::getline(in, text);) {
    // With exceptions turned off, a line that does not parse becomes a discarded value. It is no
    // object, so the check below skips it and a half-written line cannot end the count.
    const nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
    if (!line.is_object() || !line["properties"].is_object()) continue;
    const nlohmann::json& properties = line["properties"];
    // The two events carry the order under different keys: af_content_type for the revenue,
    // Dill_ID for the reward.
    if (line["name"] == "af_purchase" && properties.value("af_content_type", "") == order) ++reports.revenue;
    if (line["name"] == "Shoping_Commodity_Reward" && properties.value("Dill_ID", "") == order) ++reports.reward;
  }
  return reports;
}

// GoogleTest finds this by its name and prints the counts in a failure, where it would otherwise
// dump raw bytes.
void PrintTo(const Reports& reports, std::ostream* out) {
  *out << "revenue " << reports.revenue << ", reward " << reports.reward;
}

// Holds one game and the message counters of its current run. Tests read the bag and records
// before a purchase and compare differences, so they do not depend on what a new player starts
// with.
class Delivery : public testing::Test {
 protected:
  // Ready runs in the body, when both members exist already: it waits on game and fills messages.
  explicit Delivery(testing_support::GameOptions options = {.passedLevel = 4}) : game(std::move(options)) { Ready(); }

  // Buying makes sense only once the manager is initialized, so each run waits for that. The
  // counters are made anew and start at zero.
  void Ready() {
    game.RunUntil([] { return IAPManager::Instance().IsInitialized(); });
    messages = std::make_unique<Messages>();
    messages->Listen();
  }
  // The old counters go first, so their handlers are off before the run they listened to ends.
  // Ready then starts new ones: what a test wants to know of messages from before the restart, it
  // has to read before this call.
  void Restart() {
    messages.reset();
    game.Restart();
    Ready();
    game.Seconds(7);  // both queries of incomplete orders, and their answers
  }
  // True means that the purchase was started, not that it succeeded: a cancelled one answers true
  // as well. False comes back while an earlier purchase still waits for its answer.
  bool Buy(int storeId) { return IAPManager::Instance().Buy(*StoresMgr::Catalogue()[storeId]); }
  static int Hints() { return data::DB::Bag().GetProp(PropID::Hint); }
  static int Gold() { return data::DB::Bag().GetProp(PropID::Money); }
  static int BuyNum() { return data::DB::Track().BuyNum(); }
  std::size_t Incomplete() { return Billing().Ledger().Incomplete().size(); }
  // The first delivered order, or an empty string when nothing was delivered. It identifies the
  // purchase only in tests that buy once on a new record.
  static std::string FirstOrder() {
    const std::vector<std::string> delivered = data::DB::GiftStalls().DeliveredTransactionIds().Get();
    return delivered.empty() ? "" : delivered.front();
  }
  // The qualified name is needed: inside the class, ReportsOf finds this member and not the free
  // function.
  Reports ReportsOf(const std::string& order) const { return store::ReportsOf(game.dataDir, order); }

  // Declared before messages, so it is destroyed after them and the handlers are taken off while
  // the game still exists.
  RunningGame game;
  std::unique_ptr<Messages> messages;
};

// The price is compared after start-up, and the call counts show that it took one init and one
// product query. That single query has to name as many products as the catalogue has entries.
TEST_F(Delivery, StartUpTakesTheStoresPrices) {
  EXPECT_EQ(StoresMgr::Catalogue()[kHintPack]->Price, "$1.99");
  EXPECT_EQ(Billing().CallsOf("init").size(), 1u);
  ASSERT_EQ(Billing().CallsOf("queryInAppProducts").size(), 1u);
  EXPECT_EQ(Billing().CallsOf("queryInAppProducts")[0].properties.size(),
            StoresMgr::Catalogue().DictionaryStoreInfos().size());
}

// One purchase: the outcomes queued for it, the seconds to wait, and the changes expected after
// the wait and after a restart. The tests derive the other values from hints: 5 goes with 100 gold
// and one counted buy, 0 with none.
struct Row {
  const char* name;
  std::vector<Outcome> outcomes;
  // Has to outlast the answer. Three or four seconds do for most rows, while the late answer is
  // waited for with 33.
  double seconds;
  int hints, success, fail;
  // After a restart: an order whose answer was lost is completed then.
  int hintsAfterRestart;
};

class DeliveryRow : public Delivery, public testing::WithParamInterface<Row> {};

// Buys one hint pack under the row's outcomes and checks the bag, the buy count, the paying flag
// and the messages, then restarts and checks that the totals have not grown beyond one delivery.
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
  // Checked only after a grant. The Malformed row grants nothing at first, and its order has to
  // stay open here for the restart to complete it.
  if (row.hints) {
    EXPECT_EQ(Incomplete(), 0u) << "the token is consumed";
  }
  // A restart, with its two queries of incomplete orders, grants no order twice.
  Restart();
  // Compared with the count from before the purchase, so the change covers both runs: Fresh stays
  // at 5, Malformed goes from 0 to 5, and a second grant would make it 10.
  EXPECT_EQ(Hints() - hints, row.hintsAfterRestart);
  EXPECT_EQ(BuyNum(), row.hintsAfterRestart ? 1 : 0);
  EXPECT_EQ(Incomplete(), 0u);
}

// PendingThenPurchased is the row that raises both messages: the pending state is answered as a
// failure, the purchase that follows as a success. Malformed raises neither, because its answer
// cannot be used, and is delivered at the restart.
INSTANTIATE_TEST_SUITE_P(Paths, DeliveryRow,
                         testing::Values(Row{"Fresh", {}, 3, 5, 1, 0, 5},
                                         Row{"Duplicate", {Outcome::Duplicate}, 3, 5, 1, 0, 5},
                                         Row{"PendingThenPurchased", {Outcome::PendingThenPurchased}, 4, 5, 1, 1, 5},
                                         Row{"Cancel", {Outcome::Cancel}, 3, 0, 0, 1, 0},
                                         Row{"Failure", {Outcome::Fail}, 3, 0, 0, 1, 0},
                                         Row{"Malformed", {Outcome::Malformed}, 3, 0, 0, 0, 5},
                                         Row{"Late", {Outcome::Late}, 33, 5, 1, 0, 5}),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// A way in which the same order can reach the game more than once. The functions run inside the
// test and not when the table is built, because they need the billing service of a running game.
struct ReportRow {
  const char* name;
  std::function<void()> before;
  // Given the restart and the order.
  std::function<void(const std::function<void()>& restart, const std::string& order)> after;
};

class OneReport : public Delivery, public testing::WithParamInterface<ReportRow> {};

// The store's answer for an order, sent again.
void Replay(const std::string& order) {
  // The product and the token come from the ledger, so that the repeated answer names the same
  // purchase as the first.
  const auto recorded = Billing().Ledger().Find(order);
  // A failed ASSERT leaves only this helper. The calling test is marked as failed and goes on.
  ASSERT_TRUE(recorded);
  engine::native::NativeBridge::Instance().SendMessage(
      "StoreUtility", "OnPurchaseSuccess",
      ToJson(Purchase{recorded->productId, order, recorded->token, 1, "", "false"}));
}

// Whatever the row does to repeat the order, the end is the same: 5 hints, one counted buy, one
// revenue event and one reward event.
TEST_P(OneReport, PerOrderAndOnlyOnceItIsDelivered) {
  const ReportRow& row = GetParam();
  const int hints = Hints();
  if (row.before) row.before();
  ASSERT_TRUE(Buy(kHintPack));
  game.Seconds(3);
  const std::string order = FirstOrder();
  // The test has to stop here without an order: ReportsOf takes an absent property as an empty
  // string, so an empty order would match lines that belong to no order.
  ASSERT_FALSE(order.empty());
  row.after([this] { Restart(); }, order);
  game.Seconds(1);
  EXPECT_EQ(Hints(), hints + 5);
  EXPECT_EQ(BuyNum(), 1);
  EXPECT_EQ(ReportsOf(order), (Reports{1, 1}));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, OneReport,
    testing::Values(ReportRow{"TheStoreAnswersTwice", [] { Billing().outcomes.push_back(Outcome::Duplicate); },
                              [](const auto&, const std::string&) {}},
                    ReportRow{"AnAnswerComesAgain", nullptr, [](const auto&, const std::string& order) { Replay(order); }},
                    // The order stays incomplete, as after a kill between the grant and the consume.
                    ReportRow{"TheConsumeNeverCameAndTheGameStartsAgain", [] { Billing().failNextConsume = true; },
                              [](const auto& restart, const std::string&) { restart(); }},
                    ReportRow{"AnAnswerIsReplayedAfterARestart", nullptr,
                              [](const auto& restart, const std::string& order) {
                                // The restart comes first, so the repeated answer meets a run that
                                // knows of the delivery only from the save.
                                restart();
                                Replay(order);
                              }}),
    [](const testing::TestParamInfo<ReportRow>& info) { return std::string(info.param.name); });

// The order is in the ledger although the game got no answer: no hints and one incomplete order at
// first, then 5 hints and none incomplete after the restart.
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

// The reverse of a dropped answer: the grant is there but the store still counts the order as
// open. The next start has to finish the order without granting it, so the hints stay at 5 while
// the incomplete orders go from 1 to 0.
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

// The order is put into the ledger directly, so the game learns of it only from the queries after
// the restart. Both queries run within Restart, yet the delivered list has to hold one id.
TEST_F(Delivery, AnOrderMadeOutsideTheGameIsDeliveredOnceAtStart) {
  Billing().AddOutsideOrder("trovix.hint.1");
  const int hints = Hints();
  Restart();
  EXPECT_EQ(Hints(), hints + 5);
  EXPECT_EQ(data::DB::GiftStalls().DeliveredTransactionIds().Count(), 1);
  EXPECT_FLOAT_EQ(data::DB::User().TotalConsume(), 0) << "never started through Buy on this record";
}

// An order for an unknown product cannot be granted, so it must not be consumed either: that would
// close a purchase the player got nothing for.
TEST_F(Delivery, AnOrderTheCatalogueLacksStaysIncomplete) {
  Billing().AddOutsideOrder("trovix.retired.pack");
  Restart();
  EXPECT_EQ(Incomplete(), 1u);
  EXPECT_TRUE(Billing().CallsOf("consumePurchaseAsync").empty());
  EXPECT_EQ(BuyNum(), 0);
}

// A non-consumable is acknowledged and not consumed, since consuming it would end the ownership
// that a later start restores from. The gold shows whether a restore granted again: it has to stay
// at 200 more through two restarts.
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
  // Together with the ad-free flag, the list of delivered ids is emptied, so the next start finds
  // no trace of the delivery. BuyNum is left alone and has to stay at 1.
  data::DB::GiftStalls().DeliveredTransactionIds().Clear();
  Restart();
  EXPECT_TRUE(data::DB::User().AdFree());
  EXPECT_EQ(BuyNum(), 1) << "a restore is no user buy";
}

// Follows two purchases over time. The second tap is refused at once; after 30.5 seconds a new
// purchase may start although the first is still unanswered, and the first answer, arriving within
// the next 3 seconds, has to be delivered all the same.
TEST_F(Delivery, ASecondBuyWaitsForTheFirstAnswer) {
  Billing().outcomes.push_back(Outcome::Late);
  ASSERT_TRUE(Buy(kHintPack));
  EXPECT_FALSE(Buy(kHintPack)) << "a double tap";
  game.Seconds(30.5);
  // The second purchase is made to fail, so the one success counted below can belong only to the
  // first.
  Billing().outcomes.push_back(Outcome::Cancel);
  EXPECT_TRUE(Buy(kHintPack)) << "the wait has ended";
  game.Seconds(3);
  EXPECT_EQ(messages->success, 1) << "the late answer is still delivered";
  // Buy was called three times, but the refused tap never got as far as the billing service.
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

// Takes the place of the pig bank and only notes the order ids. It pays no gold itself, so any
// gold that appeared would have come from the catalogue's item list.
struct RecordingPig : PigBankPort {
  std::vector<std::string> settled;
  void SettleBoughtBank(const std::string& dillId) override { settled.push_back(dillId); }
};

TEST(DeliveryBookkeeping, APurchaseRelievesThePayingPlayerAndThePigBankSettles) {
  RecordingPig* pig = nullptr;
  // The replacement is put in place by the prepare hook, while the game is being constructed.
  // Ownership goes to the services; pig only observes the object and is good for as long as the
  // game lives.
  testing_support::RunningGame game(
      {.passedLevel = 20, .prepare = [&] { pig = &engine::Provide<PigBankPort>(std::make_unique<RecordingPig>()); }});
  game.RunUntil([] { return IAPManager::Instance().IsInitialized(); });
  const int gold = data::DB::Bag().GetProp(data::PropID::Money);
  ASSERT_TRUE(IAPManager::Instance().Buy(*StoresMgr::Catalogue()[122]));
  game.Seconds(2);
  ASSERT_EQ(pig->settled.size(), 1u);
  // The id handed to the pig bank has to be the one recorded as delivered, so that both sides
  // speak of the same order.
  EXPECT_EQ(pig->settled[0], data::DB::GiftStalls().DeliveredTransactionIds()[0]);
  EXPECT_EQ(data::DB::Bag().GetProp(data::PropID::Money), gold) << "the pig bank pays, not the item list";
  const data::User& user = data::DB::User();
  EXPECT_TRUE(user.IsPayingUsers());
  // The expected range follows from the 20 levels passed: the easy levels start at 22, two further
  // on, and end at 24, four further on.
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

// The pair holds the bridge method to call and the text to send to it.
class BadAnswers : public Delivery, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

// Sends the text straight over the bridge without a purchase, so a change in the bag or a message
// could come only from the bad answer.
TEST_P(BadAnswers, AreLoggedAndGrantNothing) {
  testing_support::LogCapture log;
  const auto& [method, text] = GetParam();
  const int hints = Hints();
  engine::native::NativeBridge::Instance().SendMessage("StoreUtility", method, text);
  game.Seconds(1);
  EXPECT_EQ(Hints(), hints);
  EXPECT_EQ(messages->success + messages->fail, 0);
  // The error has to name the method that got the text; an unrelated error in the log does not
  // satisfy the check.
  EXPECT_TRUE(std::ranges::any_of(log.Errors(), [&](const std::string& line) {
    return line.find(std::string("StoreKit - ") + method) != std::string::npos;
  }));
}

// The texts go wrong at different depths: no JSON at all, no transaction id, an empty transaction
// id, a list entry with an empty product, and an object where the query answers with a list.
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

namespace store {
namespace {

struct KillMoment {
  const char* name;
  // The log line the game is killed at.
  const char* line;
};

void PrintTo(const KillMoment& moment, std::ostream* out) { *out << moment.name; }

// Not built on Delivery, because that fixture would start a game in the test's own process. Here
// the first game has to live and die in a child process.
class DeliveryKilled : public testing::TestWithParam<KillMoment> {};

// Kills the game at a given log line during a delivery, then starts another on the same folder.
// The order has to end up delivered, reported and consumed exactly once, wherever the kill fell.
TEST_P(DeliveryKilled, AfterItsGrantIsSavedReportsAtTheNextStartOnce) {
  // Outlives both games. The folder is the only thing they share, so the second one knows just
  // what the first had written before it died.
  testing_support::TempDir dir;
  const testing_support::GameOptions options{.passedLevel = 4, .dataDir = dir.Path() / "data"};
  const auto buyAndDie = [&] {
    RunningGame game(options);
    game.RunUntil([] { return IAPManager::Instance().IsInitialized(); });
    // The line is copied into the listener, which then compares the start of each message with it.
    // SIGKILL cannot be caught: no destructor runs and nothing is saved on the way out, as when
    // the system ends an app.
    engine::Log::AddListener([line = std::string(GetParam().line)](engine::LogType, const std::string& message,
                                                                    const std::string&) {
      if (message.starts_with(line)) std::raise(SIGKILL);
    });
    IAPManager::Instance().Buy(*StoresMgr::Catalogue()[kHintPack]);
    // Time for the line to appear. If it never does, the function returns and EXPECT_EXIT fails,
    // so a reworded log line cannot pass unnoticed.
    game.Seconds(3);
  };
  // Runs the function in a child process, so the purchase leaves no trace in the memory of this
  // one.
  EXPECT_EXIT(buyAndDie(), testing::KilledBySignal(SIGKILL), "");

  RunningGame game(options);
  game.RunUntil([] { return IAPManager::Instance().IsInitialized(); });
  game.Seconds(7);
  const std::vector<std::string> delivered = data::DB::GiftStalls().DeliveredTransactionIds().Get();
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(data::DB::Track().BuyNum(), 1);
  // For the kill in the middle, the revenue event is already in the journal, so the next start may
  // add only the reward: a full repeat would give a revenue of 2.
  EXPECT_EQ(ReportsOf(options.dataDir, delivered[0]), (Reports{1, 1}));
  EXPECT_EQ(data::DB::GiftStalls().UnreportedOrders().Count(), 0);
  EXPECT_TRUE(Billing().Ledger().Incomplete().empty()) << "consumed at the start that delivered it";
}

// The delivery is on the disk by the first; the second comes after the af_purchase event has gone out.
INSTANTIATE_TEST_SUITE_P(Moments, DeliveryKilled,
                         testing::Values(KillMoment{"BeforeItsReport", "IAPManager CURRENCY:"},
                                         KillMoment{"InTheMiddleOfItsReport",
                                                    "Adjust not have eventCode with eventName:aj_purchase"}),
                         [](const testing::TestParamInfo<KillMoment>& info) { return std::string(info.param.name); });

// Made before the game opens its stores.
struct WithFullDisk {
  // Held in a base and not as a member of the fixture: members are built after the bases, and the
  // Delivery base already starts the game in its constructor. As the first base it is also
  // destroyed last.
  testing_support::FullDisk disk;
};

// A full disk: the store is refused its writes with SQLite's own "database or disk is full".
class FullDiskDelivery : protected WithFullDisk, public Delivery {
 protected:
  static bool NoticeShows() { return shell::SaveFailureNotice::Instance().Showing(); }
  // Bought while the player's store refuses its writes (the ledger has room): the order delivered.
  std::string BuyWithTheStoreFull() {
    disk.Fill("store.db");
    EXPECT_TRUE(Buy(kHintPack));
    game.Seconds(3);
    return FirstOrder();
  }
};

// Only the ledger is refused here, while the player's store could still take a grant. Unchanged
// hints therefore show that the purchase stopped at the ledger.
TEST_F(FullDiskDelivery, AnOrderTheLedgerCannotRecordIsNeitherApprovedNorGranted) {
  const int hints = Hints();
  disk.Fill(BillingStandIn::kLedgerFile);
  testing_support::LogCapture log;
  ASSERT_TRUE(Buy(kHintPack));
  game.Seconds(3);
  // Room is made before the restart, so that an order would be found and delivered then if any had
  // been recorded.
  disk.Free();
  EXPECT_EQ(Hints(), hints);
  EXPECT_EQ(messages->success, 0);
  EXPECT_EQ(messages->fail, 1) << "the purchase is answered as failed";
  EXPECT_TRUE(Billing().Ledger().Incomplete().empty());
  EXPECT_TRUE(log.Contains("billing_ledger.db: an order of trovix.hint.1 cannot be recorded"));
  Restart();
  EXPECT_EQ(Hints(), hints) << "there was no order";
}

// The grant counts in the running game, but consuming and reporting are held back until it is
// saved. Consumed too early, the order would be gone from the ledger and the next start could not
// deliver it again.
TEST_F(FullDiskDelivery, ADeliveryThatCannotBeSavedSaysSoAndIsDeliveredAtTheNextStartOnce) {
  const int hints = Hints();
  const std::string order = BuyWithTheStoreFull();
  EXPECT_TRUE(NoticeShows());
  EXPECT_EQ(testing_support::TextAt("SaveFailureNotice/Text"),
            "Your progress cannot be saved: the device's storage is full.");
  EXPECT_TRUE(Billing().CallsOf("consumePurchaseAsync").empty()) << "not consumed while not saved";
  EXPECT_EQ(Incomplete(), 1u);
  EXPECT_EQ(ReportsOf(order), (Reports{0, 0})) << "no revenue for a delivery that is not saved";
  game.Seconds(6);  // the second query of incomplete orders grants nothing more in this run
  EXPECT_EQ(Hints(), hints + 5);

  // The game ends with the disk still full, and the next start finds room.
  disk.Free();
  // The unsaved hints end with the old run, and the open order is delivered anew on the old save.
  // That is why the total is 5 more and not 10.
  Restart();
  EXPECT_FALSE(NoticeShows());
  EXPECT_EQ(Hints(), hints + 5);
  EXPECT_EQ(BuyNum(), 1);
  EXPECT_EQ(Incomplete(), 0u);
  EXPECT_EQ(ReportsOf(order), (Reports{1, 1}));
}

// Here the save catches up within the run, so the restart finds the delivery recorded. The order
// is still open in the ledger and only has to be consumed: hints and buy count stay as they were.
TEST_F(FullDiskDelivery, ADiskThatFreesUpInTheRunTakesEverythingAtOnceAndTheNextStartGrantsNothingMore) {
  const int hints = Hints();
  const std::string order = BuyWithTheStoreFull();
  disk.Free();
  game.Seconds(2);
  EXPECT_FALSE(NoticeShows()) << "the store is level again";
  Restart();
  EXPECT_EQ(Hints(), hints + 5);
  EXPECT_EQ(BuyNum(), 1);
  EXPECT_EQ(Incomplete(), 0u) << "consumed at the next start, without a second grant";
  EXPECT_EQ(ReportsOf(order), (Reports{1, 1}));
}

}  // namespace
}  // namespace store
