/*
 * Builds the shelf object that matches a place's type and passes its ownership to the caller; a
 * type without a case, such as NoPush, yields null.
 */
#include "puzzle/shelves/shelf_factory.h"

#include "puzzle/shelves/common_shelf.h"
#include "puzzle/shelves/single_push_shelf.h"

namespace puzzle {

std::unique_ptr<ShelfBase> ShelfFactory::CreateShelf(const ShelfPlace& place, Level& level, int index) {
  switch (place.Type) {
    case ShelfType::Common:
      return std::make_unique<CommonShelf>(level, place.Size, index);
    case ShelfType::Single:
      return std::make_unique<SinglePushShelf>(level, place.Size, index);
    default:
      return nullptr;
  }
}

}  // namespace puzzle
