/*
 * Holds parked products in a plain list without rows or places, so each one gets index 0.
 */
#include "puzzle/shelves/no_push_shelf.h"

#include "foundation/events/event_dispatcher.h"
#include "puzzle/model/level.h"

namespace puzzle {

using foundation::EventDispatcher;

NoPushShelf::NoPushShelf(puzzle::Level& level, int size, int index) : ShelfBase(level, size, index) {
  // Starts unlocked, so AcceptPutBack would refuse goods here.
  SetLockStateAndCondition(false, 0);
}

void NoPushShelf::AddProduct(Product* product) {
  product->PutOnShelf(this, 0, true);
  products_.push_back(product);
  EventDispatcher::DispatchEvent<ProductAddedToShelfEvent>(this, this, product);
}

void NoPushShelf::ReturnProductsToStash(const ProductList& products, bool isRevive) {
  for (Product* product : products) {
    Level().Stash().AddProduct(product);
    EventDispatcher::DispatchEvent<ProductReturnToStashEvent>(this, this, product, isRevive);
  }
  // Empties the whole list, whichever products were passed, and only after their events have gone
  // out.
  products_.clear();
}

}  // namespace puzzle
