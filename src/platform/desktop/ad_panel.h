#pragma once
// The full-screen panel of the ad stand-in, over every layer, blocking touches: a countdown of real time and a
// close button. While it is open the game has lost focus and its scaled time holds still, as under a real ad.
#include <functional>
#include <string>

#include "engine/component.h"

namespace engine {
class Text;
}

namespace platform::desktop {

class AdPanel final : public engine::Component {
 public:
  // `done` gets whether the countdown had ended when the panel closed.
  static engine::SceneObject* Open(const std::string& titleKey, double seconds, bool autoClose,
                                   std::function<void(bool watched)> done);
  // As the close button does.
  void Close();
  bool CountdownOver() const { return watched_; }

  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void Hold();
  void Release();

  std::function<void(bool)> done_;
  engine::Text* countdown_ = nullptr;
  double endsAt_ = 0;
  bool autoClose_ = false;
  bool watched_ = false;
  bool holding_ = false;
  double heldTimeScale_ = 1;
};

// The strip of the banner at the bottom of the screen.
engine::SceneObject* OpenBannerStrip();

}  // namespace platform::desktop
