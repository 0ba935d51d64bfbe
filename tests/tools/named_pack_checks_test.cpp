#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levelbot/model_session.h"
#include "validatedata/named_pack_checks.h"

namespace validatedata {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(NamedPackChecks, TheShippedCatalogueSellsEachNamedPackUnderItsId) {
  const levelbot::ModelSession session;
  EXPECT_THAT(CheckShippedNamedPacks(), IsEmpty());
}

// The ids of the attribution names, each priced by an entry of the right kind.
constexpr const char* kStores =
    "1,p.novice,,0,2.99\n2,p.noads,,1,9.99\n101,p.big,,0,6.99\n123,p.hint,,0,1\n122,p.pig,,0,4.99\n";
constexpr const char* kGifts =
    "1,,1,1,GiftDialog,,-1,,Beginner,2,-1,6,24,0,,Novice,0:300|10:2,2,\n"
    "2,,2,2,GiftDialogNoAds,,-1,,,,1,0,0,0,,No ads,20:1|0:500,2,\n"
    "3,,101,1,GiftDialog,,-1,,,2,-1,-1,24,0,,Big,0:1500|10:5|11:5,2,\n";
constexpr const char* kDirects = "1,123,8,Hints,0,10:3,,\n2,122,2,Pig,0,,,\n";

std::vector<std::string> Check(const std::string& stores, const std::string& gifts, const std::string& directs) {
  store::StoresConfig storeTable;
  storeTable.ParseConfigure(stores);
  store::GiftConfig giftTable;
  giftTable.ParseConfigure(gifts);
  store::DirectPurchaseConfig directTable;
  directTable.ParseConfigure(directs);
  return CheckNamedPacks(storeTable, directTable, giftTable);
}

TEST(NamedPackChecks, AnIdThatPricesAnotherKindOfItemOrNothingIsAFault) {
  const levelbot::ModelSession session;
  EXPECT_THAT(Check(kStores, kGifts, kDirects), IsEmpty());
  // Coin packs under the novice and no-ads ids, and the rest of the named ids missing: as the data once shipped.
  EXPECT_THAT(Check("1,p.gold1,,0,0.99\n2,p.gold2,,0,2.99\n", "", "1,1,0,Pouch,0,0:100,,\n2,2,0,Bag,0,0:350,,\n"),
              UnorderedElementsAre(
                  HasSubstr("Stores 1 (analytics name novicespecialpack_2.99): does not price a gift offer"),
                  HasSubstr("Stores 2 (analytics name removeadspack_9.99): does not price an item that grants"),
                  HasSubstr("Stores 101 (analytics name bigbundle_6.99): no such row"),
                  HasSubstr("Stores 123 (analytics name hintspecialpackage_12.99): no such row"),
                  HasSubstr("Stores 122 (analytics name goldpig_4.99): no such row")));
  // Gold alone is no bundle; a hint pack of another purchase type, a pig priced as a gift, a gift for anyone.
  EXPECT_THAT(
      Check(kStores,
            "1,,1,1,GiftDialog,,-1,,Spender,2,-1,6,24,0,,Novice,0:300|10:2,2,\n"
            "2,,2,2,GiftDialogNoAds,,-1,,,,1,0,0,0,,No ads,20:1|0:500,2,\n"
            "3,,101,1,GiftDialog,,-1,,,2,-1,-1,24,0,,Big,0:1500,2,\n"
            "4,,122,1,GiftDialog,,-1,,,2,-1,-1,24,0,,Pig,0:1500,2,\n",
            "1,123,5,Hints,0,10:3,,\n"),
      UnorderedElementsAre(HasSubstr("Stores 1 (analytics name novicespecialpack_2.99)"),
                           HasSubstr("Stores 101 (analytics name bigbundle_6.99): does not price a bundle"),
                           HasSubstr("Stores 123 (analytics name hintspecialpackage_12.99): does not price a direct"),
                           HasSubstr("Stores 122 (analytics name goldpig_4.99): does not price a direct")));
}

}  // namespace
}  // namespace validatedata
