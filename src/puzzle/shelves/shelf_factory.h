#pragma once
#include <memory>

#include "puzzle/shelves/shelf_base.h"

namespace puzzle {

class ShelfFactory {
 public:
  // Null for a type that shelf models may not carry.
  static std::unique_ptr<ShelfBase> CreateShelf(const ShelfPlace& place, Level& level, int index);
};

}  // namespace puzzle
