/*
 * Checks the three store tables against each other and gathers one text line per fault, so a bad
 * row never stops the rest from being checked. CheckStoreTables works on the tables it is handed;
 * CheckShippedStoreTables attaches and loads them first, then passes them on. References run from
 * stalls to direct purchases to stores.
 */
#include "validatedata/store_checks.h"

#include <set>

#include "data/config/config_manager.h"
#include "economy/rewards/reward.h"
#include "levelbot/model_controller.h"
#include "levelbot/model_session.h"

namespace validatedata {

std::vector<std::string> CheckStoreTables(const store::StoresConfig& stores, const store::DirectPurchaseConfig& directs,
                                          const store::DirectPurchaseStallsConfig& stalls) {
  std::vector<std::string> faults;
  const auto fault = [&](const char* file, int id, const std::string& text) {
    faults.push_back(std::string(file) + " " + std::to_string(id) + ": " + text);
  };
  std::set<std::string> productIds;
  for (const auto& row : stores.Rows()) {
    if (row.GoogleProductId.empty()) fault("Stores", row.Id, "GoogleProductId is empty");
    // insert reports false for an id already in the set, so the first row with an id passes and
    // later ones are faults: three rows sharing one id give two lines.
    if (!productIds.insert(row.GoogleProductId).second)
      fault("Stores", row.Id, "GoogleProductId " + row.GoogleProductId + " repeats");
    if (!(row.UsDollor > 0)) fault("Stores", row.Id, "UsDollor must be above 0");
    if (row.ProductType < 0 || row.ProductType > 2) fault("Stores", row.Id, "ProductType must be 0, 1 or 2");
  }
  for (const auto& row : directs.Rows()) {
    if (!stores.FindRow(row.StoreId)) fault("DirectPurchase", row.Id, "StoreId names no Stores row");
    // The pig bank and the battle pass settle their purchases themselves.
    const bool settlesItself = row.PurchaseType == static_cast<int>(store::PurchaseType::Pig) ||
                     row.PurchaseType == static_cast<int>(store::PurchaseType::BattleToken);
    if (!settlesItself && !economy::ParseRewards(row.Items)) fault("DirectPurchase", row.Id, "Items does not parse");
  }
  for (const auto& row : stalls.Rows())
    for (const int id : row.DirectPurchaseIds)
      if (!directs.FindRow(id))
        fault("DirectPurchaseStalls", row.Id,
              "DirectPurchaseIds names " + std::to_string(id) + ", not in DirectPurchase");
  return faults;
}

std::vector<std::string> CheckShippedStoreTables() {
  using data::ConfigManager;
  ConfigManager::Attach<store::StoresConfig, store::DirectPurchaseConfig, store::DirectPurchaseStallsConfig>();
  // The load has to run to its end before the tables are read below.
  levelbot::RunToEnd(ConfigManager::Instance().LoadConfigs());
  auto faults = CheckStoreTables(ConfigManager::GetConfigOrEmpty<store::StoresConfig>(),
                                 ConfigManager::GetConfigOrEmpty<store::DirectPurchaseConfig>(),
                                 ConfigManager::GetConfigOrEmpty<store::DirectPurchaseStallsConfig>());
  // An empty Stores table has no rows for CheckStoreTables to fault, so it needs a line of its own
  // here.
  if (ConfigManager::GetConfigOrEmpty<store::StoresConfig>().Rows().empty()) faults.push_back("Stores: no rows");
  return faults;
}

}  // namespace validatedata
