#pragma once
// A shelf: a front and a back row of tiles, a lock, and a plan of refill rounds.
//
// A collected product keeps its tiles until its view removes it. FrontEmpty, Full and the product lists treat it as
// gone; Empty, drops, pushes and refills treat its tiles as taken.
#include <vector>

#include "engine/handle.h"
#include "foundation/events/event.h"
#include "puzzle/model/product.h"
#include "puzzle/shelves/shelf_place.h"

namespace puzzle {

class Level;

class ShelfBase : public engine::Lifetimed, public foundation::IEventSender {
 public:
  template <class... More>
  struct ShelfEvent : foundation::EventBase<ShelfBase*, More...> {
    ShelfBase* Shelf() const { return this->Field1(); }
  };
  template <class... More>
  struct ShelfProductEvent : ShelfEvent<puzzle::Product*, More...> {
    puzzle::Product* Product() const { return this->Field2(); }
  };
  // From the stash or the hint.
  struct ProductAddedToShelfEvent : ShelfProductEvent<> {};
  // Dropped by the player.
  struct ProductMoveToShelfEvent : ShelfProductEvent<> {};
  struct ProductPulledBackEvent : ShelfProductEvent<> {};
  struct ProductPushedFrontEvent : ShelfProductEvent<> {};
  // From the collector.
  struct ProductReturnToShelfEvent : ShelfProductEvent<> {};
  struct ProductReturnToStashEvent : ShelfProductEvent<bool> {
    bool isRevive() const { return Field3(); }
  };
  struct ShelfInfoInitEvent : ShelfEvent<int> {
    int TotalCount() const { return Field2(); }
  };
  struct ShelfInfoUpdateEvent : ShelfEvent<int> {
    int ReamingCount() const { return Field2(); }
  };
  struct ShelfLockEvent : ShelfEvent<int> {
    // Merges still needed; 0 or less once unlocked.
    int UnlockCondition() const { return Field2(); }
  };
  struct ShelfPushedProductsFrontEvent : ShelfEvent<> {};

  // One entry per product to request: the largest size it may have.
  using RoundSize = std::vector<int>;

  ShelfBase(puzzle::Level& level, int size, int index) : level_(level), size_(size), index_(index) {}

  puzzle::Level& Level() const { return level_; }
  int Index() const { return index_; }
  int Size() const { return size_; }
  virtual ShelfType Type() const = 0;

  // Contents.
  virtual bool Empty() const = 0;
  // Free places of the front row.
  virtual int FrontEmpty() const { return 0; }
  // Nothing more can be dropped here.
  virtual bool Full() const { return true; }
  // Appends the uncollected products of one row, left to right.
  virtual void AppendProducts(bool front, ProductList& out) const = 0;
  ProductList AllProducts() const;
  ProductList FrontProducts() const;
  virtual int AllProductCount() const = 0;
  virtual int FrontProductCount() const = 0;
  // In tiles from the left edge.
  virtual float GetProductCenterIndex(int /*index*/, int /*size*/) const { return static_cast<float>(size_) * 0.5f; }

  // Input. `index` is the tile under the finger.
  virtual void HitIndex(int index) = 0;
  virtual Product* GetProductWithIndex(int index) const = 0;
  // False refuses the drop.
  virtual bool InputProductWithIndex(int /*index*/, Product* /*product*/) { return false; }

  // Changes.
  // Merges the leftmost triple of the front row; true when there was one.
  virtual bool CheckMergeProducts() { return false; }
  // Marks the tiles again after the product's kind was replaced.
  virtual void RefreshProductSize(Product* /*product*/, int /*oldSize*/) {}
  virtual void InitialFillShelf(bool front) = 0;
  virtual void ReturnProductsToStash(const ProductList& products, bool isRevive) = 0;
  // Fills an empty back row; true when a product came.
  virtual bool RefillShelf() = 0;
  // Takes a product back from the collector; false refuses.
  virtual bool PutBackProduct(Product* product, int index) = 0;
  // False when the shelf does not hold the product where it claims to be.
  virtual bool RemoveProduct(Product* product) = 0;
  // Moves the back row into an empty front row; the result says whether a refill may follow.
  virtual bool PushProducts(bool isRevive) = 0;
  // Pushes and refills in turn while both succeed. With `isRevive` the pushes merge nothing.
  void PushProductsAndReFillShelf(bool isRevive = false);

  // The lock.
  bool IsLocked() const { return isLocked_; }
  float LockTimes() const { return static_cast<float>(lockTimes_); }
  void SetLockStateAndCondition(bool isLocked, int condition);
  // Counts one merge against the lock.
  void ReduceLockTimes();

  // The refill plan.
  int Round() const { return round_; }
  virtual void SetRound(int round) { round_ = round; }
  const std::vector<RoundSize>& RoundsSize() const { return roundsSize_; }
  // Products that the plan has still to request.
  int PlannedCount() const;
  void ResetRound();
  void ResetRoundSize() { roundsSize_.clear(); }
  // A round without entries is dropped.
  void AddRoundSize(RoundSize roundSize);
  // Null when the plan is used up or the stash gives nothing. `initial` marks the fill at the start of a stage.
  virtual Product* RequestNextPush(bool initial);
  virtual ProductList RequestNextRoundPush(bool initial);

 protected:
  bool HasRoundLeft() const { return round_ < static_cast<int>(roundsSize_.size()); }
  // PutBackProduct of a shelf with room for the product: only a locked one accepts.
  bool AcceptPutBack(Product* product, int index);

 private:
  puzzle::Level& level_;
  int size_;
  int index_;
  bool isLocked_ = false;
  int lockTimes_ = 0;
  int roundSizeIndex_ = 0;
  int round_ = 0;
  std::vector<RoundSize> roundsSize_;
};

using ShelfList = std::vector<ShelfBase*>;

}  // namespace puzzle
