#pragma once
// The hidden last shelf of a stage. It parks the goods that a hint takes straight from the stash, so that every
// collected product has a shelf to be removed from.
#include "puzzle/shelves/shelf_base.h"

namespace puzzle {

class NoPushShelf final : public ShelfBase {
 public:
  NoPushShelf(puzzle::Level& level, int size, int index);

  ShelfType Type() const override { return ShelfType::NoPush; }
  bool Empty() const override { return products_.empty(); }
  void AppendProducts(bool /*front*/, ProductList& /*out*/) const override {}
  int AllProductCount() const override { return 0; }
  int FrontProductCount() const override { return 0; }

  void HitIndex(int /*index*/) override {}
  Product* GetProductWithIndex(int /*index*/) const override { return nullptr; }

  void InitialFillShelf(bool /*front*/) override {}
  void ReturnProductsToStash(const ProductList& products, bool isRevive) override;
  bool RefillShelf() override { return false; }
  bool PutBackProduct(Product* /*product*/, int /*index*/) override { return false; }
  bool RemoveProduct(Product* product) override { return std::erase(products_, product) > 0; }
  bool PushProducts(bool /*isRevive*/) override { return false; }

  void AddProduct(Product* product);

 private:
  ProductList products_;
};

}  // namespace puzzle
