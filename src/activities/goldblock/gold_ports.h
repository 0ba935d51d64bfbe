#pragma once
// The puzzle's view of the gold-block activity, answered by its manager.
#include "puzzle/ports/gold_product_port.h"

namespace activities {

class GoldProducts final : public puzzle::GoldProductPort {
 public:
  void SetGoldProductExist(const std::vector<const puzzle::LevelData*>& stages, bool isLevelOpen,
                           const std::vector<bool>& isOpens) override;
  bool CanCreateGoldProduct(int productSurplus, bool controlCount, int stageIndex) override;
  bool CanPopGoldProduct(bool isInit) override;
  void AddGoldProduct(puzzle::Product* product) override;
};

}  // namespace activities
