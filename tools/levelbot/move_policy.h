#pragma once
// Chooses moves from what a player can see of a level.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "puzzle/model/level.h"

namespace levelbot {

// A drag of a front product onto a free place.
struct Move {
  puzzle::Product* product = nullptr;
  puzzle::ShelfBase* target = nullptr;
  int place = 0;  // its first tile

  // The tile to let go over.
  int Tile() const { return place + puzzle::kPlaceSize / 2; }
};

class MovePolicy {
 public:
  virtual ~MovePolicy() = default;
  // Nothing when there is no move worth making now, for instance while a triple is about to merge.
  virtual std::optional<Move> ChooseMove(const puzzle::Level& level) = 0;
};

// "greedy" or "random"; null for any other name.
std::unique_ptr<MovePolicy> MakePolicy(std::string_view name, uint32_t seed);

}  // namespace levelbot
