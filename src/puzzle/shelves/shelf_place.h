#pragma once
// The authored values of one shelf of a stage.

namespace puzzle {

enum class ShelfType : int { Common = 0, Single = 1, NoPush = 2 };

struct ShelfPlace {
  int Size = 9;  // tiles
  ShelfType Type = ShelfType::Common;
  int Order = 0;  // a stage's shelves are sorted by it
  int Group = 0;
  int MoveGroup = 0;
  float TileWidth = 0.5f;
  float ZRandom = 0;  // bound of the tiles' depth jitter
};

}  // namespace puzzle
