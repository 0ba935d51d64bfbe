#pragma once
// Works on the triple that takes the fewest moves; when the front rows hold none, it clears a row to uncover the
// most useful goods behind it. It remembers nothing between moves.
#include "levelbot/board.h"
#include "levelbot/move_policy.h"

namespace levelbot {

class GreedyPolicy : public MovePolicy {
 public:
  std::optional<Move> ChooseMove(const puzzle::Level& level) override;

 private:
  using Place = Board::Place;
  using Row = Board::Row;

  // Three neighbouring places to be filled with one kind.
  struct Triple {
    std::span<const Place> places;
    int kind = 0;
    int moves = 0;
  };

  std::optional<Triple> FindCheapestTriple() const;
  std::optional<Move> WorkOn(const Triple& triple);
  std::optional<Move> UncoverGoods();
  // Takes the product to the best free place outside `avoid`.
  std::optional<Move> MoveAside(const Place& from, std::span<const Place> avoid) const;
  const puzzle::ProductList& BackRow(const Row& row);

  Board board_;
  puzzle::ProductList backRow_;
};

}  // namespace levelbot
