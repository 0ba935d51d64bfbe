#pragma once
// The gift offers that may pop up during play.

namespace puzzle {

class GiftPort {
 public:
  virtual ~GiftPort() = default;

  // Tries the offers of the trigger position UsingPropAfterInGameScene.
  virtual void TryAutoPopGiftInGame() {}
};

}  // namespace puzzle
