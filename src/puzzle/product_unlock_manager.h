#pragma once
// Which goods kinds the player may meet: a kind that the unlock table names appears once its level has been won.
#include <unordered_map>
#include <vector>

#include "foundation/singletons/singleton.h"
#include "puzzle/tables/product_tables.h"

namespace puzzle {

class ProductUnlockManager : public foundation::Singleton<ProductUnlockManager> {
 public:
  void InitData();

  // The available ones among the ids, in order and with repeats.
  std::vector<int> CheckProductIdsUnlock(const std::vector<int>& originalProductIds) const;
  // The same for a product set; a missing set is logged and gives none.
  std::vector<int> UnlockedKindsOfSet(int setId) const;

  // Still false right after the last unlock level was won, so that this win shows its goods.
  bool IsUnlockAll() const;
  // The unlock levels around `level`: the greatest below it (0 for none), the least at or above it (else the last).
  void GetNextUnlockLevel(int level, int& beforeLevel, int& laterLevel) const;
  bool CheckLevelHaveUnlockProducts(int levelId, std::vector<const ProductData*>& productDatas) const;
  // Whether the level just played has unlocked goods to show.
  bool HaveUnlock() const;

 private:
  const std::vector<ProductUnlock>& Rows() const;

  std::unordered_map<int, int> unlockLevels_;  // by goods kind
  int maxUnlockLevel_ = 0;
};

}  // namespace puzzle
