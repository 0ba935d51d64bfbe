/*
 * Rolls the dice on each look while slip_ is above 0, and falls back on the greedy move when the
 * random policy finds none.
 */
#include "levelbot/skilled_policy.h"

namespace levelbot {

std::optional<Move> SkilledPolicy::ChooseMove(const puzzle::Level& level) {
  if (slip_ > 0 && dice_.Value() < slip_) {
    if (const std::optional<Move> move = random_.ChooseMove(level)) return move;
  }
  return greedy_.ChooseMove(level);
}

}  // namespace levelbot
