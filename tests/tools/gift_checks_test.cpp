/*
 * Runs CheckGiftTables on small sets of store tables and matches its complete list of faults, in
 * no particular order. The function takes six tables at once because a gift refers to prices,
 * condition groups and stalls, and shares prices and names with direct purchases. A table that a
 * test does not need is passed empty. The tests cover broken references and values, items sold
 * under one name, and gifts that pop by themselves too freely.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levelbot/model_session.h"
#include "validatedata/gift_checks.h"

namespace validatedata {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(GiftChecks, TheShippedTablesAreSound) {
  const levelbot::ModelSession session;
  EXPECT_THAT(CheckShippedGiftTables(), IsEmpty());
}

TEST(GiftChecks, EachFaultNamesItsTableAndRow) {
  const levelbot::ModelSession session;
  store::StoresConfig stores;
  stores.ParseConfigure("1,p.a,,0,0.99\n2,p.b,,0,0.99\n");
  store::DirectPurchaseConfig directs;
  directs.ParseConfigure("1,2,0,Gold,0,0:100,,\n");
  store::GiftConfig gifts;
  // Gift 1 has one sound group, Known, and one missing, Lost. Gift 2 takes gift 1's StoreId and
  // has a bad type, trigger position, cool-down and item list. Its PopCd 4:1 is of no known type,
  // so it does not count as a cool-down either and the gift draws a sixth fault. Gift 3 uses
  // StoreId 2, which DirectPurchase 1 already prices.
  gifts.ParseConfigure(
      "1,,1,1,GiftDialog,,-1,Known,Lost,2,-1,-1,24,0,0:5,Ok,0:100,0,\n"
      "2,,1,9,GiftDialog,,-1,,,7,-1,-1,0,0,4:1,Twice,10:x,0,\n"
      "3,,2,1,,,-1,,,2,-1,-1,0,0,,Direct,0:1,0,\n");
  store::GiftStallsConfig stalls;
  // The first two columns must agree, and here they are 1 and 2. Gift 1 exists, gift 5 does not.
  stalls.ParseConfigure("1,2,1|5,,,\n");
  store::GiftPopConditionFilterConfig filters;
  // Labels are matched by case, so pass_level is unknown although Pass_Level is fine.
  filters.ParseConfigure("1,A,Pass_Level,Int32,Greater,x\n2,A,pass_level,Int32,Greater,1\n3,F,Pass_Level,Single,Less,1\n");
  store::GiftPopConditionGroupConfig groups;
  // Filter A can be named even though its own row is faulty, so Gone is the one fault of this
  // group.
  groups.ParseConfigure("1,A|Gone,,Known\n");
  EXPECT_THAT(CheckGiftTables({gifts, stalls, filters, groups, stores, directs}),
              UnorderedElementsAre(HasSubstr("GiftPopConditionFilter 1: target x"),
                                   HasSubstr("GiftPopConditionFilter 2: Name A repeats"),
                                   HasSubstr("GiftPopConditionFilter 2: Field pass_level is no label"),
                                   HasSubstr("GiftPopConditionFilter 3: Type must be Int32"),
                                   HasSubstr("GiftPopConditionGroup 1: filter Gone"),
                                   HasSubstr("Gift 1: condition group Lost"), HasSubstr("Gift 2: StoreId prices another"),
                                   HasSubstr("Gift 2: Type must be 1 to 5"), HasSubstr("Gift 2: Items does not parse"),
                                   HasSubstr("Gift 2: trigger position"), HasSubstr("Gift 2: PopCd type"),
                                   HasSubstr("Gift 2: pops by itself with neither"),
                                   HasSubstr("Gift 3: pops by itself with neither"),
                                   HasSubstr("Gift 3: StoreId is a direct purchase too"),
                                   HasSubstr("Gift 3: PopTemplate is empty"), HasSubstr("GiftStalls 1: Id must equal"),
                                   HasSubstr("GiftStalls 1: GiftIds names 5")));
}

TEST(GiftChecks, TwoSoldItemsOfOneNameHoldTheSame) {
  const levelbot::ModelSession session;
  store::StoresConfig stores;
  // Five prices for five sold items, so that no shared StoreId adds a fault.
  stores.ParseConfigure("1,p.a,,0,0.99\n2,p.b,,0,0.99\n3,p.c,,0,0.99\n4,p.d,,0,0.99\n5,p.e,,0,0.99\n");
  store::DirectPurchaseConfig directs;
  directs.ParseConfigure("1,1,0,Bundle,0,0:100|10:1,,\n2,2,2,Pig bank,0,,,\n3,3,2,Pig bank,0,,,\n");
  store::GiftConfig gifts;
  // Gift 1 holds the same as DirectPurchase 1. Gift 2 gives 500 of item 0 where the purchase gives
  // 100, so one name would stand for two contents.
  gifts.ParseConfigure(
      "1,,4,1,GiftDialog,,-1,,,2,-1,-1,0,0,0:5,Bundle,10:1|0:100,0,\n"
      "2,,5,1,GiftDialog,,-1,,,2,-1,-1,0,0,0:5,Bundle,0:500|10:1,0,\n");
  const store::GiftStallsConfig stalls;
  const store::GiftPopConditionFilterConfig filters;
  const store::GiftPopConditionGroupConfig groups;
  // The same pairs in another order are the same contents; so are two pig banks that list none.
  EXPECT_THAT(CheckGiftTables({gifts, stalls, filters, groups, stores, directs}),
              UnorderedElementsAre(HasSubstr("Gift 2: Name Bundle is DirectPurchase 1's too")));
}

// A gift with trigger positions pops by itself; one without pops only when a screen opens it.
TEST(GiftChecks, AGiftThatPopsByItselfNeedsACoolDownOrACount) {
  const levelbot::ModelSession session;
  store::StoresConfig stores;
  stores.ParseConfigure("1,p.a,,0,0.99\n2,p.b,,0,0.99\n3,p.c,,0,0.99\n4,p.d,,0,0.99\n5,p.e,,0,0.99\n");
  store::GiftConfig gifts;
  // Gift 2 shows that a cool-down of 0:0 is as good as none, and that two trigger positions still
  // give one fault. Gift 3 passes by its cool-down and gift 4 by its count of 2. Gift 5 has no
  // trigger position, so it needs neither.
  gifts.ParseConfigure(
      "1,,1,1,GiftDialog,,-1,,,3,-1,-1,24,0,,Home,0:1,0,\n"
      "2,,2,1,GiftDialog,,-1,,,2|4,-1,-1,24,0,0:0,Zero,0:2,0,\n"
      "3,,3,1,GiftDialog,,-1,,,3,-1,-1,24,0,1:1,Daily,0:3,0,\n"
      "4,,4,1,GiftDialog,,-1,,,1,-1,2,0,0,,Twice,0:4,0,\n"
      "5,,5,2,GiftDialogNoAds,,-1,,,,1,0,0,0,,Buttons,0:5,0,\n");
  const store::GiftStallsConfig stalls;
  const store::GiftPopConditionFilterConfig filters;
  const store::GiftPopConditionGroupConfig groups;
  const store::DirectPurchaseConfig directs;
  EXPECT_THAT(CheckGiftTables({gifts, stalls, filters, groups, stores, directs}),
              UnorderedElementsAre(HasSubstr("Gift 1: pops by itself with neither a cool-down (PopCd) nor a count"),
                                   HasSubstr("Gift 2: pops by itself with neither")));
}

}  // namespace
}  // namespace validatedata
