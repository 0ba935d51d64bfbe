#pragma once
// Whether an interstitial may be offered in this level; a purchase that removes ads ends it.
#include "engine/component.h"

namespace play::GameScene {

class NoAds final : public engine::Component {
 public:
  void Init() { isCanPlay = false; }
  void Reset() { isCanPlay = false; }
  void Show();
  bool IsCanPlay() const { return isCanPlay; }

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  bool isCanPlay = false;
};

}  // namespace play::GameScene
