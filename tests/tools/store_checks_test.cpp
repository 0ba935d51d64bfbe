/*
 * Checks the price table, the direct purchases that refer to it and the stalls that list those
 * purchases. CheckStoreTables gets the three together, and its faults are matched as a complete
 * list in any order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levelbot/model_session.h"
#include "validatedata/store_checks.h"

namespace validatedata {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(StoreChecks, TheShippedTablesAreSound) {
  const levelbot::ModelSession session;
  EXPECT_THAT(CheckShippedStoreTables(), IsEmpty());
}

TEST(StoreChecks, EachFaultNamesItsTableAndRow) {
  const levelbot::ModelSession session;
  store::StoresConfig stores;
  stores.ParseConfigure("1,p.a,,0,0.99\n2,p.a,,0,0\n");
  store::DirectPurchaseConfig directs;
  // Purchase 2 names a missing price and purchase 3 has an amount that is no number. Purchase 4,
  // of type 2, may list no items.
  directs.ParseConfigure("1,1,5,Ok,0,10:3,,\n2,9,5,Lost,0,10:3,,\n3,1,5,Bad,0,10:x,,\n4,1,2,Pig,0,,,\n");
  store::DirectPurchaseStallsConfig stalls;
  // Purchase 1 exists, 7 does not.
  stalls.ParseConfigure("1,1,2,1|7\n");
  EXPECT_THAT(CheckStoreTables(stores, directs, stalls),
              UnorderedElementsAre(HasSubstr("Stores 2: GoogleProductId p.a repeats"),
                                   HasSubstr("Stores 2: UsDollor must be above 0"),
                                   HasSubstr("DirectPurchase 2: StoreId"), HasSubstr("DirectPurchase 3: Items"),
                                   HasSubstr("DirectPurchaseStalls 1: DirectPurchaseIds names 7")));
}

}  // namespace
}  // namespace validatedata
