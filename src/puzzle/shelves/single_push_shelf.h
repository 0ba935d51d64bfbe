#pragma once
// A dispenser: one product in front, one behind, one more per round of its plan. It takes no drops.
#include "puzzle/shelves/shelf_base.h"

namespace puzzle {

class SinglePushShelf final : public ShelfBase {
 public:
  using ShelfBase::ShelfBase;

  ShelfType Type() const override { return ShelfType::Single; }
  bool Empty() const override { return !front_ && !back_; }
  void AppendProducts(bool front, ProductList& out) const override;
  int AllProductCount() const override;
  int FrontProductCount() const override { return front_ ? 1 : 0; }

  void HitIndex(int index) override;
  Product* GetProductWithIndex(int /*index*/) const override { return front_; }

  void SetRound(int round) override;
  void InitialFillShelf(bool front) override;
  void ReturnProductsToStash(const ProductList& products, bool isRevive) override;
  bool RefillShelf() override;
  bool PutBackProduct(Product* product, int index) override;
  bool RemoveProduct(Product* product) override;
  bool PushProducts(bool isRevive) override;

  void AddProduct(bool front, Product* product);
  // Moves the front product behind; the one that stood there returns to the stash.
  void PullProductBack();

 private:
  Product*& Slot(bool front) { return front ? front_ : back_; }
  bool FillSlot(bool front, bool initial);
  void AnnounceRemaining();

  Product* front_ = nullptr;
  Product* back_ = nullptr;
};

}  // namespace puzzle
