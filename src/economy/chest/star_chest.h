#pragma once
// The star chest in force: drawn from the table, completed by the star count, opened once through the rewards
// dialog, after which every star is spent and the next chest is drawn.
#include <functional>

#include "economy/chest/model_chest_config.h"

namespace economy {

class StarChest {
 public:
  // Null for an empty table (logged); draws a chest when none is in force.
  static const ModelChest* GetNowModelChest();
  // The star count, capped at the chest's need.
  static int ShownStars(const ModelChest& chest);
  // Opens a completed chest that was not opened: the opening and the spent stars are stored at once, so that a
  // second press or a restart pays nothing more; `closed` runs after the rewards dialog. Whether it opened.
  static bool Open(std::function<void()> closed);
};

}  // namespace economy
