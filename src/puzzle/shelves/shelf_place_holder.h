#pragma once
// Marks where a shelf stands in a shelf model: tile i spans local x from i to i + 1 tile widths.
#include "engine/component.h"
#include "puzzle/shelves/shelf_place.h"

namespace puzzle {

class ShelfPlaceHolder : public engine::Component {
 public:
  explicit ShelfPlaceHolder(const ShelfPlace& place = {}) : place_(place) {}

  const ShelfPlace& Place() const { return place_; }
  int Size() const { return place_.Size; }
  ShelfType Type() const { return place_.Type; }
  int Order() const { return place_.Order; }
  int Group() const { return place_.Group; }
  int MoveGroup() const { return place_.MoveGroup; }
  float TileWidth() const { return place_.TileWidth; }
  float ZRandom() const { return place_.ZRandom; }

 private:
  ShelfPlace place_;
};

}  // namespace puzzle
