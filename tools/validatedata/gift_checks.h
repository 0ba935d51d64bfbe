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

// A gift that pops by itself needs a cool-down (a PopCd entry of 1 or more) or a count of its automatic pops
// (CanAutoPopCount 0 or more); a combination or loop gift, whose every automatic pop starts its ContinueTime anew,
// needs one that keeps it from popping again while it runs. The fault, or an empty text.
std::string AutoPopLimitFault(const store::Gift& gift);

}  // namespace validatedata
