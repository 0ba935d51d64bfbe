#pragma once
// A layer content that reports, once, that its opening animation has had time to finish.
#include <functional>

#include "shell/ui/layer_content.h"

namespace shell {

class TweenLayerContent : public LayerContent {
 public:
  float OpenTweenDuration = 0.3f;
  std::function<void()> OnFirstShown;

  void OnShown() override;

 protected:
  virtual engine::Routine DoShown();
};

}  // namespace shell
