#pragma once
#include <string>
#include <vector>

#include "store/tables/store_tables.h"

namespace validatedata {

// The store's tables: product ids unique, named store and purchase ids exist, item texts parse, prices above 0.
std::vector<std::string> CheckStoreTables(const store::StoresConfig& stores, const store::DirectPurchaseConfig& directs,
                                          const store::DirectPurchaseStallsConfig& stalls);
std::vector<std::string> CheckShippedStoreTables();

}  // namespace validatedata
