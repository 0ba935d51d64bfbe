/*
 * Holds what the shelf types share: the lock, the plan of refill rounds and the requests to the
 * stash. The plan is a list of rounds with one size limit per product, and round_ and
 * roundSizeIndex_ mark the next entry to spend. Derived shelves draw from it when they fill a row,
 * and the push-and-refill loop alternates their overrides until one answers false.
 */
#include "puzzle/shelves/shelf_base.h"

#include <algorithm>

#include "engine/log.h"
#include "foundation/events/event_dispatcher.h"
#include "puzzle/model/game.h"

namespace puzzle {
namespace {

using foundation::EventDispatcher;

constexpr float kUnlockMergeDelay = 0.5f;
constexpr char kRequestError[] = "request next push error. ";

}  // namespace

ProductList ShelfBase::AllProducts() const {
  ProductList products = FrontProducts();
  AppendProducts(false, products);
  return products;
}

ProductList ShelfBase::FrontProducts() const {
  ProductList products;
  AppendProducts(true, products);
  return products;
}

// With both rows of a common shelf vacant and two rounds left, the first round lands in the back
// row, is pushed forward, and the second fills the back row; the next refill then answers false.
void ShelfBase::PushProductsAndReFillShelf(bool isRevive) {
  // A push can merge the stage's last triple; the next stage's stash must not refill this shelf.
  while (PushProducts(isRevive) && level_.IsInPlay(*this) && RefillShelf()) {
  }
}

void ShelfBase::SetLockStateAndCondition(bool isLocked, int condition) {
  lockTimes_ = condition;
  isLocked_ = isLocked;
  EventDispatcher::DispatchEvent<ShelfLockEvent>(this, this, condition);
}

void ShelfBase::ReduceLockTimes() {
  if (!isLocked_) return;
  // From 2 the count drops to 1 and the shelf stays locked; the next call unlocks it and checks
  // later for a triple already lying there.
  if (--lockTimes_ <= 0) {
    isLocked_ = false;
    level_.Game().DelayedSteps().Schedule(kUnlockMergeDelay, [this] { CheckMergeProducts(); });
  }
  EventDispatcher::DispatchEvent<ShelfLockEvent>(this, this, lockTimes_);
}

int ShelfBase::PlannedCount() const {
  if (!HasRoundLeft()) return 0;
  // Entries already spent in the current round are subtracted: rounds of 3, 2 and 3 with one entry
  // of the second spent leave 4.
  int count = -roundSizeIndex_;
  for (std::size_t i = round_; i < roundsSize_.size(); ++i) count += static_cast<int>(roundsSize_[i].size());
  return count;
}

void ShelfBase::ResetRound() {
  roundSizeIndex_ = 0;
  round_ = 0;
}

void ShelfBase::AddRoundSize(RoundSize roundSize) {
  // Empty rounds are dropped because RequestNextPush reads an entry of the current round without
  // checking its size.
  if (!roundSize.empty()) roundsSize_.push_back(std::move(roundSize));
}

Product* ShelfBase::RequestNextPush(bool initial) {
  if (!HasRoundLeft()) return nullptr;
  const RoundSize& round = roundsSize_[round_];
  const int maxSize = round[roundSizeIndex_];
  // The entry is spent before the stash is asked, so a failed request still moves the plan on.
  if (++roundSizeIndex_ == static_cast<int>(round.size())) {
    roundSizeIndex_ = 0;
    ++round_;
  }
  StashBase& stash = level_.Stash();
  Product* product = stash.PopProduct(this, maxSize, initial);
  if (product || stash.Count() <= 0) return product;
  engine::Log::Error(kRequestError);
  return initial ? nullptr : stash.PopHeldBack(maxSize);
}

ProductList ShelfBase::RequestNextRoundPush(bool initial) {
  ProductList products;
  if (!HasRoundLeft()) return products;
  // Takes the round as a whole, from its first entry, even if single requests had begun it.
  roundSizeIndex_ = 0;
  const RoundSize& round = roundsSize_[round_++];
  products.reserve(round.size());
  for (const int maxSize : round) {
    if (Product* product = level_.Stash().PopProduct(this, maxSize, initial))
      products.push_back(product);
    else
      engine::Log::Error(kRequestError);
  }
  return products;
}

bool ShelfBase::AcceptPutBack(Product* product, int index) {
  if (!isLocked_) return false;
  // It will be dealt again, so it gives up the tiles it kept while collected and counts as in play once more.
  if (ShelfBase* origin = product->Shelf()) origin->RemoveProduct(product);
  product->SetCollected(false);
  level_.Stash().AddProduct(product);
  product->PutOnShelf(this, index, true);
  EventDispatcher::DispatchEvent<ProductReturnToShelfEvent>(this, this, product);
  return true;
}

}  // namespace puzzle
