#pragma once
// How many goods of each kind a list holds, with the kinds in the order they were first met.
#include "data/config/ordered_map.h"
#include "puzzle/model/product.h"

namespace puzzle {

using KindCounts = data::OrderedMap<int, int>;

inline void CountKinds(const ProductList& products, KindCounts& counts) {
  for (const Product* product : products) ++counts[product->ID()];
}

}  // namespace puzzle
