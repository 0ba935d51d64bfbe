/*
 * Feeds small comma-separated tables to the store catalogue and checks how store entries, direct
 * purchases and gifts are joined by store id. The fixture installs the tables before it
 * initialises the two lookups, which are built from them. Conflicting rows are expected to leave
 * the first one in place and to write an error, so those tests capture the log as well. The last
 * two tests cover plain text handling: multiplying a price text and parsing item lists.
 */
#include <gtest/gtest.h>

#include "store/catalogue/direct_purchase_ref.h"
#include "store/catalogue/store_ref.h"
#include "store/purchase/iap_manager.h"
#include "store/purchase/stores_mgr.h"
#include "support/config_fixture.h"
#include "support/headless_engine.h"
#include "support/log_capture.h"

namespace store {
namespace {

using testing_support::InstallConfig;

class Catalogue : public testing::Test {
 protected:
  // Installs all three tables each time, so an omitted stall table is empty and not left over.
  // Gifts are not touched here: a test that needs them must install them before calling this.
  void Load(std::string_view stores, std::string_view directs, std::string_view stalls = "") {
    InstallConfig<StoresConfig>(stores);
    InstallConfig<DirectPurchaseConfig>(directs);
    InstallConfig<DirectPurchaseStallsConfig>(stalls);
    ref.Init();
    directRef.Clear();
    directRef.Init();
  }
  // Declared first so that it is set up before the lookups and torn down after them.
  testing_support::HeadlessEngine engine;
  StoreRef ref;
  DirectPurchaseRef directRef;
};

TEST_F(Catalogue, PricesStartAsDollarTextsAndEntriesJoinTheirDirectPurchase) {
  // The second column of a direct purchase is the store id it joins: row 7 belongs to entry 2,
  // while row 8 names store id 9, which does not exist.
  Load("1,p.one,,0,10\n2,p.two,,1,0.99\n", "7,2,1,No ads,2,20:1,,\n8,9,5,Orphan,0,10:1,,\n");
  EXPECT_EQ(ref[1]->Price, "$10.00");
  EXPECT_EQ(ref[2]->Price, "$0.99");
  EXPECT_EQ(ref["p.two"]->Name(), "No ads");
  EXPECT_EQ(ref["p.two"]->Items(), "20:1");
  EXPECT_EQ(ref["p.two"]->Discount(), 2);
  EXPECT_EQ(ref[1]->directPurchase, nullptr);
  EXPECT_EQ(ref[9], nullptr) << "a direct purchase of a missing store id has no entry";
  // Lookup works by store id or by product id, and an empty or unknown one yields null.
  EXPECT_EQ(ref[""], nullptr);
  EXPECT_EQ(ref["p.none"], nullptr);
  EXPECT_TRUE(directRef.IsAdsDirectPurchase(7));
  EXPECT_FALSE(directRef.IsBattleDirectPurchase(7));
  EXPECT_FALSE(directRef.IsAdsDirectPurchase(99));
}

TEST_F(Catalogue, SecondRowsForAStoreIdOrAProductIdAreRefusedAndLogged) {
  testing_support::LogCapture log;
  // Store row 2 repeats the product id of row 1, and direct purchase 6 repeats the store id of 5.
  // The later row loses in both cases, and entry 2 is then missing altogether.
  Load("1,p.one,,0,1\n2,p.one,,0,2\n", "5,1,5,First,0,10:1,,\n6,1,5,Second,0,10:2,,\n");
  EXPECT_EQ(ref["p.one"]->Id(), 1);
  EXPECT_EQ(ref[2], nullptr);
  EXPECT_EQ(ref[1]->Name(), "First");
  const auto errors = log.Errors();
  EXPECT_TRUE(
      std::ranges::any_of(errors, [](const std::string& e) { return e == "storeInfo id:1 is have directId:5"; }));
  EXPECT_TRUE(std::ranges::any_of(errors, [](const std::string& e) {
    return e.find("p.one") != std::string::npos && e.find("store id 2") != std::string::npos &&
           e.find("store id 1") != std::string::npos;
  }));
}

TEST_F(Catalogue, DirectPurchasesByTierTypeAndProp) {
  Load("1,a,,0,1\n", "1,1,8,Hint,0,10:3,,\n2,1,9,Freeze,0,11:3,,\n3,1,10,Magic,0,12:3,,\n4,1,8,Hint2,0,10:5,,\n",
       "1,1,2,1|4||99\n2,1,2,2\n3,2,2,3\n");
  std::vector<int> ids;
  // The first argument matches the third column of a stall row and the second argument the second
  // column, so rows 1 and 2 apply. Their lists "1|4||99" and "2" give 1, 4 and 2; the blank part
  // is passed over too.
  for (const DirectPurchase* row : directRef.GetStoreIdsInDirectPurchaseStalls(2, 1)) ids.push_back(row->Id);
  EXPECT_EQ(ids, (std::vector<int>{1, 4, 2})) << "stall rows in order, a missing id skipped";
  EXPECT_TRUE(directRef.GetStoreIdsInDirectPurchaseStalls(2, 5).empty());
  EXPECT_TRUE(directRef.GetStoreIdsInDirectPurchaseStalls(1, 1).empty());
  EXPECT_EQ(directRef.GetDirectPurchasesByPropID(10).size(), 2u);
  EXPECT_EQ(directRef.GetDirectPurchasesByPropID(2).size(), 2u) << "energy falls to the hint packs";
  EXPECT_EQ(directRef.GetDirectPurchasesByPropID(11).front()->Id, 2);
  EXPECT_EQ(directRef.GetDirectPurchasesByPropID(12).front()->Id, 3);
  EXPECT_TRUE(directRef.GetDirectPurchasesByPropID(13).empty());
}

TEST_F(Catalogue, AnEntryPricedByAGiftAndADirectPurchaseShowsTheGiftAndASecondGiftIsRefused) {
  testing_support::LogCapture log;
  // Gifts 4 and 5 both name store id 1, and gift 6 names one that does not exist. These rows must
  // be in place before Load, as the entries are joined there.
  InstallConfig<GiftConfig>(
      "4,,1,1,GiftDialog,,-1,,,2,-1,-1,0,0,,Gift four,0:10|10:1,3,\n"
      "5,,1,1,GiftDialog,,-1,,,2,-1,-1,0,0,,Gift five,0:20,2,\n"
      "6,,9,1,GiftDialog,,-1,,,2,-1,-1,0,0,,Orphan,0:20,2,\n");
  Load("1,p.one,,0,1\n", "7,1,5,Pack,1,10:5,,\n");
  ASSERT_NE(ref[1]->gift, nullptr);
  EXPECT_EQ(ref[1]->gift->Id, 4);
  // The direct purchase is still attached, but name, items and discount are taken from the gift.
  EXPECT_EQ(ref[1]->directPurchase->Id, 7);
  EXPECT_EQ(ref[1]->Name(), "Gift four");
  EXPECT_EQ(ref[1]->Items(), "0:10|10:1");
  EXPECT_EQ(ref[1]->Discount(), 3);
  EXPECT_TRUE(log.Contains("storeInfo id:1 is have giftId:4"));
}

TEST(MoneyStrSale, MultipliesTheNumberAndKeepsTheSignBeforeIt) {
  EXPECT_EQ(IAPManager::MoneyStrSale("$1.99", 2), "$3.98");
  // The sign after the number is not kept by the split; the number keeps its own marks.
  EXPECT_EQ(IAPManager::MoneyStrSale("1,99 €", 2), "3,98");
  // The comma is kept as a thousands mark here, while in the text before it stood for the
  // decimals.
  EXPECT_EQ(IAPManager::MoneyStrSale("¥1,600", 2), "¥3,200");
  EXPECT_EQ(IAPManager::MoneyStrSale("US$", 2), "0") << "no digit: the whole text is the number";
}

TEST(ItemTexts, PairsThatParseAreGrantedAndTheRestNamed) {
  testing_support::HeadlessEngine engine;
  testing_support::LogCapture log;
  // "x:3" has no numeric id and "5" has no count; both are skipped with an error apiece, and the
  // pairs around them survive in order.
  EXPECT_EQ(ParseItems("0:100|x:3|10:2|5", 6), (std::vector<std::pair<int, int>>{{0, 100}, {10, 2}}));
  // Asserted rather than expected, because the next check reads the first error.
  ASSERT_EQ(log.Errors().size(), 2u);
  EXPECT_NE(log.Errors()[0].find("Stores 6"), std::string::npos);
}

}  // namespace
}  // namespace store
