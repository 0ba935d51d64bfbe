#pragma once
// Pools the goods of one row of all common shelves and deals them again, so that a row starts with a pair and goods
// of other kinds.
#include <vector>

#include "puzzle/model/product.h"

namespace puzzle {

class RowDealer {
 public:
  // Question-mark blocks make up a pair only on the player's first level.
  explicit RowDealer(bool firstLevel) : firstLevel_(firstLevel) {}

  void Add(const ProductList& products);
  ProductList GetFixedCountProducts(int needCount);

 private:
  void AddFixedCountSameProduct(ProductList& target, int needCount);
  void AddFixedCountDifferentProduct(ProductList& target, int needCount);
  void DropEmptyKinds();

  bool firstLevel_;
  std::vector<ProductList> kinds_;  // in order of first appearance; none is empty
};

}  // namespace puzzle
