/*
 * Checks that paid steps of the endless treasure have a price in Stores and that no direct
 * purchase uses the same price. Faults are compared as whole texts, so a change of wording in
 * CheckTreasureStores breaks the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levelbot/model_session.h"
#include "validatedata/treasure_store_checks.h"

namespace validatedata {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(TreasureStoreChecks, TheShippedPaidStepsAreSoldAndPricedByNoDirectPurchase) {
  const levelbot::ModelSession session;
  EXPECT_THAT(CheckShippedTreasureStores(), IsEmpty());
}

TEST(TreasureStoreChecks, AStepOutsideTheCatalogueAndADirectPurchaseOfAStepAreFaults) {
  const levelbot::ModelSession session;
  activities::EndlessTreasureInfoConfig treasure;
  // A StoreId of -1 marks a step that is not paid, so it needs no price. Steps 2 and 4 share 301,
  // which is allowed and still gives one fault for DirectPurchase 2.
  treasure.ParseConfigure("#Id,StepId,GroupId,IsLoopReward,StoreId,Rewards,IsBox\n1,1,1,0,-1,0:1,0\n"
                          "2,2,1,0,301,0:1,0\n3,3,1,1,309,0:1,0\n4,1,2,1,301,0:1,0\n");
  store::StoresConfig stores;
  stores.ParseConfigure("1,p.gold,,0,0.99\n301,p.treasure,,0,1.99\n");
  store::DirectPurchaseConfig directs;
  directs.ParseConfigure("1,1,0,Gold,0,0:100,,\n2,301,0,Treasure,0,0:500,,\n");
  EXPECT_THAT(CheckTreasureStores(treasure, stores, directs),
              UnorderedElementsAre("EndlessTreasureInfo 3: StoreId 309 names no Stores row",
                                   "DirectPurchase 2: StoreId 301 is a paid EndlessTreasureInfo step"));
}

}  // namespace
}  // namespace validatedata
