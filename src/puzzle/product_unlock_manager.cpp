/*
 * Answers which goods kinds are available by comparing the unlock table with the highest level the
 * user has passed. InitData builds the map from kind to unlock level and must run before the
 * filters, since a kind absent from the map counts as available. The level queries walk the table
 * rows themselves and use the map's greatest level as their limit.
 */
#include "puzzle/product_unlock_manager.h"

#include <algorithm>

#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/records/user.h"
#include "engine/log.h"
#include "foundation/text/format.h"
#include "puzzle/ports/play_port.h"

namespace puzzle {

using data::ConfigManager;

const std::vector<ProductUnlock>& ProductUnlockManager::Rows() const {
  return ConfigManager::GetConfigOrEmpty<ProductUnlockConfig>().Rows();
}

void ProductUnlockManager::InitData() {
  unlockLevels_.clear();
  for (const ProductUnlock& row : Rows()) {
    for (const int id : row.ProductIds) {
      // emplace keeps the existing entry, so when two rows name a product the earlier row's level
      // stands.
      if (!unlockLevels_.emplace(id, row.Level).second)
        engine::Log::Error(foundation::Format("ProductUnlock {0}: product {1} is already unlocked", row.Id, id));
      maxUnlockLevel_ = std::max(maxUnlockLevel_, row.Level);
    }
  }
}

std::vector<int> ProductUnlockManager::CheckProductIdsUnlock(const std::vector<int>& originalProductIds) const {
  std::vector<int> ids = originalProductIds;
  std::erase_if(ids, [this, passed = data::DB::User().MaxPassedLevel()](int id) {
    const auto unlock = unlockLevels_.find(id);
    // A kind unlocked at level 10 is dropped while 9 is passed and kept from 10 on.
    return unlock != unlockLevels_.end() && unlock->second > passed;
  });
  return ids;
}

std::vector<int> ProductUnlockManager::UnlockedKindsOfSet(int setId) const {
  const ProductSet* set = ConfigManager::GetConfigOrEmpty<ProductSetConfig>().GetRowData(setId);
  return set ? CheckProductIdsUnlock(set->Products) : std::vector<int>{};
}

bool ProductUnlockManager::IsUnlockAll() const { return maxUnlockLevel_ < data::DB::User().MaxPassedLevel(); }

// For unlock levels 5, 10 and 20, level 10 gives 5 and 10, while level 25 gives 20 and 20.
void ProductUnlockManager::GetNextUnlockLevel(int level, int& beforeLevel, int& laterLevel) const {
  beforeLevel = 0;
  laterLevel = maxUnlockLevel_;
  bool foundLater = false;
  for (const ProductUnlock& row : Rows()) {
    if (row.Level < level) {
      beforeLevel = std::max(beforeLevel, row.Level);
    } else if (!foundLater || row.Level < laterLevel) {
      laterLevel = row.Level;
      foundLater = true;
    }
  }
}

bool ProductUnlockManager::CheckLevelHaveUnlockProducts(int levelId,
                                                        std::vector<const ProductData*>& productDatas) const {
  productDatas.clear();
  // Only the first row with this level is read, and ids without product data are skipped, so a
  // matching row can still answer false.
  const auto row = std::ranges::find(Rows(), levelId, &ProductUnlock::Level);
  if (row == Rows().end()) return false;
  for (const int id : row->ProductIds) {
    if (const ProductData* kind = ConfigManager::GetConfigOrEmpty<ProductDataConfig>().FindRow(id))
      productDatas.push_back(kind);
  }
  return !productDatas.empty();
}

bool ProductUnlockManager::HaveUnlock() const {
  std::vector<const ProductData*> kinds;
  return !IsUnlockAll() && CheckLevelHaveUnlockProducts(engine::Service<PlayPort>().CurrentLevel(), kinds);
}

}  // namespace puzzle
