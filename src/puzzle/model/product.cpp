/*
 * Records a product's shelf position and reports its landing to the game, unless it has no shelf.
 */
#include "puzzle/model/product.h"

#include "puzzle/model/game.h"

namespace puzzle {

void Product::PutOnShelf(ShelfBase* shelf, int index, bool front) {
  shelf_ = shelf;
  index_ = index;
  front_ = front;
}

void Product::Hit() {
  if (shelf_) shelf_->Level().Game().CollectProduct(this, false, false);
}

}  // namespace puzzle
