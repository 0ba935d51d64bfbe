#pragma once
// The bar that the hint and the shopping car fill. Three of a kind leave it and, a moment later, count as a merge.
#include <array>

#include "foundation/events/event.h"
#include "puzzle/model/product.h"

namespace puzzle {

class Game;

class Collector : public foundation::IEventSender {
 public:
  static constexpr int Capacity = 7;
  static constexpr int MergeCount = kGroupSize;
  static constexpr int ProductSize = kPlaceSize;

  struct ProductCollectedEvent : foundation::EventBase<puzzle::Product*, int, bool> {
    puzzle::Product* Product() const { return Field1(); }
    int IndexInCollector() const { return Field2(); }
    bool IsCar() const { return Field3(); }
  };
  struct ProductReturnedToShelf : foundation::EventBase<Product*> {
    Product* ReturnedProduct() const { return Field1(); }
  };
  // A triple vanishes, from the collector (UsingHint) or from a shelf.
  struct ProductsDestroyedEvent : foundation::EventBase<Product*, Product*, Product*, bool> {
    Product* Product_1() const { return Field1(); }
    Product* Product_2() const { return Field2(); }
    Product* Product_3() const { return Field3(); }
    bool UsingHint() const { return Field4(); }
    bool ContainsProduct(const Product* product) const {
      return product == Field1() || product == Field2() || product == Field3();
    }
    std::array<Product*, MergeCount> GetDestroyedProducts() const { return {Field1(), Field2(), Field3()}; }
  };
  // Follows the destroyed event; the play controller answers with Game::OnProductsMerge.
  struct ProductsMergeEvent : foundation::EventBase<int, ProductList, bool> {
    int ProductId() const { return Field1(); }
    const ProductList& Products() const { return Field2(); }
    bool UseHint() const { return Field3(); }
  };

  // Raises the destroyed event and the merge event of a triple.
  static void AnnounceMerge(const foundation::IEventSender* sender, const ProductList& triple, bool useHint);

  explicit Collector(Game& game) : game_(game) {}

  // From left to right.
  const ProductList& Products() const { return products_; }
  bool Full() const { return Remaining() <= 0; }
  int Remaining() const { return Capacity - static_cast<int>(products_.size()); }
  // -1 when the bar does not hold the product.
  int GetCollectedProductIndex(const Product* product) const;

  // Puts the product behind the run of its kind; true when that completes a triple.
  bool HintCollectProduct(Product* product, bool isCar);
  // Runs the merge check of the product's shelf.
  bool MoveProduct(Product* moveProduct);
  // Offers the right-most product to the shelf; true when it was taken.
  bool ReturnCollectedProduct(ShelfBase* targetShelf, int targetIndex);

 private:
  // The first three of a kind side by side, right-most first; empty when there are none.
  ProductList TakeOutTriple();

  Game& game_;
  ProductList products_;
};

}  // namespace puzzle
