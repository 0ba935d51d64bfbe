#pragma once
// The ordinary shelf: goods are picked from and dropped on its front row, where three of a kind side by side merge.
#include "puzzle/shelves/shelf_base.h"

namespace puzzle {

class CommonShelf final : public ShelfBase {
 public:
  CommonShelf(puzzle::Level& level, int size, int index);

  ShelfType Type() const override { return ShelfType::Common; }
  bool Empty() const override;
  int FrontEmpty() const override;
  bool Full() const override;
  void AppendProducts(bool front, ProductList& out) const override;
  int AllProductCount() const override;
  int FrontProductCount() const override;
  float GetProductCenterIndex(int index, int size) const override;

  void HitIndex(int index) override;
  Product* GetProductWithIndex(int index) const override;
  // Puts the product on the free place nearest to the tile and schedules its landing check.
  bool InputProductWithIndex(int index, Product* product) override;

  bool CheckMergeProducts() override;
  void RefreshProductSize(Product* product, int oldSize) override;
  void InitialFillShelf(bool front) override;
  void ReturnProductsToStash(const ProductList& products, bool isRevive) override;
  bool RefillShelf() override;
  bool PutBackProduct(Product* product, int index) override;
  bool RemoveProduct(Product* product) override;
  bool PushProducts(bool isRevive) override;

  // Puts the products on random places of the row. A list longer than the row goes back to the stash.
  void InitialFillShelf(const ProductList& products, bool front);
  // `index` is the first tile of a place.
  void AddProduct(int index, Product* product, bool front);
  // The first tiles of up to `productCount` random places, ascending.
  std::vector<int> GetAddProductIndices(int productCount) const;
  void ReturnProductToStash(Product* product);
  // Moves a front product into the back row; whatever stood behind it returns to the stash.
  void PullProductBack(Product* product);
  // One entry per tile: the product covering it, or null.
  const ProductList& GetProducts(bool front) const { return front ? frontProducts_ : backProducts_; }

  int PlaceCount() const { return Size() / kPlaceSize; }
  // The first tile of the leftmost free front place; -1 when there is none.
  int FirstFreePlace() const;
  // Where the shelf's view shows that place, which must exist.
  template <class ShelfView>
  auto GetEmptyIndexVector2(const ShelfView& shelfView) const {
    return shelfView.GetProductLocalPosition(FirstFreePlace(), kPlaceSize, true);
  }

 private:
  ProductList& Row(bool front) { return front ? frontProducts_ : backProducts_; }
  void MarkTiles(bool front, int index, int size, Product* product);
  int NearestFreePlace(int index, int productSize) const;
  bool FillRowFromPlan(bool front, bool initial);
  void ReturnToStash(Product* product, bool isRevive);

  ProductList frontProducts_;
  ProductList backProducts_;
};

}  // namespace puzzle
