#pragma once
// The content of a queued pop-up: it announces its closing so that the next one can open.
#include "shell/ui/layer_content.h"

namespace shell {

class PopupContent : public LayerContent {
 public:
  void OnClose() override;
};

}  // namespace shell
