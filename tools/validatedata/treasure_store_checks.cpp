/*
 * Gathers the store ids of the paid treasure steps, then looks for direct purchases that use one
 * of them, so the treasure loop must finish first.
 */
#include "validatedata/treasure_store_checks.h"

#include <set>

#include "foundation/text/format.h"
#include "validatedata/report.h"

namespace validatedata {

std::vector<std::string> CheckTreasureStores(const activities::EndlessTreasureInfoConfig& treasure,
                                             const store::StoresConfig& stores,
                                             const store::DirectPurchaseConfig& directs) {
  using foundation::Format;
  std::vector<std::string> faults;
  std::set<int> paid;
  for (const auto& row : treasure.Rows()) {
    // A negative StoreId marks a step that isn't paid; 0 counts as paid.
    if (row.StoreId < 0) continue;
    // Added before the lookup, so an id missing from Stores is still tested against DirectPurchase
    // and can give two faults.
    paid.insert(row.StoreId);
    if (!stores.FindRow(row.StoreId))
      faults.push_back(Format("EndlessTreasureInfo {0}: StoreId {1} names no Stores row", row.Id, row.StoreId));
  }
  for (const auto& row : directs.Rows())
    if (paid.contains(row.StoreId))
      faults.push_back(Format("DirectPurchase {0}: StoreId {1} is a paid EndlessTreasureInfo step", row.Id, row.StoreId));
  return faults;
}

std::vector<std::string> CheckShippedTreasureStores() {
  return CheckLoaded<activities::EndlessTreasureInfoConfig, store::StoresConfig, store::DirectPurchaseConfig>(
      CheckTreasureStores);
}

}  // namespace validatedata
