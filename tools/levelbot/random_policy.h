#pragma once
// Any legal move. It loses most levels, and reaches states that good play never does.
#include "engine/random.h"
#include "levelbot/board.h"
#include "levelbot/move_policy.h"

namespace levelbot {

class RandomPolicy : public MovePolicy {
 public:
  explicit RandomPolicy(uint32_t seed) : random_(seed) {}
  std::optional<Move> ChooseMove(const puzzle::Level& level) override;

 private:
  template <class Accept>
  const Board::Place* PickPlace(Accept accept);

  engine::Random random_;
  Board board_;
};

}  // namespace levelbot
