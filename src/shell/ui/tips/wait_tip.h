#pragma once
// The small waiting indicator on the tip layer.
#include "foundation/singletons/singleton.h"
#include "shell/ui/layer_content.h"

namespace shell {

class WaitTip final : public LayerContent {
 public:
  static constexpr const char* kPath = "Prefabs/WaitTip";
};

class TipsWaitController : public foundation::Singleton<TipsWaitController> {
 public:
  // Replaces the tip shown before. With a time above 0 it hides by itself.
  void ShowWaitingTips(float timeLeft);
  void HideWaitingTips();

 private:
  engine::Handle<WaitTip> waitTip_;
};

}  // namespace shell
