/*
 * Checks that CheckEventCodes reports bad names and codes in the Adjust and Facebook event tables,
 * and that the shipped tables have none. The faults are expected in a fixed order, Adjust before
 * Facebook and by row within a table.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levelbot/model_session.h"
#include "validatedata/event_code_checks.h"

namespace validatedata {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(EventCodes, TheShippedTablesAreSound) {
  const levelbot::ModelSession session;
  EXPECT_THAT(CheckShippedEventCodes(), IsEmpty());
}

TEST(EventCodes, EachFaultNamesItsTableAndRow) {
  const levelbot::ModelSession session;
  platform::AdjustEventCodesConfig adjust;
  // Names repeat per AppId: row 3 repeats row 1 under tokenA, but row 4 has the same name under
  // tokenB and is reported for its five-character code alone.
  adjust.ParseConfigure(
      "#Id,AppId,EventName,EventCode\n1,tokenA,aj_Level,abc123\n2,tokenA,Level,abc124\n3,tokenA,aj_Level,abc125\n"
      "4,tokenB,aj_Level,abc12\n5,,aj_hint,abc126\n");
  platform::FacebookEventCodesConfig facebook;
  facebook.ParseConfigure("#Id,EventName\n1,fb_Level\n2,Level\n3,fb_Level\n");
  EXPECT_THAT(CheckEventCodes(adjust, facebook),
              ElementsAre(HasSubstr("AdjustEventCodes 2: EventName lacks the aj_ prefix"),
                          HasSubstr("AdjustEventCodes 3: EventName aj_Level repeats"),
                          HasSubstr("AdjustEventCodes 4: EventCode"), HasSubstr("AdjustEventCodes 5: AppId is empty"),
                          HasSubstr("FacebookEventCodes 2: EventName lacks"),
                          HasSubstr("FacebookEventCodes 3: EventName fb_Level repeats")));
}

}  // namespace
}  // namespace validatedata
