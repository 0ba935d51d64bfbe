#pragma once
// The gift manager over hand-written tables, a hand-driven clock (Asia/Kolkata) and an initialised store.
#include <string>
#include <vector>

#include "data/db.h"
#include "data/records/gift_stalls.h"
#include "data/records/user.h"
#include "store/catalogue/store_ref.h"
#include "store/gifts/gift_manager.h"
#include "store/purchase/iap_manager.h"
#include "store/purchase/stores_mgr.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"

namespace store::gift_testing {

// One line of the Gift table; the defaults pop a cash offer at position 2 every time.
struct GiftRow {
  int id = 1;
  int storeId = 1;
  int type = 1;
  std::string popTemplate = "Probe";
  std::string showTime = "";
  std::string showWeek = "-1";
  std::string orConditions = "";
  std::string andConditions = "";
  std::string triggers = "2";
  int canBuy = -1;
  int canAutoPop = -1;
  int continueTime = 0;
  int buyType = 0;
  std::string popCd = "";
  std::string items = "0:100";
  int discount = 0;

  std::string Csv() const {
    return std::to_string(id) + ",," + std::to_string(storeId) + "," + std::to_string(type) + "," + popTemplate + "," +
           showTime + "," + showWeek + "," + orConditions + "," + andConditions + "," + triggers + "," +
           std::to_string(canBuy) + "," + std::to_string(canAutoPop) + "," + std::to_string(continueTime) + "," +
           std::to_string(buyType) + "," + popCd + ",Gift " + std::to_string(id) + "," + items + "," +
           std::to_string(discount) + ",\n";
  }
};

class GiftTest : public testing_support::PlayerDataTest {
 protected:
  GiftTest() { IAPManager::Instance().OnProductQueryResult(true, nullptr); }

  // Stores 1 to 9 exist; the tier rows name the gifts of each tier.
  void Load(const std::vector<GiftRow>& gifts, const std::string& stalls = "1,1,1|2|3|4|5,,,\n",
            const std::string& filters = "", const std::string& groups = "",
            const std::string& constants = "GiftStallsDefault,1,\nGiftStallsMin,1,\nGiftStallsMax,3,\n"
                                           "GiftStallsUpCondition,1|2,\nGiftStallsDownTime,24|48,\n") {
    std::string csv;
    for (const GiftRow& row : gifts) csv += row.Csv();
    testing_support::InstallConfig<StoresConfig>(
        "1,p.1,,0,1.99\n2,p.2,,0,2.99\n3,p.3,,0,3.99\n4,p.4,,0,4.99\n5,p.5,,0,5.99\n");
    testing_support::InstallConfig<GiftConfig>(csv);
    testing_support::InstallConfig<GiftStallsConfig>(stalls);
    testing_support::InstallConfig<GiftPopConditionFilterConfig>(filters);
    testing_support::InstallConfig<GiftPopConditionGroupConfig>(groups);
    testing_support::InstallConfig<GiftConst>(constants);
    StoresMgr::Catalogue().Init();
    Gifts().Init();
  }
  static GiftManager& Gifts() { return GiftManager::Instance(); }
  static data::GiftStalls& Record() { return data::DB::GiftStalls(); }
  static void SetPassed(int level) { data::DB::User().SetMaxPassedLevel(level); }
  static void Hold(data::PropID prop, int count) { data::DB::Bag().SetProp(data::ToString(prop), count); }
  // The id of the gift that would pop; 0 for none. Lists it on the home screen as a pop would.
  static int Pop(GiftTriggerPosition position = GiftTriggerPosition::UsingPropAfterInGameScene) {
    const auto data = Gifts().GetPopGift(position);
    return data ? data->GiftRow().Id : 0;
  }
  // Records an automatic pop of the gift, as one that opened.
  static void Popped(int id) {
    const Gift& gift = *Gifts().GetGiftConfig(id);
    Gifts().AddPopTime(gift);
    Gifts().AddPopLevel(gift);
    Gifts().AddAutoPopCount(gift);
  }
  void AdvanceHours(double hours) { clock->Advance(static_cast<int64_t>(hours * 3600 * 1000)); }
};

}  // namespace store::gift_testing
