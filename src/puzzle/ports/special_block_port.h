#pragma once
// The special reward block activity.
#include <functional>

namespace puzzle {

class SpecialBlockPort {
 public:
  virtual ~SpecialBlockPort() = default;

  virtual bool IsUnlockAssimilationBlock() { return false; }
  // Handles a merge, then calls `callBack` when there is one.
  virtual void OnProductsCollect(int /*productId*/, std::function<void()> callBack) {
    if (callBack) callBack();
  }
};

}  // namespace puzzle
