#pragma once
// The activities' countdowns: "Language371" (days, hours) from a day on, else hours:minutes:seconds.
#include <string>

namespace engine {
class Text;
}

namespace activities {

void WriteRoadCountdown(engine::Text* text, int seconds);
// Runs a countdown on frame time: it drops whenever more than a second has gathered.
class SecondsCountdown {
 public:
  void Reset(float seconds) {
    left_ = seconds;
    gathered_ = 0;
  }
  // Whether the shown value changed.
  bool Advance(double delta);
  float Left() const { return left_; }
  // Advances and rewrites `text` when the value changed; whether it has just reached 0.
  bool Tick(double delta, engine::Text* text);

 private:
  float left_ = 0;
  double gathered_ = 0;
};

}  // namespace activities
