#pragma once
// The features outside the level that move on with the player's progress, behind play::ProgressPort.
// Each later feature adds its own methods here.
#include "play/ports/progress_port.h"

namespace online {

class Progress final : public play::ProgressPort {
 public:
  void GetNotice() override;
};

}  // namespace online
