#pragma once
// The running combo: its count, and a bar of the time left to raise it.
#include "engine/tween/tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace puzzle {
class Game;
}

namespace play {

class ComboBar {
 public:
  // The fill's parent is the bar's track; it is shown only during a combo.
  ComboBar(engine::Image* fill, engine::Text* text) : fill_(fill), text_(text) {}

  void OnComboChanged(const puzzle::Game& game);
  void ShowTimeLeft(const puzzle::Game& game);

 private:
  void ShowComboScaleAnim();

  engine::Image* fill_;
  engine::Text* text_;
  engine::Tween pulse_;
};

}  // namespace play
