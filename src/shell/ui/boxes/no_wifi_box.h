#pragma once
// Tells the player that there is no network and offers to try again.
#include <functional>

#include "shell/ui/layer_content.h"

namespace shell {

class MButton;

class NoWifiBox final : public LayerContent {
 public:
  static constexpr const char* kPath = "Prefabs/UI/GeneralPopBox/NoWifiBox";

  std::function<void(bool retry)> CallBack;

  void ClickClose(MButton* /*btn*/) {
    if (CallBack) CallBack(false);
    Close();
  }
  void ClickRetry(MButton* /*btn*/) {
    Close();
    if (CallBack) CallBack(true);
  }
};

}  // namespace shell
