#pragma once
// The hidden supply of goods of one stage. It owns every product it has made, wherever that is now.
#include <deque>

#include "puzzle/model/product.h"

namespace puzzle {

class Level;

class StashBase {
 public:
  StashBase() = default;
  StashBase(const StashBase&) = delete;
  StashBase& operator=(const StashBase&) = delete;
  virtual ~StashBase() = default;

  // Set by the level; nothing can be popped before.
  puzzle::Level* Level() const { return level_; }
  void SetLevel(puzzle::Level* level) { level_ = level; }

  // Its stage is about to be filled.
  virtual void OnStageStart() {}

  // Goods still obtainable, made or not.
  virtual int Count() const = 0;
  // The goods held now.
  virtual const ProductList& AllProducts() const = 0;
  // To be called after held products have changed kind.
  virtual void UpdateProducts() {}
  virtual void AddProduct(Product* product) = 0;
  // One product for a place of `shelf`, or null. `initial` marks the fill at the start of a stage.
  virtual Product* PopProduct(ShelfBase* shelf, int maxSize, bool initial) = 0;
  // Any product that fits, for a refill that PopProduct has refused: the stage cannot end while goods stay here.
  virtual Product* PopHeldBack(int maxSize) = 0;
  // The first held plain product of the kind, or null; how many there are.
  Product* GetProductWithId(int productId) const;
  int GetProductCountWithId(int productId) const;
  // Moves `count` products of the kind into `receiver`; true when there were enough.
  virtual bool PopProductsWithId(int productId, int count, ProductList& receiver) = 0;

  // A product that this stash owns but does not hold yet.
  Product* MakeProduct(const ProductData* config, ProductExtra extra) { return &made_.emplace_back(config, extra); }
  // The same for a group of three, which the gold-block activity may turn gold.
  ProductList MakeGroup(const ProductData& config, int productSurplus, bool controlCount, int stageIndex);
  const std::deque<Product>& MadeProducts() const { return made_; }

 protected:
  // Passes a product on its way to a shelf through the stage's question-mark rule.
  Product* HandOut(Product* product) const;

 private:
  puzzle::Level* level_ = nullptr;
  std::deque<Product> made_;
};

}  // namespace puzzle
