#pragma once
// Chooses the goods that the hint and the shopping car send to the collector.
#include "puzzle/model/product.h"

namespace puzzle {

class Collector;
class Level;

// The kind with the most goods among those that show no question mark, or among all when each shows one.
// Answers -1 for an empty list; `maxCount` receives the kind's count.
int GetMaxCountProductId(const ProductList& products, int& maxCount);

// Appends the goods that complete the collector's best kind, or else a triple of the front rows' best kind: front
// rows first, then back rows, then the stash. False, with nothing changed, when no triple can be completed.
bool ChooseHintProducts(Level& level, const Collector& collector, ProductList& output);

}  // namespace puzzle
