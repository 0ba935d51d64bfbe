/*
 * Checks how the manager picks the day's combination gift and, once that is bought or out of time,
 * the loop gifts that follow. LoadLists installs small gift and stall tables and sets the manager
 * up from them; AutoPop then asks for a pop and reports which gift was drawn. The choice rests on
 * yesterday's spending counts, a random draw between ties, and the buy limits and hours of the
 * gifts. The state lives in the gift combination record, so tests write to it directly to set a
 * starting point and read it to see the outcome. Time moves through AdvanceHours, and a new day
 * takes effect at the next RefreshData.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/gift_combination.h"
#include "engine/engine.h"
#include "foundation/events/event_subscriber.h"
#include "foundation/time/time_utils.h"
#include "gift_fixture.h"
#include "store/gifts/gift_combination_manager.h"
#include "store/gifts/gift_time.h"

namespace store::gift_testing {
namespace {

using Manager = GiftCombinationManager;
using Info = Manager::GiftInfo;

// A combination (4) or loop (5) gift; its store id is its id.
std::string Row(int id, int type, const std::string& associated = "", int hours = 2, int canBuy = -1,
                const std::string& templateName = "Probe") {
  // Row(1, 4, "2") gives "1,2,1,4,Probe,,-1,,,,-1,-1,2,0,,Gift 1,0:100|10:1,0,". With canBuy 0 the
  // gift can no longer be bought and fails its conditions, while the default of -1 sets no limit.
  // With hours 0 its time is over as soon as it is drawn.
  return std::to_string(id) + "," + associated + "," + std::to_string(id) + "," + std::to_string(type) + "," +
         templateName + ",,-1,,,,"
         + std::to_string(canBuy) + ",-1," + std::to_string(hours) + ",0,,Gift " + std::to_string(id) +
         ",0:100|10:1,0,\n";
}

struct Combination : GiftTest {
  // Stores 1 to 5 exist: gifts 1 to 5 can sell.
  void LoadLists(const std::string& gifts, const std::string& novice, const std::string& normal,
                 const std::string& loop) {
    // Load comes first because the gift and stall tables installed next replace what it set up.
    // The catalogue, the gifts and the current stall are then made ready ahead of the manager,
    // which takes its lists from that stall.
    Load({});
    testing_support::InstallConfig<GiftConfig>(gifts);
    // A list holds entries "type:index:gift" joined by "|". In "0:1:2|10:2:3" the second entry
    // offers gift 3 to a day led by type 10, and the record stores its index 2, not the gift's id.
    testing_support::InstallConfig<GiftStallsConfig>("1,1,," + novice + "," + normal + "," + loop + "\n");
    StoresMgr::Catalogue().Init();
    Gifts().Init();
    Gifts().GetCurrentStall();
    Manager::Instance().Init();
    Manager::Instance().RefreshData();
  }
  static Manager& M() { return Manager::Instance(); }
  static data::GiftCombination& Rec() { return data::DB::GiftCombination(); }
  // Sets the counts the draw compares. On a new day RefreshData overwrites them with the day's own
  // counts, so this has to come after it.
  static void Yesterday(int gold, int hint, int freeze) {
    Rec().SetLastDailyUseGoldCoinTimes(gold);
    Rec().SetLastDailyUsedHintPropTimes(hint);
    Rec().SetLastDailyUsedFreezePropTimes(freeze);
  }
  // Pops through the manager; the id of the gift whose dialog was asked for, 0 for none.
  int AutoPop() {
    int called = 0;
    M().TryAutoPopGift([&] { ++called; });
    EXPECT_EQ(called, 1) << "the chain goes on at once: the probe dialog cannot open";
    // The gift is drawn and its time started even though the probe dialog cannot open, so it can
    // be read back here. A gift whose time is already over gives 0.
    const auto shown = M().GetGiftsInMainScene();
    return shown ? shown->GiftRow().Id : 0;
  }
};

// The counts belong to types by number: gold to 0, hint to 10 and freeze to 11. The expected set
// holds the types that the draw may return over many seeds.
struct TypeCase {
  const char* name;
  std::vector<int> types;
  int gold, hint, freeze;
  std::set<int> expected;
};
struct ConditionType : Combination, testing::WithParamInterface<TypeCase> {};

TEST_P(ConditionType, TheMostSpentTypeWinsGoldCoinTakesATieAndOtherTiesAreDrawn) {
  const TypeCase& c = GetParam();
  LoadLists("", "", "", "");
  Yesterday(c.gold, c.hint, c.freeze);
  std::vector<Info> list;
  // The gift pointer stays null, because the choice of a type needs just the types and yesterday's
  // counts.
  for (const int type : c.types) list.push_back({static_cast<int>(list.size()), type, nullptr});
  std::set<int> seen;
  // Forty seeds give a tie room to show its possible results. The set must match exactly, so a
  // type that is never drawn fails the test just as a wrong one does.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    engine::Engine::Current().SharedRandom().Seed(seed);
    seen.insert(M().GetConditionType(M().GetConditions(list)));
  }
  EXPECT_EQ(seen, c.expected);
}

// In HintAndFreezeLead the counts 3, 5, 5 leave types 10 and 11 tied, and either may be drawn. In
// GoldTiesHint 5 meets 5 and type 0 wins without a draw. In UnknownCountsMinusOne type 7 has -1
// and loses to type 11 with 0. An empty list gives 1000.
INSTANTIATE_TEST_SUITE_P(
    Table, ConditionType,
    testing::Values(TypeCase{"FirstDayAllTie", {10, 0, 11}, 0, 0, 0, {0}},
                    TypeCase{"TieWithoutGold", {10, 11, 10}, 0, 0, 0, {10, 11}},
                    TypeCase{"HintAndFreezeLead", {0, 10, 11}, 3, 5, 5, {10, 11}},
                    TypeCase{"GoldTiesHint", {10, 0}, 5, 5, 0, {0}},
                    TypeCase{"HintLeads", {0, 10, 11}, 1, 5, 2, {10}},
                    TypeCase{"UnknownCountsMinusOne", {7, 11}, 0, 0, 0, {11}},
                    TypeCase{"OnlyOneType", {7, 7}, 0, 9, 9, {7}}, TypeCase{"NoCandidate", {}, 0, 0, 0, {1000}}),
    [](const testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.name); });

TEST_F(Combination, TheMaxIndicesAreEveryPositionOfTheLargest) {
  EXPECT_EQ(Manager::GetMaxIndices({3, 5, 5, 1}), (std::vector<int>{1, 2}));
  // Even the smallest int counts as a maximum when nothing is larger, so a search that starts from
  // INT_MIN must still accept values equal to it.
  EXPECT_EQ(Manager::GetMaxIndices({INT_MIN, INT_MIN}), (std::vector<int>{0, 1}));
  EXPECT_TRUE(Manager::GetMaxIndices({}).empty());
}

TEST_F(Combination, ANoviceCandidateComesFirstThenTheNormalList) {
  // Gift 1 may be bought once. It stands in the novice list under index 7, and the normal list
  // offers gift 2 for type 0 and gift 3 for type 10.
  LoadLists(Row(1, 4, "", 2, 1) + Row(2, 4) + Row(3, 4), "0:7:1", "0:1:2|10:2:3", "");
  Yesterday(0, 9, 0);
  EXPECT_EQ(AutoPop(), 1);
  EXPECT_EQ(Rec().IsCombinationNoviceGift(), 1);
  EXPECT_EQ(Rec().ShowCombinationGiftIndex(), 7);
  // The novice gift sold its one purchase: a new day draws from the normal list, by yesterday's hints.
  Gifts().AddBuyCount(*Gifts().GetGiftConfig(1));
  AdvanceHours(24);
  M().RefreshData();
  // Set after RefreshData, which has just moved the empty day's counts here. Nine hints make type
  // 10 lead, so the normal list gives index 2, gift 3.
  Yesterday(0, 9, 0);
  EXPECT_EQ(AutoPop(), 3);
  EXPECT_EQ(Rec().IsCombinationNoviceGift(), 0);
}

TEST_F(Combination, AnAssociatedGiftThatFailsOrIsMissingBlocksItsMainGift) {
  LoadLists(Row(1, 4, "2", 2) + Row(2, 4, "", 2, 0) + Row(3, 4, "9") + Row(4, 4), "", "0:1:1|0:2:3|0:3:4", "");
  EXPECT_FALSE(M().IsMeetConditions(*Gifts().GetGiftConfig(1))) << "gift 2 can be bought no more";
  EXPECT_FALSE(M().IsMeetConditions(*Gifts().GetGiftConfig(3))) << "gift 9 has no row";
  EXPECT_TRUE(M().IsMeetConditions(*Gifts().GetGiftConfig(4)));
  // The three entries share type 0, but gifts 1 and 3 are dropped for their associated gifts,
  // which leaves gift 4 without a draw.
  EXPECT_EQ(AutoPop(), 4);
}

TEST_F(Combination, TheDailyRefreshMovesTheCountsAndClearsTheDay) {
  LoadLists(Row(1, 4) + Row(2, 5) + Row(3, 5), "", "0:1:1", "10:1:2|10:2:3");
  Rec().SetDailyUseGoldCoinTimes(4);
  Rec().SetDailyUsedHintPropTimes(2);
  Rec().SetDailyUsedFreezePropTimes(1);
  Rec().SetShowCombinationGiftIndex(1);
  Rec().SetIsPurchasedCombinationGift(1);
  Rec().SetShowDailyCombinationLoopGiftIndex(2);
  Rec().SetCombinationGiftStartShowTime("20240305100000");
  M().RefreshData();
  EXPECT_EQ(Rec().ShowCombinationGiftIndex(), 1) << "the same day changes nothing";
  AdvanceHours(24);
  // The refresh copies the current stall into the record, as UseGiftStall shows below.
  Gifts().SetCurrentStall(1);
  M().RefreshData();
  EXPECT_EQ(Rec().LastDailyUseGoldCoinTimes(), 4);
  EXPECT_EQ(Rec().LastDailyUsedHintPropTimes(), 2);
  EXPECT_EQ(Rec().LastDailyUsedFreezePropTimes(), 1);
  EXPECT_EQ(Rec().DailyUseGoldCoinTimes(), 0);
  EXPECT_EQ(Rec().DailyUsedHintPropTimes(), 0);
  EXPECT_EQ(Rec().ShowCombinationGiftIndex(), -1);
  EXPECT_EQ(Rec().IsPurchasedCombinationGift(), 0);
  EXPECT_EQ(Rec().ShowDailyCombinationLoopGiftIndex(), -1);
  EXPECT_EQ(Rec().CombinationGiftStartShowTime(), "");
  EXPECT_EQ(Rec().UseGiftStall(), 1);
  // The new day already has its loop order, with the position at the start, while the loop gift
  // itself stays -1 until one is chosen.
  EXPECT_EQ(Rec().ShowDailyCombinationLoopGiftOrderIndex(), 0);
  EXPECT_EQ(Rec().DailyCombinationLoopGiftOrder().Count(), 2);
  // A clock set back a day draws nothing anew.
  AdvanceHours(-48);
  // Index 1 serves as a marker: a refresh that took the earlier date for a new day would set it
  // back to -1.
  Rec().SetShowCombinationGiftIndex(1);
  M().RefreshData();
  EXPECT_EQ(Rec().ShowCombinationGiftIndex(), 1);
}

TEST_F(Combination, TheLoopOrderPutsTheDrawnGiftFirstAndTheChoiceSkipsGiftsThatFail) {
  LoadLists(Row(1, 4, "", 0) + Row(2, 5) + Row(3, 5, "", 2, 0) + Row(4, 5) + Row(5, 5), "", "0:1:1",
            "11:20:2|10:30:3|10:40:4|0:50:5");
  std::set<int> firsts;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    engine::Engine::Current().SharedRandom().Seed(seed);
    // Type 10 leads with 3 against 1, so index 30 or 40 is drawn to the front. The others keep
    // their list order: a drawn 30 gives 30, 20, 40, 50. Gift 3 may be drawn although it can be
    // bought no more, as its limit is checked when the loop gift is chosen and not here.
    Yesterday(0, 3, 1);  // hints lead: gifts 3 and 4
    M().SetCombinationLoopGiftOrder();
    const std::vector<int> order = Rec().DailyCombinationLoopGiftOrder().Get();
    firsts.insert(order.front());
    std::vector<int> rest(order.begin() + 1, order.end());
    EXPECT_EQ(rest, order.front() == 30 ? (std::vector<int>{20, 40, 50}) : (std::vector<int>{20, 30, 50}));
  }
  EXPECT_EQ(firsts, (std::set<int>{30, 40}));
  // Gift 3 (index 30) can be bought no more: the choice moves on to index 40.
  Rec().DailyCombinationLoopGiftOrder().Set({30, 40, 20, 50});
  Rec().SetShowDailyCombinationLoopGiftOrderIndex(0);
  M().SetCombinationLoopGift();
  EXPECT_EQ(Rec().ShowDailyCombinationLoopGiftIndex(), 40);
  EXPECT_EQ(Rec().ShowDailyCombinationLoopGiftOrderIndex(), 1);
  // From the last position the search wraps round to the first.
  Rec().SetShowDailyCombinationLoopGiftIndex(-1);
  Rec().DailyCombinationLoopGiftOrder().Set({20, 30});
  // Position 1 holds index 30, whose gift 3 fails, so the search goes past the end and takes index
  // 20 at position 0.
  Rec().SetShowDailyCombinationLoopGiftOrderIndex(1);
  M().SetCombinationLoopGift();
  EXPECT_EQ(Rec().ShowDailyCombinationLoopGiftIndex(), 20);
  EXPECT_EQ(Rec().ShowDailyCombinationLoopGiftOrderIndex(), 0);
}

TEST_F(Combination, AGiftWithoutTimeHandsOverToTheLoopAfterItsFirstPop) {
  LoadLists(Row(1, 4, "", 0) + Row(2, 5, "", 1), "", "0:1:1", "0:5:2");
  int called = 0;
  // The first pop draws gift 1 and uses it up in the same step, so nothing is on the main scene
  // afterwards. The next pop finds its time over and moves on to the loop list.
  M().TryAutoPopGift([&] { ++called; });
  EXPECT_EQ(Rec().ShowCombinationGiftIndex(), 1);
  EXPECT_FALSE(M().GetGiftsInMainScene()) << "its time ended as it was drawn";
  EXPECT_EQ(AutoPop(), 2);
  EXPECT_EQ(Rec().ShowDailyCombinationLoopGiftIndex(), 5);
  // The second pop calls its own callback and not the first one again.
  EXPECT_EQ(called, 1);
}

TEST_F(Combination, EachPopRestartsTheGiftsTimeAndAnEndedOneGivesWayToTheLoop) {
  LoadLists(Row(1, 4, "", 2) + Row(2, 5, "", 1), "", "0:1:1", "0:5:2");
  EXPECT_EQ(AutoPop(), 1);
  const std::string first = Rec().CombinationGiftStartShowTime();
  EXPECT_EQ(first, "20240305153000");
  AdvanceHours(1.5);
  EXPECT_EQ(AutoPop(), 1);
  // The start moves from 15:30 to 17:00, so the gift now ends at 19:00 and not at 17:30.
  EXPECT_EQ(Rec().CombinationGiftStartShowTime(), "20240305170000");
  auto shown = M().GetGiftsInMainScene();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->StartShowTimeInMainScene + shown->ContinueTime - UtcNowSeconds(), 2 * 3600);
  // This lands exactly on 19:00 with no seconds left, which already counts as ended. The loop gift
  // starts there with its single hour and is over at 20:00 in the same way.
  AdvanceHours(2);
  EXPECT_EQ(AutoPop(), 2);
  EXPECT_EQ(Rec().DailyCombinationLoopGiftStartShowTime(), "20240305190000");
  AdvanceHours(1);
  EXPECT_FALSE(M().GetGiftsInMainScene()) << "the loop gift's hour is over";
  EXPECT_EQ(Rec().ShowDailyCombinationLoopGiftIndex(), -1);
}

TEST_F(Combination, RemoveGiftEndsTheBoughtCombinationOrLoopGiftOnly) {
  LoadLists(Row(1, 4, "2") + Row(2, 4) + Row(3, 5) + Row(4, 5) + Row(5, 4), "", "0:1:1", "0:1:3|0:2:4");
  EXPECT_EQ(AutoPop(), 1);
  M().RemoveGift(*Gifts().GetGiftConfig(5));
  EXPECT_EQ(Rec().IsPurchasedCombinationGift(), 0) << "another combination gift";
  M().RemoveGift(*Gifts().GetGiftConfig(2));
  EXPECT_EQ(Rec().IsPurchasedCombinationGift(), 1) << "an associated gift";
  const int loop = AutoPop();
  ASSERT_TRUE(loop == 3 || loop == 4);
  const int position = Rec().ShowDailyCombinationLoopGiftOrderIndex();
  // The loop gifts are 3 and 4, so 7 - loop names the one that was not drawn.
  M().RemoveGift(*Gifts().GetGiftConfig(7 - loop));
  EXPECT_NE(Rec().ShowDailyCombinationLoopGiftIndex(), -1) << "not the current loop gift";
  M().RemoveGift(*Gifts().GetGiftConfig(loop));
  EXPECT_EQ(Rec().ShowDailyCombinationLoopGiftIndex(), -1);
  EXPECT_EQ(Rec().ShowDailyCombinationLoopGiftOrderIndex(), position) << "the order does not move on a purchase";
  // The position did not move and this gift has no buy limit, so the next pop chooses the same
  // gift again.
  EXPECT_EQ(AutoPop(), loop) << "its own buy limit decides";
}

TEST_F(Combination, EachSpendingCountsOnceWhateverItsAmount) {
  LoadLists("", "", "", "");
  data::Bag& bag = data::DB::Bag();
  bag.SetProp("Money", 500);
  bag.SetProp("Hint", 5);
  // Two payments in gold count as 2 whatever their size, and the gain of 50 does not count.
  // Spending two hints at once is one use, and Magic adds to none of the three counts.
  bag.Modify(data::PropID::Money, -100, "Test", false, "");
  bag.Modify(data::PropID::Money, -1, "Test", false, "");
  bag.Modify(data::PropID::Money, 50, "Test", false, "");
  bag.Modify(data::PropID::Hint, -2, "Test", false, "");
  bag.Modify(data::PropID::Magic, -1, "Test", false, "");
  EXPECT_EQ(Rec().DailyUseGoldCoinTimes(), 2);
  EXPECT_EQ(Rec().DailyUsedHintPropTimes(), 1);
  EXPECT_EQ(Rec().DailyUsedFreezePropTimes(), 0);
  // A reload does not count twice.
  M().Init();
  // If Init had added a second subscription, this payment would count twice and give 4 instead of
  // 3.
  bag.Modify(data::PropID::Money, -10, "Test", false, "");
  EXPECT_EQ(Rec().DailyUseGoldCoinTimes(), 3);
}

TEST_F(Combination, ADialogThatCannotOpenRecordsNoPop) {
  LoadLists(Row(1, 4), "", "0:1:1", "");
  int events = 0;
  foundation::EventSubscriber subscriber;
  subscriber.Subscribe<Manager::GiftAutoPopEvent>([&](const Manager::GiftAutoPopEvent&) { ++events; });
  // The gift is still drawn and reported. Just the traces of a shown dialog are missing: the
  // event, the pop count and the time of the last pop.
  EXPECT_EQ(AutoPop(), 1);
  EXPECT_EQ(events, 0);
  EXPECT_FALSE(Record().GiftsAutoPopCount().contains(1));
  EXPECT_FALSE(Record().GiftsLastPopTime().contains(1));
}

TEST_F(Combination, BadListEntriesAreSkippedAndStoredIndexesOfNoEntryPopNothing) {
  LoadLists(Row(1, 4) + Row(2, 5), "", "0:1|x:2:1|0:3:1|0:4:9|0:5:1:7", "0:1:2");
  EXPECT_TRUE(log.Contains("GiftStalls 1.CombinationGiftIds: entry \"0:1\" is not three numbers"));
  EXPECT_TRUE(log.Contains("entry \"x:2:1\""));
  EXPECT_TRUE(log.Contains("entry \"0:5:1:7\""));
  // "0:4:9" has three numbers but names a gift without a row, so it is dropped as well, and
  // "0:3:1" alone remains.
  ASSERT_EQ(M().CombinationGifts().size(), 1u);
  EXPECT_EQ(M().CombinationGifts()[0].Index, 3);
  // A data update took index 8 away.
  Rec().SetShowCombinationGiftIndex(8);
  int called = 0;
  // The stored index matches no entry, so nothing is shown, yet the callback still runs and the
  // chain of pop-ups goes on.
  M().TryAutoPopGift([&] { ++called; });
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(M().GetGiftsInMainScene());
  // Marking the combination gift as bought turns the lookup to the loop gift, whose stored index 6
  // has no entry either.
  Rec().SetIsPurchasedCombinationGift(1);
  Rec().SetShowDailyCombinationLoopGiftIndex(6);
  EXPECT_FALSE(M().GetGiftsInMainScene());
}

TEST_F(Combination, OnlyCombinationAndLoopGiftsGiveDisplayData) {
  LoadLists(Row(1, 1) + Row(2, 4) + Row(6, 4), "", "", "");
  EXPECT_FALSE(M().GetGiftData(*Gifts().GetGiftConfig(1)));
  EXPECT_TRUE(log.Contains("gift combination gift type error. Type:1"));
  EXPECT_TRUE(M().GetGiftData(*Gifts().GetGiftConfig(2)));
  // The gift has a row of a valid type, but display data needs its store entry too, and the stores
  // end at 5.
  EXPECT_FALSE(M().GetGiftData(*Gifts().GetGiftConfig(6))) << "store 6 does not exist";
}

}  // namespace
}  // namespace store::gift_testing
