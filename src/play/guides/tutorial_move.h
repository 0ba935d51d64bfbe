#pragma once
// Chooses the move that the tutorial's hand shows.
#include <vector>

#include "puzzle/model/product.h"

namespace play {

struct TutorialMove {
  puzzle::Product* start = nullptr;   // the product to pick up
  puzzle::Product* target = nullptr;  // one of the pair to put it next to
};

// From the front rows that hold anything, in shelf order. What is not found stays null.
TutorialMove ChooseTutorialMove(const std::vector<puzzle::ProductList>& frontRows);

}  // namespace play
