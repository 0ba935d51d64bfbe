#pragma once
// The puzzle's view of the special reward block, answered by its manager.
#include "puzzle/ports/special_block_port.h"

namespace activities {

class SpecialBlocks final : public puzzle::SpecialBlockPort {
 public:
  bool IsUnlockAssimilationBlock() override;
  void OnProductsCollect(int productId, std::function<void()> callBack) override;
};

}  // namespace activities
