#pragma once
// A player who mostly sees the best move: with the chance `slip` a look makes any legal move instead.
#include "engine/random.h"
#include "levelbot/greedy_policy.h"
#include "levelbot/random_policy.h"

namespace levelbot {

class SkilledPolicy : public MovePolicy {
 public:
  SkilledPolicy(uint32_t seed, float slip) : random_(seed), dice_(seed ^ 0x5bd1e995u), slip_(slip) {}
  std::optional<Move> ChooseMove(const puzzle::Level& level) override;

 private:
  GreedyPolicy greedy_;
  RandomPolicy random_;
  engine::Random dice_;
  float slip_;
};

}  // namespace levelbot
