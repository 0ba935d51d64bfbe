#pragma once
// A stash whose goods are fixed and shuffled up front.
#include <memory>

#include "puzzle/stash/stash_base.h"

namespace puzzle {

struct LevelData;

class CommonStash : public StashBase {
 public:
  // The stage's fixed goods, topped up from its sets.
  static std::shared_ptr<CommonStash> CreateStash(const LevelData& levelData, int stageIndex);

  int Count() const override { return static_cast<int>(products_.size()); }
  const ProductList& AllProducts() const override { return products_; }
  // Both shuffle the whole stash.
  void AddProduct(Product* product) override { AddProducts({product}); }
  void AddProducts(const ProductList& products);
  // The first that fits; gold goods only when the activity allows one more.
  Product* PopProduct(ShelfBase* shelf, int maxSize, bool initial) override;
  Product* PopHeldBack(int maxSize) override;
  // Moves what there is, even when that is too few.
  bool PopProductsWithId(int productId, int count, ProductList& receiver) override;

 protected:
  ProductList products_;

 private:
  template <class Accept>
  Product* TakeFirst(Accept accept);
};

}  // namespace puzzle
