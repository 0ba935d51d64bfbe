#pragma once
// How far the next goods unlock is: n/d and a bar that fills to n/d over a second.
#include <functional>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace screens {

class ProductUnlockProgressCom final : public engine::Component {
 public:
  static constexpr float kFillSeconds = 1;

  // Whether the level just played unlocks goods that are still to be shown.
  static bool HaveUnlock();

  ProductUnlockProgressCom(engine::Text* numText, engine::Image* progressImage, bool isVictoryPanel)
      : numText_(numText), progressImage_(progressImage), isVictoryPanel_(isVictoryPanel) {}

  // Runs once, when the fill reaches its target.
  void SetEndCall(std::function<void()> action) { endCall_ = std::move(action); }

  void OnCreated() override;
  void OnDestroyed() override { tweener_.Kill(); }

 private:
  engine::Handle<engine::Text> numText_;
  engine::Handle<engine::Image> progressImage_;
  bool isVictoryPanel_;
  bool hasUnlock_ = false;
  std::function<void()> endCall_;
  engine::Tween tweener_;
};

}  // namespace screens
