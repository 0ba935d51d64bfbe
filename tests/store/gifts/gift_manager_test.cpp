/*
 * Checks the rules by which GiftManager picks, limits, lists and sells offers, over small tables
 * written in each test. Load installs the tables and initialises the catalogue before the manager;
 * a test then sets the record, the bag or the clock and asks which gift would pop. The clock moves
 * just when a test moves it, so limits are checked to the second. Cool-downs, the home list, the
 * price tier and the daily counters live in the player's record, and a second Load in the same
 * test keeps them.
 */
#include <gtest/gtest.h>

#include <optional>

#include "data/records/bag.h"
#include "foundation/events/event_subscriber.h"
#include "store/gifts/gift_fixture.h"
#include "store/gifts/gift_time.h"
#include "support/time_zone.h"

namespace store::gift_testing {
namespace {

using foundation::DateTime;
using P = GiftTriggerPosition;

// --- The pop conditions.

constexpr const char* kFilters =
    "1,Passed,Pass_Level,Int32,Greater,5\n"
    "2,Rich,Money_Remaining_Count,Int32,Greater,99\n"
    "3,WrongCase,pass_level,Int32,Greater,0\n"
    "4,FloatOnInt,Pass_Level,Single,Greater,0\n"
    "5,Hints,Hint_Prop_Remaining_Count,Int32,Equal,0\n";
// A filter row is id, name, label, type, comparison, value; a group row is id, required filters,
// excluded filters, name. PassedButPoor therefore holds when Passed is true and Rich is false.
// Gifts refer to groups by name, and groups to filters by name.
constexpr const char* kGroups =
    "1,Passed,,PassedGroup\n"
    "2,Rich,,RichGroup\n"
    "3,Passed,Rich,PassedButPoor\n"
    "4,Missing,,UnknownRequired\n"
    "5,,Missing,UnknownExcluded\n"
    "6,WrongCase,,WrongCaseRequired\n"
    "7,,WrongCase,WrongCaseExcluded\n"
    "8,FloatOnInt,,FloatGroup\n";

struct ConditionCase {
  const char* name;
  const char* orConditions;
  const char* andConditions;
  bool holds;
};

// PassedGroup and RichGroup differ for the same player, which lets one pair of groups tell the
// or-list from the and-list.
class Conditions : public GiftTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(Conditions, HoldAsTheGroupsSay) {
  const ConditionCase& c = GetParam();
  Load({{.orConditions = c.orConditions, .andConditions = c.andConditions}}, "1,1,1,,,\n", kFilters, kGroups);
  // Level 10 is above 5, so Passed holds; 50 gold is not above 99, so Rich does not.
  SetPassed(10);
  Hold(data::PropID::Money, 50);
  EXPECT_EQ(Gifts().CheckMeetPopConditions(*Gifts().GetGiftConfig(1)), c.holds);
}

// Unknown group names are dropped, so a list made up of them counts as empty and holds, while
// RichGroup|Nope still rests on RichGroup and fails. An unknown filter is stricter and fails its
// group whether required or excluded. A filter on a label in the wrong case is just false: it
// blocks a group that requires it and satisfies one that excludes it. A Single filter on an
// integer label fails although 10 is above 0.
INSTANTIATE_TEST_SUITE_P(
    Gifts, Conditions,
    ::testing::Values(ConditionCase{"EmptyLists", "", "", true},
                      ConditionCase{"OrOfUnknownGroupsOnly", "Nope|Nada", "", true},
                      ConditionCase{"AndOfUnknownGroupsOnly", "", "Nope", true},
                      ConditionCase{"AndOfTwoGroupsJoinsTheirFilters", "", "PassedGroup|RichGroup", false},
                      ConditionCase{"AndWithExcludedFilter", "", "PassedButPoor", true},
                      ConditionCase{"OrWithOneMatch", "RichGroup|PassedGroup", "", true},
                      ConditionCase{"OrWithoutMatch", "RichGroup|Nope", "", false},
                      ConditionCase{"UnknownRequiredFilterFails", "", "UnknownRequired", false},
                      ConditionCase{"UnknownExcludedFilterFails", "", "UnknownExcluded", false},
                      ConditionCase{"WrongCaseLabelBlocksAsRequired", "", "WrongCaseRequired", false},
                      ConditionCase{"WrongCaseLabelNeverBlocksAsExcluded", "", "WrongCaseExcluded", true},
                      ConditionCase{"FloatFilterOnIntLabelFails", "", "FloatGroup", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GiftTest, AWrongCaseLabelIsLoggedAndKeepsNoValue) {
  Load({{.andConditions = "G"}}, "1,1,1,,,\n", "1,F,pass_level,Int32,Greater,0\n", "1,F,,G\n");
  EXPECT_FALSE(Gifts().CheckMeetPopConditions(*Gifts().GetGiftConfig(1)));
  EXPECT_TRUE(log.Contains("refresh prop condition labels error: no find method pass_level"));
  // No entry is kept for the bad name, so a later read cannot take a leftover value for a real
  // one.
  EXPECT_FALSE(Gifts().Labels().Labels().contains("pass_level"));
}

TEST_F(GiftTest, GiftsTestedOneAfterTheOtherSeeFreshLabels) {
  Load({{.id = 1, .andConditions = "G"}, {.id = 2, .storeId = 2, .andConditions = "G"}}, "1,1,1|2,,,\n",
       "1,F,Hint_Prop_Remaining_Count,Int32,Equal,0\n", "1,F,,G\n");
  Hold(data::PropID::Hint, 0);
  EXPECT_TRUE(Gifts().CheckMeetPopConditions(*Gifts().GetGiftConfig(1)));
  // Both gifts share one label. If the 0 read for gift 1 were kept, gift 2 would wrongly pass; its
  // own check has to read the 3.
  Hold(data::PropID::Hint, 3);
  EXPECT_FALSE(Gifts().CheckMeetPopConditions(*Gifts().GetGiftConfig(2)));
  EXPECT_EQ(std::get<int>(Gifts().Labels().GetLabel("Hint_Prop_Remaining_Count")), 3);
}

TEST_F(GiftTest, ABadFilterRowKeepsTheFiltersBeforeItAndDropsTheRest) {
  // The value x is no Int32, so adding stops at row 2. Third would hold for any passed level from
  // 0 up, so gift 2 can fail only because its filter was not added.
  Load({{.id = 1, .andConditions = "A"}, {.id = 2, .storeId = 2, .andConditions = "C"}}, "1,1,1|2,,,\n",
       "1,First,Pass_Level,Int32,Greater,-1\n2,Bad,Pass_Level,Int32,Greater,x\n3,Third,Pass_Level,Int32,Greater,-1\n",
       "1,First,,A\n2,Third,,C\n");
  EXPECT_TRUE(log.Contains("add prop condition filters error."));
  EXPECT_TRUE(Gifts().CheckMeetPopConditions(*Gifts().GetGiftConfig(1)));
  EXPECT_FALSE(Gifts().CheckMeetPopConditions(*Gifts().GetGiftConfig(2))) << "rows after the bad one are not added";
}

TEST_F(GiftTest, APopCdCellGivesItsCoolDownsAndSkipsPartsWithoutColon) {
  // A part is type:value. Type 0 counts minutes, 1 days and 2 levels; the lone 7 has no colon and
  // adds no entry.
  Load({{.popCd = "0:30|2:3|7"}});
  const Gift* const config = Gifts().GetGiftConfig(1);
  ASSERT_NE(config, nullptr);
  const Gift& gift = *config;
  ASSERT_EQ(gift.PopCd.size(), 2u);
  EXPECT_EQ(gift.PopCd.find(0)->second, 30);
  EXPECT_EQ(gift.PopCd.find(2)->second, 3);
}

// --- Choosing an offer.

TEST_F(GiftTest, TheFirstEligibleGiftOfTheTierRowAtThePositionPops) {
  // Trigger 2 stands for the position after using a prop, 3 for the return to the main scene and 4
  // for entering a level. Gifts 2 and 3 both answer to 2, and the tier row 3|2|1 puts gift 3
  // first.
  Load({{.id = 1, .storeId = 1, .triggers = "3"},
        {.id = 2, .storeId = 2, .triggers = "2|4"},
        {.id = 3, .storeId = 3, .triggers = "2"}},
       "1,1,3|2|1,,,\n");
  EXPECT_EQ(Pop(P::UsingPropAfterInGameScene), 3) << "the tier row's order, not the table's";
  EXPECT_EQ(Pop(P::ReturnMainScene), 1);
  EXPECT_EQ(Pop(P::JustEnteredLevel), 2);
  EXPECT_EQ(Pop(P::ReviveGoldCoinsNotEnough), 0);
  // Starts as true so that the callback's false can be seen. With no gift to pop the callback
  // still runs, before the call returns, so a caller waiting for an answer is not left hanging.
  bool told = true;
  EXPECT_FALSE(Gifts().TryAutoPopGift(P::CloseGetPropDialog, [&](bool bought) { told = bought; }));
  EXPECT_FALSE(told);
}

TEST_F(GiftTest, ACashOfferNeedsAStartedStoreAndEveryOfferACatalogueEntry) {
  // The stores table has no row 9, so gift 1 is logged and passed over, and the search goes on to
  // gift 2. Buy type 100 marks a gold offer, 0 a cash offer.
  Load({{.id = 1, .storeId = 9}, {.id = 2, .storeId = 1}, {.id = 3, .storeId = 2, .buyType = 100}}, "1,1,1|2|3,,,\n");
  EXPECT_EQ(Pop(), 2);
  EXPECT_TRUE(log.Contains("get store info error. no find store info or no find gift config StoreId：9"));
  // A new manager is not initialised, which rules out the cash gift 2 but not gift 3, whose price
  // is paid from the bag.
  IAPManager::Instance() = IAPManager();
  EXPECT_EQ(Pop(), 3) << "a gold offer pops before the store has started";
}

struct WeekCase {
  const char* showWeek;
  bool pops;
};
class ShowWeek : public GiftTest, public ::testing::WithParamInterface<WeekCase> {};
TEST_P(ShowWeek, AllowsItsDays) {
  Load({{.showWeek = GetParam().showWeek}});
  EXPECT_EQ(Pop() == 1, GetParam().pops);  // Tuesday 2024-03-05 in Kolkata
}
// The local day is what counts, and Tuesday is 2. An empty cell or a -1 anywhere in the list
// allows every day; otherwise the day must be in the list, in any order.
INSTANTIATE_TEST_SUITE_P(Gifts, ShowWeek,
                         ::testing::Values(WeekCase{"-1", true}, WeekCase{"", true}, WeekCase{"-1|3", true},
                                           WeekCase{"2", true}, WeekCase{"0|6", false}, WeekCase{"3|2", true}));

TEST_F(GiftTest, AShowPeriodIncludesItsStartAndExcludesItsEnd) {
  Load({{.showTime = "20240301-20240308"}});
  for (const auto& [day, pops] : std::vector<std::pair<int, bool>>{{1, true}, {7, true}, {8, false}}) {
    // Turns one minute past local midnight into UTC: 00:01 on 7 March in Kolkata is 18:31 on 6
    // March. Day 8 fails from its first minute, since the end date is outside the period.
    SetUtc(DateTime(2024, 3, day, 0, 0) - foundation::TimeSpan::FromHours(5.5) + foundation::TimeSpan::FromMinutes(1));
    EXPECT_EQ(Pop() == 1, pops) << "local day " << day;
  }
  // The UTC date is still in February, so a check on UTC days would refuse this pop.
  SetUtc({2024, 2, 29, 20});  // 1 March, 01:30 local
  EXPECT_EQ(Pop(), 1);
}

TEST_F(GiftTest, ABadShowPeriodDateIsLoggedAndABadStartBlocks) {
  // An unreadable start blocks gift 1, while gift 2 has a good start and pops in spite of its
  // unreadable end. The cell of gift 3 is no range at all and sets no limit.
  Load({{.id = 1, .showTime = "2024xx01-20240308"}, {.id = 2, .storeId = 2, .showTime = "20240301-bad"},
        {.id = 3, .storeId = 3, .showTime = "always"}},
       "1,1,1|2|3,,,\n");
  EXPECT_EQ(Pop(), 2);
  EXPECT_TRUE(log.Contains("check gift in valid time error. giftId：1"));
  EXPECT_TRUE(Gifts().CheckGiftInValidTime(*Gifts().GetGiftConfig(3)));
}

struct LimitCase {
  int limit;
  int allowed;  // pops before the gift stops; -1 unlimited
};
class Limits : public GiftTest, public ::testing::WithParamInterface<LimitCase> {};
// The same limit is given to buys and to automatic pops, and both counts grow together. With a
// limit of 2 the checks hold for i = 0 and 1 and fail for 2.
TEST_P(Limits, CountBuysAndAutomaticPops) {
  const int limit = GetParam().limit;
  Load({{.canBuy = limit, .canAutoPop = limit}});
  const Gift* const config = Gifts().GetGiftConfig(1);
  ASSERT_NE(config, nullptr);
  const Gift& gift = *config;
  for (int i = 0; i < 3; ++i) {
    const bool expected = GetParam().allowed < 0 || i < GetParam().allowed;
    EXPECT_EQ(Gifts().CheckHasRemainingAutoPopCount(gift), expected) << i;
    EXPECT_EQ(Gifts().CheckHasRemainingBuyCount(gift), expected) << i;
    // Adding does not ask whether any count remains, so the caller has to check first. This is
    // also why a limit of 0 ends with a recorded count.
    Gifts().AddAutoPopCount(gift);
    Gifts().AddBuyCount(gift);
  }
  EXPECT_EQ(Record().GiftsAutoPopCount().contains(1), limit >= 0) << "an unlimited gift records nothing";
}
// A limit of 0 allows nothing: a gift without a recorded count reads 0.
INSTANTIATE_TEST_SUITE_P(Gifts, Limits,
                         ::testing::Values(LimitCase{0, 0}, LimitCase{1, 1}, LimitCase{2, 2}, LimitCase{-1, -1}));

TEST_F(GiftTest, ALevelCoolDownHoldsThroughItsLevels) {
  Load({{.popCd = "2:2"}});
  // The pop is recorded at the level being played, one above the passed level: 9 + 1 = 10. A
  // cool-down of 2 then covers levels 11 and 12, and level 13 is free again.
  SetPassed(9);
  Popped(1);  // at current level 10
  for (const auto& [passed, pops] : std::vector<std::pair<int, bool>>{{10, false}, {11, false}, {12, true}}) {
    SetPassed(passed);
    EXPECT_EQ(Pop() == 1, pops) << "current level " << passed + 1;
  }
}

TEST_F(GiftTest, AMinuteCoolDownEndsOnItsSecond) {
  Load({{.popCd = "0:30|1:0|2:-1"}});
  Popped(1);
  // The clock moves in milliseconds, so this stops one second short of 30 minutes. The cool-down
  // is over at exactly 30 minutes, not after them.
  clock->Advance(30 * 60 * 1000 - 1000);
  EXPECT_EQ(Pop(), 0);
  clock->Advance(1000);
  EXPECT_EQ(Pop(), 1) << "values below 1 impose nothing";
}

TEST_F(GiftTest, ADayCoolDownEndsAtLocalMidnight) {
  Load({{.popCd = "1:1"}});
  // A day cool-down counts local dates, not 24 hours, so a pop at 23:30 is free again after half
  // an hour.
  SetUtc({2024, 3, 5, 18, 0});  // 23:30 in Kolkata
  Popped(1);
  clock->Advance(29 * 60 * 1000);
  EXPECT_EQ(Pop(), 0);
  clock->Advance(60 * 1000);  // 00:00 of the next local day, 18:30 UTC
  EXPECT_EQ(Pop(), 1);
}

// Durations are elapsed time: the night the clocks go back lengthens none of them.
TEST_F(GiftTest, CoolDownsAndListingsLastTheirTimeOverTheNightTheClocksGoBack) {
  testing_support::ScopedTimeZone berlin("Europe/Berlin");
  // Each gift tests one duration: gift 1 has just the cool-down and no countdown, so it is not
  // listed, and gift 2 answers to another position, so Pop does not touch it.
  Load({{.id = 1, .popCd = "0:30"}, {.id = 2, .storeId = 2, .triggers = "4", .continueTime = 24}});
  SetUtc({2024, 10, 27, 0, 50});  // 02:50 summer time; at 03:00 the clocks go back to 02:00
  Popped(1);
  ASSERT_TRUE(Gifts().AddGiftToMainScene(*Gifts().GetGiftConfig(2)));
  // The wall clock now shows 02:10, earlier than the 02:50 of the pop. A difference of local times
  // would be minus 40 minutes, and the cool-down would last an hour too long.
  clock->Advance(20 * 60 * 1000);
  ASSERT_EQ(Gifts().GetGiftsInMainScene().size(), 1u);
  const GiftData listed = Gifts().GetGiftsInMainScene()[0];
  // 86400 seconds less the 1200 that have passed leaves 85200, whatever the local clock shows.
  EXPECT_EQ(listed.StartShowTimeInMainScene + listed.ContinueTime - UtcNowSeconds(), 24 * 3600 - 20 * 60);
  clock->Advance(10 * 60 * 1000 - 1000);
  EXPECT_EQ(Pop(), 0);
  clock->Advance(1000);
  EXPECT_EQ(Pop(), 1) << "thirty minutes after it popped, not ninety";
  // Half an hour is already used, so this stops one second before the full 24 hours.
  clock->Advance((24 * 3600 - 30 * 60 - 1) * 1000);
  EXPECT_EQ(Gifts().GetGiftsInMainScene().size(), 1u);
  clock->Advance(1000);
  EXPECT_TRUE(Gifts().GetGiftsInMainScene().empty()) << "24 hours after it was listed";
}

TEST_F(GiftTest, AHugeMinuteCoolDownDoesNotOverflow) {
  // In seconds this is 120,000,000,000, far above what 32 bits hold. A wrapped value could be
  // small or negative and end the cool-down early, while the year that passes here is just 525,600
  // minutes.
  Load({{.popCd = "0:2000000000"}});
  Popped(1);
  AdvanceHours(24 * 365);
  EXPECT_EQ(Pop(), 0);
}

TEST_F(GiftTest, AnUnknownCoolDownTypeIsLoggedAndSkipped) {
  // An unknown type must not block the offer: it is logged and imposes no wait, so the gift pops
  // right after its last pop.
  Load({{.popCd = "7:5"}});
  Popped(1);
  EXPECT_EQ(Pop(), 1);
  EXPECT_TRUE(log.Contains("check gift in cooling error. invalid GiftPopCdType:7"));
}

TEST_F(GiftTest, AnOfferWhoseDialogCannotOpenRecordsNothingAndAnswersFalseAtOnce) {
  // The finite pop limit and the countdown matter here: with them a successful pop would leave a
  // count and a listing, so empty records prove that nothing was written. Otherwise the player
  // would wait out a cool-down for an offer that was not seen.
  Load({{.popTemplate = "Missing", .canAutoPop = 3, .continueTime = 24}});
  int popEvents = 0;
  foundation::EventSubscriber subscriber;
  subscriber.Subscribe<GiftManager::GiftAutoPopEvent>([&](const auto&) { ++popEvents; });
  std::optional<bool> answer;
  EXPECT_FALSE(Gifts().TryAutoPopGift(P::UsingPropAfterInGameScene, [&](bool bought) { answer = bought; }));
  EXPECT_EQ(answer, false);
  EXPECT_EQ(popEvents, 0);
  EXPECT_TRUE(Record().GiftsLastPopTime().empty());
  EXPECT_TRUE(Record().GiftsAutoPopCount().empty());
  EXPECT_TRUE(Record().GiftsShowInMainScene().empty()) << "not listed on the home screen";
  EXPECT_TRUE(log.Contains("Prefabs/UI/Gift/Missing"));
}

TEST_F(GiftTest, AClearedConfigurationOffersNothingUntilTheNextInit) {
  Load({{.continueTime = 24}});
  Gifts().AddGiftToMainScene(*Gifts().GetGiftConfig(1));
  // Clear drops the loaded configuration but not the player's record, so the listing made above
  // comes back with the next Init.
  Gifts().Clear();
  EXPECT_EQ(Pop(), 0);
  EXPECT_TRUE(Gifts().GetGiftsInMainScene().empty());
  EXPECT_EQ(Gifts().GetGiftConfig(1), nullptr);
  Gifts().Init();
  EXPECT_EQ(Pop(), 1);
  EXPECT_EQ(Gifts().GetGiftsInMainScene().size(), 1u) << "the listing outlives a reload";
}

TEST_F(GiftTest, AGiftOfAdRemovalAloneIsCompleteWithNothingToShow) {
  // Buy type -1 is a free offer and item 20 is the removal of ads. There is nothing to show in a
  // rewards dialog, yet the purchase must still count, raise its event once and return true.
  Load({{.canBuy = 1, .buyType = -1, .items = "20:1"}});
  int delivered = 0;
  foundation::EventSubscriber subscriber;
  subscriber.Subscribe<GiftManager::GiftPurchaseSuccessEvent>([&](const auto& evt) {
    EXPECT_EQ(evt.Config().Id(), 1);
    ++delivered;
  });
  EXPECT_TRUE(Gifts().FreePurchaseSuccess(*Gifts().GetGiftDataById(1)));
  EXPECT_EQ(delivered, 1);
  EXPECT_TRUE(data::DB::User().AdFree());
  EXPECT_EQ(Record().GiftsBoughtCount().at(1), 1);
  EXPECT_FALSE(Gifts().GoldCoinPurchaseSuccess(*Gifts().GetGiftDataById(1))) << "not a gold offer";
}

// --- The price tier.

TEST_F(GiftTest, TheTierStepsDownAfterItsIdleHoursOnceARefresh) {
  Load({});
  // With down times 24|48 tier 2 waits 24 hours and tier 3 waits 48. So 47.9 hours change nothing
  // and 48.1 give tier 2. The step restarts the wait: 23.9 hours later tier 2 still stands, and at
  // 24.1 it falls to 1.
  Gifts().SetCurrentStall(3);
  AdvanceHours(47.9);
  Gifts().RefreshData();
  EXPECT_EQ(Gifts().GetCurrentStall(), 3);
  AdvanceHours(0.2);
  Gifts().RefreshData();
  EXPECT_EQ(Gifts().GetCurrentStall(), 2) << "the last entry applies two tiers above the minimum";
  AdvanceHours(23.9);
  Gifts().RefreshData();
  EXPECT_EQ(Gifts().GetCurrentStall(), 2);
  AdvanceHours(0.2);
  Gifts().RefreshData();
  EXPECT_EQ(Gifts().GetCurrentStall(), 1);
  // Far beyond both waits, so only the minimum can hold the tier where it is.
  AdvanceHours(1000);
  Gifts().RefreshData();
  EXPECT_EQ(Gifts().GetCurrentStall(), 1) << "the lowest tier never steps down";
}

TEST_F(GiftTest, UserPurchasesMoveTheTierUpAndRestartItsTimer) {
  Load({});
  int changes = 0;
  foundation::EventSubscriber subscriber;
  subscriber.Subscribe<GiftManager::GiftStallChangeEvent>([&](const auto&) { ++changes; });
  // A plain pack, as no gifts are loaded: purchases by the user move the tier even when they are
  // not gifts.
  const StoreInfo& pack = *StoresMgr::Catalogue()[5];
  EXPECT_EQ(Gifts().GetCurrentStall(), 1);
  // The up conditions 1|2 ask for one purchase at tier 1 and two at tier 2. This one is enough,
  // and the count starts again from 0 at the new tier.
  Gifts().OnPurchaseSuccess(pack, true, "o1");
  EXPECT_EQ(Gifts().GetCurrentStall(), 2);
  EXPECT_EQ(Record().CurrentStallBoughtCount(), 0);
  AdvanceHours(20);
  Gifts().OnPurchaseSuccess(pack, true, "o2");
  EXPECT_EQ(Gifts().GetCurrentStall(), 2);
  // 40 hours after the step but 20 after the second purchase; counted from the step, the 24 hours
  // would be over and the tier would fall.
  AdvanceHours(20);
  Gifts().RefreshData();
  EXPECT_EQ(Gifts().GetCurrentStall(), 2) << "the purchase restarted the 24 hours";
  Gifts().OnPurchaseSuccess(pack, true, "o3");
  EXPECT_EQ(Gifts().GetCurrentStall(), 3);
  // With no tier above 3 the count is not reset, so it grows to 3, and the total becomes 3 + 3 =
  // 6.
  for (int i = 0; i < 3; ++i) Gifts().OnPurchaseSuccess(pack, true, "o");
  EXPECT_EQ(Gifts().GetCurrentStall(), 3) << "at the top only the count moves";
  EXPECT_EQ(Record().CurrentStallBoughtCount(), 3);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(Record().InternalPurchaseTotalCount(), 6);
}

TEST_F(GiftTest, AReappliedOrderMovesNothing) {
  Load({});
  SetPassed(7);
  // The false says that the user did not just make this purchase. Level 7 is set beforehand so
  // that a wrongly recorded level would differ from the untouched -1.
  Gifts().OnPurchaseSuccess(*StoresMgr::Catalogue()[5], false, "old");
  EXPECT_EQ(Gifts().GetCurrentStall(), 1);
  EXPECT_EQ(Record().InternalPurchaseTotalCount(), 0);
  EXPECT_EQ(Record().LastBoughtLevel(), -1);
  EXPECT_TRUE(Record().LastBoughtTime().empty());
}

TEST_F(GiftTest, TierBoundsOutOfRangeAreReadSafelyAndLogged) {
  Load({}, "1,1,1,,,\n", "", "",
       "GiftStallsDefault,0,\nGiftStallsMin,0,\nGiftStallsMax,2,\nGiftStallsUpCondition,1,\nGiftStallsDownTime,1,\n");
  EXPECT_TRUE(log.Contains("GiftStallsMin:0 is below 1; read as 1"));
  EXPECT_EQ(Gifts().GetCurrentStall(), 1);
  // The up conditions are a list counted from tier 1, so tier -4 would point before its start.
  // UpStall leaves such a record as it is.
  Record().SetCurrentStall(-4);  // a corrupted record
  Gifts().UpStall(1);
  EXPECT_EQ(Record().CurrentStall(), -4) << "no tier below 1 reads the up conditions";
}

TEST_F(GiftTest, AMinimumAboveTheMaximumIsReadAsTheMaximum) {
  // The maximum wins over the minimum, so tier 3 is both the lowest and the highest. The default
  // of 1 is raised to 3, and the 5 idle hours, past the down time of 1, find no tier below.
  Load({}, "1,1,1,,,\n", "", "", "GiftStallsDefault,1,\nGiftStallsMin,4,\nGiftStallsMax,3,\nGiftStallsDownTime,1,\n");
  EXPECT_TRUE(log.Contains("GiftStallsMin:4 is above GiftStallsMax:3; read as 3"));
  EXPECT_EQ(Gifts().GetCurrentStall(), 3);
  AdvanceHours(5);
  Gifts().RefreshData();
  EXPECT_EQ(Gifts().GetCurrentStall(), 3);
}

// --- The home list.

TEST_F(GiftTest, AtMostTwoCashOffersWithCountdownsAreListed) {
  Load({{.id = 1, .continueTime = 24},
        {.id = 2, .storeId = 2, .continueTime = 24},
        {.id = 3, .storeId = 3, .continueTime = 24},
        {.id = 4, .storeId = 4, .continueTime = 0},
        {.id = 5, .storeId = 5, .continueTime = 24, .buyType = -1}});
  for (int id = 1; id <= 5; ++id) {
    const auto data = Gifts().GetGiftDataById(id);
    // Assertions come before the use of the value: reading an empty optional is undefined
    // behaviour.
    ASSERT_TRUE(data);
    EXPECT_EQ(Gifts().AddGiftToMainScene(data->GiftRow()), id <= 2) << id;
  }
  ASSERT_EQ(Gifts().GetGiftsInMainScene().size(), 2u);
  EXPECT_TRUE(Gifts().GetGiftsInMainScene()[0].IsShowContinueTime);
  // The table gives hours and the gift data carries seconds: 24 becomes 86400.
  EXPECT_EQ(Gifts().GetGiftsInMainScene()[0].ContinueTime, 24 * 3600);
}

TEST_F(GiftTest, AListedOfferLeavesOnPurchaseExpiryOrWhenItsRowIsGone) {
  Load({{.id = 1, .continueTime = 24}, {.id = 2, .storeId = 2, .continueTime = 48}});
  Gifts().AddGiftToMainScene(*Gifts().GetGiftConfig(1));
  Gifts().AddGiftToMainScene(*Gifts().GetGiftConfig(2));
  // Exactly 24 hours ends the first countdown, so a listing is gone at its last second and not
  // after it; gift 2 has 24 hours left.
  AdvanceHours(24);
  ASSERT_EQ(Gifts().GetGiftsInMainScene().size(), 1u);
  EXPECT_EQ(Gifts().GetGiftsInMainScene()[0].GiftRow().Id, 2);
  Gifts().RemoveGiftFromMainScene(*Gifts().GetGiftConfig(2));
  EXPECT_TRUE(Gifts().GetGiftsInMainScene().empty());
  // Listed again so that the next Load finds it in the record without a table row. The entry is
  // then removed from the record too, and no longer takes up one of the two places.
  Gifts().AddGiftToMainScene(*Gifts().GetGiftConfig(2));
  Load({{.id = 1, .continueTime = 24}});
  EXPECT_TRUE(Gifts().GetGiftsInMainScene().empty());
  EXPECT_TRUE(Record().GiftsShowInMainScene().empty());
}

TEST_F(GiftTest, APoppedOfferCarriesItsListing) {
  Load({{.id = 1, .continueTime = 24}, {.id = 2, .storeId = 2, .triggers = "3", .continueTime = 24},
        {.id = 3, .storeId = 3, .triggers = "4", .continueTime = 24}});
  const auto first = Gifts().GetPopGift(P::UsingPropAfterInGameScene);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->IsShowContinueTime);
  // The second pop finds the gift still listed and keeps the first start time. A new start would
  // let the countdown begin again with each pop.
  AdvanceHours(1);
  const auto again = Gifts().GetPopGift(P::UsingPropAfterInGameScene);
  EXPECT_EQ(again->StartShowTimeInMainScene, first->StartShowTimeInMainScene);
  // Called for its side effect: choosing gift 2 lists it and fills the second place. The third
  // offer can still pop but has no countdown to show.
  Gifts().GetPopGift(P::ReturnMainScene);
  const auto third = Gifts().GetPopGift(P::JustEnteredLevel);
  ASSERT_TRUE(third) << "a third offer still opens";
  EXPECT_FALSE(third->IsShowContinueTime);
}

// --- Daily counters.

TEST_F(GiftTest, DailyCountersResetAtLocalMidnightAndTotalsStay) {
  Load({});
  SetUtc({2024, 3, 5, 18, 0});  // 23:30 in Kolkata
  Gifts().RefreshData();
  Gifts().AddPassLevel(2);
  // One revive by gold adds to the overall count, the gold count and their daily versions; the
  // daily ones go back to 0 at midnight.
  Gifts().AddReviveCount(ReviveWay::GoldCoin, 1);
  Gifts().AddInterstitialPlayCount(1);
  // Setting a count does not register as use, but a negative Modify does, so the daily figure is
  // 3.
  Hold(data::PropID::Hint, 5);
  data::DB::Bag().Modify(data::PropID::Hint, -3, "Test");
  EXPECT_EQ(Record().DailyUsedHintPropCount(), 3);
  // 23:59 on the same local day, so a refresh here must keep the counters. The next minute crosses
  // midnight.
  clock->Advance(29 * 60 * 1000);
  Gifts().RefreshData();
  EXPECT_EQ(Record().DailyPassLevel(), 2);
  clock->Advance(60 * 1000);
  Gifts().RefreshData();
  EXPECT_EQ(Record().DailyPassLevel(), 0);
  EXPECT_EQ(Record().DailyGoldCoinReviveCount(), 0);
  EXPECT_EQ(Record().DailyInterstitialPlayCount(), 0);
  EXPECT_EQ(Record().DailyUsedHintPropCount(), 0);
  EXPECT_EQ(Record().GoldCoinReviveCount(), 1);
  EXPECT_EQ(Record().InterstitialPlayCount(), 1);
  EXPECT_EQ(Record().ReviveCount(), 1);
}

TEST_F(GiftTest, DailyCountersResetOnceAcrossADaylightSavingChange) {
  testing_support::ScopedTimeZone berlin("Europe/Berlin");
  Load({});
  SetUtc({2024, 3, 30, 22, 30});  // 23:30 on 30 March, winter time
  Gifts().RefreshData();
  Gifts().AddPassLevel(1);
  // One hour after the first refresh, but on a new local date, so the counters reset.
  SetUtc({2024, 3, 30, 23, 30});  // 01:30 on 31 March
  Gifts().RefreshData();
  EXPECT_EQ(Record().DailyPassLevel(), 0);
  Gifts().AddPassLevel(1);
  // 22 hours after the last refresh and still the same date, because this day has just 23 hours.
  // The date decides and not the hours passed, so the pass stays counted.
  SetUtc({2024, 3, 31, 21, 30});  // 23:30 summer time, the same local day
  Gifts().RefreshData();
  EXPECT_EQ(Record().DailyPassLevel(), 1);
}

TEST_F(GiftTest, AStoredTimeThatDoesNotParseIsLoggedAndReadAsNow) {
  Load({});
  // Read as now, the bad text falls on today, so the refresh sees no new day and the counter keeps
  // its 1.
  Record().SetLastRefreshPopConditionDataTime("garbage");
  Gifts().AddPassLevel(1);
  Gifts().RefreshData();
  EXPECT_TRUE(log.Contains("lastRefreshPopConditionDataTime"));
  EXPECT_EQ(Record().DailyPassLevel(), 1);
}

// --- The labels.

TEST(GiftLabels, ThirtyEightGettersInDeclarationOrderFoundByExactName) {
  const auto& getters = GiftPopConditionLabelGetters::GetMethodInfos();
  ASSERT_EQ(getters.size(), 38u);
  EXPECT_EQ(getters.front().Name, "GetPassLevel");
  EXPECT_EQ(getters.back().Name, "GetDailyInterstitialPlayCount");
  for (const GiftLabelGetter& getter : getters) {
    ASSERT_TRUE(getter.Attribute);
    // Rebuilds the getter's name from its label: Pass_Level becomes GetPass_Level and, without the
    // underscores, GetPassLevel. A label attached to the wrong getter fails here.
    std::string name = "Get" + getter.Attribute->Field;
    std::erase(name, '_');
    EXPECT_EQ(name, getter.Name) << "the label names its getter";
    EXPECT_FALSE(getter.Attribute->IsNeedGiftId);
  }
  EXPECT_NE(GiftPopConditionLabelGetters::GetMethodInfo("GetPassLevel"), nullptr);
  // The lookup is case sensitive, which is why a filter on pass_level finds no getter.
  EXPECT_EQ(GiftPopConditionLabelGetters::GetMethodInfo("getpasslevel"), nullptr);
}

TEST_F(GiftTest, LabelsReadTheirRecords) {
  Load({{}});  // gift 1, whose labels are read
  data::GiftStalls& r = Record();
  SetPassed(12);
  data::Bag& bag = data::DB::Bag();
  Hold(data::PropID::Hint, 6);
  Hold(data::PropID::Freeze, 4);
  Hold(data::PropID::Money, 500);
  Hold(data::PropID::Energy, 3);
  // Spending leaves 6 - 3 = 3 hints, 4 - 1 = 3 freezes and 500 - 100 = 400 gold. A single Modify
  // counts as one use in the overall hint figure but as 3 in the daily one.
  bag.Modify(data::PropID::Hint, -3, "Test");
  bag.Modify(data::PropID::Freeze, -1, "Test");
  bag.Modify(data::PropID::Money, -100, "Test");
  // The counters from here down to the interstitial ones take the values 2 to 27 without a repeat,
  // so a getter that reads a neighbouring field gives a wrong number.
  r.SetDailyPassLevel(2);
  r.SetInternalPurchaseTotalCount(3);
  r.SetUseGoldCoinBuyHintPropCount(4);
  r.SetAdBuyHintPropCount(5);
  r.SetBuyHintPropDirectPurchaseCount(6);
  r.SetDailyUseGoldCoinBuyHintPropCount(7);
  r.SetDailyAdBuyHintPropCount(8);
  r.SetBuyFreezePropDirectPurchaseCount(9);
  r.SetUseGoldCoinBuyFreezePropCount(10);
  r.SetAdBuyFreezePropCount(11);
  r.SetDailyUseGoldCoinBuyFreezePropCount(12);
  r.SetDailyAdBuyFreezePropCount(13);
  r.SetReviveCount(14);
  r.SetAdReviveCount(15);
  r.SetGoldCoinReviveCount(16);
  r.SetDailyReviveCount(17);
  r.SetDailyGoldCoinReviveCount(18);
  r.SetDailyAdReviveCount(19);
  r.SetDailyConsumeEnergy(20);
  r.SetUseGoldCoinBuyEnergyCount(21);
  r.SetAdBuyEnergyCount(22);
  r.SetDailyUseGoldCoinBuyEnergyCount(23);
  r.SetDailyAdBuyEnergyCount(24);
  r.SetInternalPurchaseGoldCoinBuyCount(25);
  r.SetInterstitialPlayCount(26);
  r.SetDailyInterstitialPlayCount(27);
  // The two labels on the last purchase are differences: level 12 - 9 = 3, and from 2 March to the
  // clock's 5 March is 3 days.
  r.SetLastBoughtLevel(9);
  r.SetLastBoughtTime("20240302120000");
  const std::vector<std::pair<std::string, int>> expected{
      {"Pass_Level", 12}, {"Daily_Pass_Level", 2}, {"Levels_Since_Last_Buy", 3}, {"Internal_Purchase_Count", 3},
      {"Days_Since_Last_Buy", 3}, {"Used_Hint_Prop_Count", 1}, {"Use_Gold_Coin_Buy_Hint_Prop_Count", 4},
      {"Ad_Buy_Hint_Prop_Count", 5}, {"Buy_Hint_Prop_Direct_Purchase_Count", 6}, {"Daily_Used_Hint_Prop_Count", 3},
      {"Daily_Use_Gold_Coin_Buy_Hint_Prop_Count", 7}, {"Daily_Ad_Buy_Hint_Prop_Count", 8},
      {"Hint_Prop_Remaining_Count", 3}, {"Used_Freeze_Prop_Count", 1}, {"Freeze_Prop_Remaining_Count", 3},
      {"Buy_Freeze_Prop_Direct_Purchase_Count", 9}, {"Use_Gold_Coin_Buy_Freeze_Prop_Count", 10},
      {"Ad_Buy_Freeze_Prop_Count", 11}, {"Daily_Used_Freeze_Prop_Count", 1},
      {"Daily_Use_Gold_Coin_Buy_Freeze_Prop_Count", 12}, {"Daily_Ad_Buy_Freeze_Prop_Count", 13}, {"Revive_Count", 14},
      {"Ad_Revive_Count", 15}, {"Gold_Coin_Revive_Count", 16}, {"Daily_Revive_Count", 17},
      {"Daily_Gold_Coin_Revive_Count", 18}, {"Daily_Ad_Revive_Count", 19}, {"Energy_Remaining_Count", 3},
      {"Daily_Consume_Energy", 20}, {"Use_Gold_Coin_Buy_Energy_Count", 21}, {"Ad_Buy_Energy_Count", 22},
      {"Daily_Use_Gold_Coin_Buy_Energy_Count", 23}, {"Daily_Ad_Buy_Energy_Count", 24}, {"Daily_Consume_Money", 100},
      {"Money_Remaining_Count", 400}, {"Internal_Purchase_Gold_Coin_Buy_Count", 25}, {"Interstitial_Play_Count", 26},
      {"Daily_Interstitial_Play_Count", 27}};
  // Ties the list to the 38 getters, so that a label left out of it is noticed.
  ASSERT_EQ(expected.size(), 38u);
  const Gift* const config = Gifts().GetGiftConfig(1);
  ASSERT_NE(config, nullptr);
  const Gift& gift = *config;
  for (const auto& [label, value] : expected) {
    // A label has to be refreshed before it is read; GetLabel gives back what the refresh stored.
    Gifts().RefreshPropConditionLabels(gift, label);
    const data::LabelValue got = Gifts().Labels().GetLabel(label);
    // std::get throws when the variant holds another type, so the type is asserted first.
    ASSERT_TRUE(std::holds_alternative<int>(got)) << label;
    EXPECT_EQ(std::get<int>(got), value) << label;
  }
}

TEST_F(GiftTest, BeforeAnyPurchaseTheSinceLastBuyLabelsAreZero) {
  Load({{}});  // gift 1, whose labels are read
  // With no purchase the stored level is -1, and a plain difference would give 30 + 1 = 31. Zero
  // is the agreed answer, and filters on these labels have to allow for it.
  SetPassed(30);
  const Gift* const config = Gifts().GetGiftConfig(1);
  ASSERT_NE(config, nullptr);
  const Gift& gift = *config;
  for (const char* label : {"Levels_Since_Last_Buy", "Days_Since_Last_Buy"}) {
    Gifts().RefreshPropConditionLabels(gift, label);
    EXPECT_EQ(std::get<int>(Gifts().Labels().GetLabel(label)), 0) << label;
  }
}

// --- The crossed-out price.

struct PriceCase {
  const char* text;
  float sale;
  const char* result;
};
class PriceTexts : public ::testing::TestWithParam<PriceCase> {};
// MoneyStrSale is static and takes all it needs from the text, so no gift tables are loaded.
TEST_P(PriceTexts, AreMultipliedWithTheirOwnSignGroupingAndDecimals) {
  testing_support::HeadlessEngine engine;
  EXPECT_EQ(GiftManager::MoneyStrSale(GetParam().text, GetParam().sale), GetParam().result) << GetParam().text;
}
// The text itself tells which sign is the decimal one: in 1.234,50 it is the comma, so 1234.50 x 2
// gives 2.469,00, while the comma in ￥1,200 has three digits after it and groups. Grouping is
// added when the result grows to four digits, as in 800 x 2 = 1,600, and uses the dot beside a
// decimal comma. A price written without grouping, like 1234.50, stays without. Text with no
// digits gives 0, empty text stays empty, and outer spaces go.
INSTANTIATE_TEST_SUITE_P(Gifts, PriceTexts,
                         ::testing::Values(PriceCase{"$1.99", 2, "$3.98"}, PriceCase{"1.99 US$", 2, "3.98 US$"},
                                           PriceCase{"1,99 €", 2, "3,98 €"}, PriceCase{"$1,299.99", 2, "$2,599.98"},
                                           PriceCase{"￥1,200", 2, "￥2,400"}, PriceCase{"¥1,600", 2, "¥3,200"},
                                           PriceCase{"¥800", 2, "¥1,600"}, PriceCase{"499,99 €", 3, "1.499,97 €"},
                                           PriceCase{"1.234,50 €", 2, "2.469,00 €"},
                                           PriceCase{"CHF 1'234.50", 2, "CHF 2'469.00"},
                                           PriceCase{"1234.50 zł", 2, "2469.00 zł"}, PriceCase{"US$", 2, "0"},
                                           PriceCase{"", 2, ""}, PriceCase{"  $4.99 ", 3, "$14.97"}));

}  // namespace
}  // namespace store::gift_testing
