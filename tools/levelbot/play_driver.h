#pragma once
// Plays whole levels by the model alone. Needs a running engine with the puzzle's configuration loaded.
#include <cstdint>
#include <string>
#include <vector>

#include "levelbot/model_controller.h"
#include "levelbot/move_policy.h"

namespace levelbot {

struct PlayOptions {
  float moveSeconds = 2;  // level time that a move, or a look that finds none, takes
  bool checkInvariants = true;
};

struct PlayResult {
  bool won = false;
  int moves = 0;
  float secondsLeft = 0;
  // Errors that the model logged and broken invariants.
  std::vector<std::string> errors;
};

// Plays a loaded stage on until the level ends or something breaks.
PlayResult PlayToEnd(ModelController& controller, MovePolicy& policy, const PlayOptions& options = {});

// Makes the stored player one who has passed every level below this one, at the default difficulty.
void PreparePlayer(int level);

// Builds the level as that player's first attempt and plays it; the seed fixes every random choice of the model.
PlayResult PlayLevel(int level, uint32_t seed, MovePolicy& policy, const PlayOptions& options = {});

}  // namespace levelbot
