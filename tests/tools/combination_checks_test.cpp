/*
 * Feeds hand-written Gift and GiftStalls rows to CheckCombinationGifts and compares the faults it
 * returns with the full expected list, so a missing fault fails a test just as an extra one does.
 * Row builds the gift lines, leaving out what these tests do not vary. One test plants a fault of
 * each kind, another walks through the limits on automatic pops, and the first expects no fault in
 * the shipped lists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levelbot/model_session.h"
#include "validatedata/combination_checks.h"

namespace validatedata {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Leaves the trigger positions empty, so a gift made here can pop by itself only through a
// GiftStalls list. The store, name and items are the same in each row because these checks do not
// look at them.
std::string Row(int id, const std::string& associated, int type, const std::string& popTemplate, int hours,
                int autoPops, const std::string& popCd) {
  return std::to_string(id) + "," + associated + ",1," + std::to_string(type) + "," + popTemplate + ",,-1,,,,-1," +
         std::to_string(autoPops) + "," + std::to_string(hours) + ",0," + popCd + ",G,0:1,0,\n";
}

TEST(CombinationChecks, TheShippedListsAreSound) {
  const levelbot::ModelSession session;
  EXPECT_THAT(CheckShippedCombinationGifts(), IsEmpty());
}

TEST(CombinationChecks, EachFaultNamesItsRowAndList) {
  const levelbot::ModelSession session;
  // Fixes the pop limit at once a day, which is accepted, so no fault about limits mixes with the
  // ones planted below.
  const auto row = [](int id, const std::string& associated, int type, const std::string& popTemplate, int hours) {
    return Row(id, associated, type, popTemplate, hours, -1, "1:1");
  };
  store::GiftConfig gifts;
  // Type 4 is a combination gift and type 5 a loop gift. Gift 5 has type 1, so neither its 0 hours
  // nor its plain dialog is a fault, while the same values are faults in gifts 4 and 6.
  gifts.ParseConfigure(row(1, "2|3", 4, "GiftCombinationDialog", 3) + row(2, "", 4, "GiftCombinationDialog", 3) +
                       row(3, "2|4|9", 4, "GiftCombinationDialog", 3) + row(4, "", 5, "GiftCombinationLoopDialog", 0) +
                       row(5, "", 1, "GiftDialog", 0) + row(6, "2", 5, "GiftDialog", 1));
  store::GiftStallsConfig stalls;
  // An entry reads condition type, index, gift. In 0:1:1|0:1:2 index 1 comes twice, 3:3:1 has an
  // unknown condition type, and 0:4 lacks a part. Entry 10:2:4 is sound, since gift 4 is a loop
  // gift, yet the same gift is refused in the combination list.
  stalls.ParseConfigure("1,1,,0:1:1|0:1:2,0:2:4|3:3:1|0:4,0:1:1|10:2:4|11:3:7\n");
  EXPECT_THAT(CheckCombinationGifts(gifts, stalls),
              UnorderedElementsAre(HasSubstr("GiftStalls 1 CombinationNoviceGiftIds: index 1 repeats"),
                                   HasSubstr("GiftStalls 1 CombinationGiftIds: gift 4 is not a combination gift"),
                                   HasSubstr("GiftStalls 1 CombinationGiftIds: entry 3:3:1: the condition type"),
                                   HasSubstr("GiftStalls 1 CombinationGiftIds: entry 0:4 is not"),
                                   HasSubstr("GiftStalls 1 DailyCombinationLoopGiftIds: gift 1 is not a loop gift"),
                                   HasSubstr("GiftStalls 1 DailyCombinationLoopGiftIds: gift 7 is not in Gift"),
                                   HasSubstr("Gift 3: AssociatedGiftIds need more offers"),
                                   HasSubstr("Gift 3: associated gift 9 is not in Gift"),
                                   HasSubstr("Gift 4: ContinueTime must be above 0"),
                                   HasSubstr("Gift 6: PopTemplate GiftDialog is no combination dialog")));
}

// Every automatic pop of a combination or loop gift starts its time anew: a listed gift that may pop again while it
// runs never runs out.
TEST(CombinationChecks, AListedGiftNeedsALimitThatLetsItRunOut) {
  const levelbot::ModelSession session;
  struct Case {
    const char* popCd;
    // A value of -1 sets no limit on the count.
    int autoPops;
    bool refused;
  };
  const Case cases[] = {
      {"", -1, true},          // no limit at all
      {"0:30", -1, true},      // half an hour apart, three hours each
      {"2:3", -1, true},       // three levels apart
      {"0:0|1:0", -1, true},   // values below 1 impose nothing
      {"1:1", -1, false},      // once a day
      {"0:180", -1, false},    // not before its three hours are over
      {"", 2, false},          // twice in all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("PopCd ") + c.popCd + ", CanAutoPopCount " + std::to_string(c.autoPops));
    store::GiftConfig gifts;
    // Both kinds of gift get the same limit and run for three hours, or 180 minutes. So 0:30 is
    // refused and 0:180 is just long enough.
    gifts.ParseConfigure(Row(1, "", 4, "GiftCombinationDialog", 3, c.autoPops, c.popCd) +
                         Row(2, "", 5, "GiftCombinationLoopDialog", 3, c.autoPops, c.popCd) +
                         Row(3, "", 4, "GiftCombinationDialog", 3, -1, ""));  // listed nowhere: never pops by itself
    store::GiftStallsConfig stalls;
    // Gift 1 goes into the combination list and gift 2 into the loop list, so a case is judged in
    // both.
    stalls.ParseConfigure("1,1,,,0:1:1,0:1:2\n");
    const auto faults = CheckCombinationGifts(gifts, stalls);
    if (c.refused) {
      EXPECT_THAT(faults, UnorderedElementsAre(HasSubstr("Gift 1: "), HasSubstr("Gift 2: ")));
    } else {
      EXPECT_THAT(faults, IsEmpty());
    }
  }
}

}  // namespace
}  // namespace validatedata
