#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levelbot/model_session.h"
#include "validatedata/combination_checks.h"

namespace validatedata {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(CombinationChecks, TheShippedListsAreSound) {
  const levelbot::ModelSession session;
  EXPECT_THAT(CheckShippedCombinationGifts(), IsEmpty());
}

TEST(CombinationChecks, EachFaultNamesItsRowAndList) {
  const levelbot::ModelSession session;
  const auto row = [](int id, const std::string& associated, int type, const std::string& popTemplate, int hours) {
    return std::to_string(id) + "," + associated + ",1," + std::to_string(type) + "," + popTemplate +
           ",,-1,,,,-1,-1," + std::to_string(hours) + ",0,,G,0:1,0,\n";
  };
  store::GiftConfig gifts;
  gifts.ParseConfigure(row(1, "2|3", 4, "GiftCombinationDialog", 3) + row(2, "", 4, "GiftCombinationDialog", 3) +
                       row(3, "2|4|9", 4, "GiftCombinationDialog", 3) + row(4, "", 5, "GiftCombinationLoopDialog", 0) +
                       row(5, "", 1, "GiftDialog", 0) + row(6, "2", 5, "GiftDialog", 1));
  store::GiftStallsConfig stalls;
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

}  // namespace
}  // namespace validatedata
