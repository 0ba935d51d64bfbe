#pragma once
#include <string>
#include <vector>

#include "store/gifts/gift_tables.h"
#include "store/tables/store_tables.h"

namespace validatedata {

struct GiftTables {
  const store::GiftConfig& gifts;
  const store::GiftStallsConfig& stalls;
  const store::GiftPopConditionFilterConfig& filters;
  const store::GiftPopConditionGroupConfig& groups;
  const store::StoresConfig& stores;
  const store::DirectPurchaseConfig& directs;
};

// The gift offers: named stores, gifts, groups, filters and labels exist, one gift per store, item texts parse,
// numbers of the enumerations are known.
std::vector<std::string> CheckGiftTables(const GiftTables& tables);
std::vector<std::string> CheckShippedGiftTables();

}  // namespace validatedata
