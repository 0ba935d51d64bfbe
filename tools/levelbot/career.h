#pragma once
// One player's way through the levels in order: each level is tried until it is won, every try built by the level
// builder for that player and its end told to the dynamic and the hard difficulty as the game tells them.
// Needs a running engine with the puzzle's configuration loaded and a player who has not played yet.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace levelbot {

struct CareerOptions {
  int firstLevel = 1;
  int lastLevel = 1;
  float moveSeconds = 5;
  float slip = 0;     // chance that a look makes a move other than the best
  int maxTries = 50;  // a level not won by then ends the career
};

struct LevelCareer {
  int level = 0;
  int tries = 0;
  bool won = false;
  float secondsLeft = 0;  // of the winning try
  bool isDifficult = false;
  bool isHard = false;
  bool isGenerated = false;  // no hand-made level
  std::vector<int> stages;   // LevelData ids of the first try
};

struct Career {
  std::vector<LevelCareer> levels;
  // Errors that the model or the difficulty logged, and broken invariants.
  std::vector<std::string> errors;
};

Career PlayCareer(const CareerOptions& options, uint32_t seed);

// One career per seed, each by a new player on a fresh save; `prepare` runs once the data of each has loaded.
// `errors` receives what was logged while loading and playing, each line headed by its seed.
std::vector<Career> PlayCareers(const CareerOptions& options, int seeds, std::vector<std::string>& errors,
                                const std::function<void()>& prepare = {});

}  // namespace levelbot
