#pragma once
// The content of a queued pop-up: it announces its closing so that the next one can open. Like every dialog it
// dims what lies beneath and keeps touches off it; a template may give its node a backdrop of its own.
// A class that overrides OnCreated calls this base's first.
#include "shell/ui/layer_content.h"

namespace shell {

class PopupContent : public LayerContent {
 public:
  void OnCreated() override;
  void OnClose() override;
};

}  // namespace shell
