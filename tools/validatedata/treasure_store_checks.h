#pragma once
#include <string>
#include <vector>

#include "activities/endless_treasure/endless_treasure_config.h"
#include "store/tables/store_tables.h"

namespace validatedata {

// Every paid treasure step names a Stores row, and no DirectPurchase row prices one (its item list would be granted
// beside the step's rewards).
std::vector<std::string> CheckTreasureStores(const activities::EndlessTreasureInfoConfig& treasure,
                                             const store::StoresConfig& stores,
                                             const store::DirectPurchaseConfig& directs);
std::vector<std::string> CheckShippedTreasureStores();

}  // namespace validatedata
