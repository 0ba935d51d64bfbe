#pragma once
// Short haptic impacts while the player has vibration on. The first controller made is the instance; its object
// persists across scenes.
#include "engine/component.h"

namespace platform {

class VibrationController final : public engine::Component {
 public:
  // Null before the main scene made one.
  static VibrationController* I();
  // Adds the controller to a new object of the main scene.
  static void Create();

  void OnCreated() override;
  void OnDestroyed() override;

  bool IsShockdOn() const { return isShockdOn_; }
  // Not stored here: the settings screens write the settings record when they close.
  void SetShockOn(bool b_open) {
    if (isShockdOn_ != b_open) isShockdOn_ = b_open;
  }
  void ImpactL() const { Play("light"); }
  void Impact() const { Play("medium"); }
  void ImpactM() const { Play("medium"); }
  void ImpactH() const { Play("heavy"); }

  static bool HapticsSupported();
  // What the device said when this controller was made.
  bool DeviceHasHaptics() const { return hapticsSupported_; }

 private:
  void Play(const char* style) const;

  bool isShockdOn_ = false;
  bool hapticsSupported_ = false;
  bool isInstance_ = false;
};

}  // namespace platform
