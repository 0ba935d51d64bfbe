#include "play/guides/tutorial_move.h"

#include <algorithm>

namespace play {
namespace {

using puzzle::Product;
using puzzle::ProductList;

// The odd one out of a row; null for a pair, which is left to be completed.
Product* StartOf(const ProductList& row) {
  if (row.size() == 1) return row[0];
  const bool pair = row[0]->ID() == row[1]->ID();
  if (row.size() == 2) return pair ? nullptr : row[0];
  if (pair) return row[2];
  return row[0]->ID() == row[2]->ID() ? row[1] : row[0];
}

}  // namespace

TutorialMove ChooseTutorialMove(const std::vector<ProductList>& frontRows) {
  const auto source = std::ranges::find_if(frontRows, StartOf);
  if (source == frontRows.end()) return {};
  Product* start = StartOf(*source);
  const auto target = std::ranges::find_if(frontRows, [start](const ProductList& row) {
    return row.size() == 2 && row[0] != start && row[1] != start && row[0]->ID() == start->ID();
  });
  return {start, target == frontRows.end() ? nullptr : target->front()};
}

}  // namespace play
