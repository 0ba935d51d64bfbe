/*
 * Reads the board and pairs a randomly picked product with a randomly picked free place; if either
 * is lacking, there is no move.
 */
#include "levelbot/random_policy.h"

#include <algorithm>

namespace levelbot {

template <class Accept>
const Board::Place* RandomPolicy::PickPlace(Accept accept) {
  // Only accepted places use up the skip: with 2 drawn, the third accepted place is returned.
  int skip = random_.Range(0, static_cast<int>(std::ranges::count_if(board_.Places(), accept)));
  for (const Board::Place& place : board_.Places()) {
    if (accept(place) && skip-- == 0) return &place;
  }
  return nullptr;
}

std::optional<Move> RandomPolicy::ChooseMove(const puzzle::Level& level) {
  board_.Read(level);
  const Board::Place* from = PickPlace([](const Board::Place& place) { return place.kind != 0; });
  const Board::Place* to = PickPlace([](const Board::Place& place) { return !place.product; });
  if (!from || !to) return std::nullopt;
  return Move{from->product, to->shelf, to->tile};
}

}  // namespace levelbot
