/*
 * Rebuilds the snapshot from the level's unlocked shelves, so that a policy can weigh moves
 * without asking the shelves again.
 */
#include "levelbot/board.h"

namespace levelbot {

void Board::Read(const puzzle::Level& level) {
  rows_.clear();
  places_.clear();
  counts_.Clear();
  freeCount_ = 0;
  for (puzzle::ShelfBase* shelf : level.Shelves()) {
    const bool common = shelf->Type() == puzzle::ShelfType::Common;
    // A shelf of another type counts as one place, and is left out once it has no product in
    // front.
    if (shelf->IsLocked() || (!common && !shelf->GetProductWithIndex(0))) continue;
    Row row{shelf, static_cast<int>(places_.size()), common ? shelf->Size() / puzzle::kPlaceSize : 1, 0, common};
    for (int i = 0; i < row.size; ++i) {
      const int tile = i * puzzle::kPlaceSize;
      puzzle::Product* product = shelf->GetProductWithIndex(tile);
      // A collected product still fills its place, so it is neither counted nor free.
      const int kind = product && !product->Collected() ? product->ID() : 0;
      places_.push_back({shelf, tile, product, kind});
      if (kind != 0) counts_.Add(kind);
      if (!product) ++row.free;
    }
    freeCount_ += row.free;
    rows_.push_back(row);
  }
}

}  // namespace levelbot
