#pragma once
// The cell of a home entrance in its column beside the shelf, in the slot's own units: its button above, its label
// on a plate below, a badge on the button's top right corner. Nothing of an entrance leaves its cell, so that
// neighbours never cover each other. The gift buttons' slot is two cells high, one button in each.
#include "shell/kit/kit.h"

namespace shell {

struct EntranceCell {
  static constexpr float kWidth = 110, kHeight = 120;
  static constexpr kit::Place kButton{0, 14, 84, 84};
  static constexpr kit::Place kPlate{0, -44, 106, 28};
  // On the button, from its middle.
  static constexpr kit::Place kCorner{28, 28, 34, 34};
  static constexpr float kLabelSize = 20;
};

}  // namespace shell
