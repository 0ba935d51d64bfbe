#pragma once
// Puts its active children, whose pivots are their centres, in one row around its origin.
#include <functional>

#include "shell/widgets/deferred_layout.h"

namespace shell {

class MHorizontalLayout final : public DeferredLayout {
 public:
  explicit MHorizontalLayout(float gap = 0) : spacing(gap) {}

  float spacing;
  std::function<void()> func_refresh;  // after each layout

  void OnCreated() override;

 private:
  void Layout() override;
};

}  // namespace shell
