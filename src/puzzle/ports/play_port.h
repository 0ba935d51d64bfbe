#pragma once
// What the model asks of the play controller.

namespace puzzle {

class Game;

class PlayPort {
 public:
  virtual ~PlayPort() = default;

  // Without a controller the model is always in play.
  virtual bool Playing() const { return true; }
  virtual Game* RunningGame() const { return nullptr; }
  // The level being played or just played.
  virtual int CurrentLevel() const { return 0; }
};

}  // namespace puzzle
