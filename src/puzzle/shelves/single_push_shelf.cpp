/*
 * Runs a shelf with two slots, front and back, each holding one product or null. Refills go into
 * the back slot, pushes move that product into an empty front slot, and pulls move it back again.
 * Listeners learn of each step through events, sent after the slots have been updated for that
 * step.
 */
#include "puzzle/shelves/single_push_shelf.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/events/event_dispatcher.h"
#include "puzzle/model/level.h"

namespace puzzle {
namespace {

using foundation::EventDispatcher;

bool IsUncollected(const Product* product) { return product && !product->Collected(); }

}  // namespace

void SinglePushShelf::AppendProducts(bool front, ProductList& out) const {
  if (Product* product = front ? front_ : back_; IsUncollected(product)) out.push_back(product);
}

// Skips collected products that still stand in a slot, whereas FrontProductCount and Empty look at
// the slot alone.
int SinglePushShelf::AllProductCount() const { return IsUncollected(front_) + IsUncollected(back_); }

void SinglePushShelf::HitIndex(int index) {
  if (!front_) return;
  // The product stands centred, and the bounds round outwards: a product of 4 on 9 tiles gives 2.5
  // and 6.5, so tiles 2 to 7 hit it.
  const double left = std::floor((Size() - front_->Size()) * 0.5);
  const double right = std::ceil((Size() + front_->Size()) * 0.5);
  if (left <= index && index <= right) front_->Hit();
}

void SinglePushShelf::SetRound(int round) {
  ShelfBase::SetRound(round);
  AnnounceRemaining();
}

void SinglePushShelf::InitialFillShelf(bool front) { FillSlot(front, true); }

bool SinglePushShelf::RefillShelf() { return FillSlot(false, false); }

bool SinglePushShelf::FillSlot(bool front, bool initial) {
  // Checked before the request, because a product asked for an occupied slot would have nowhere to
  // go.
  if (Slot(front)) return false;
  Product* product = RequestNextPush(initial);
  if (product) AddProduct(front, product);
  return product != nullptr;
}

void SinglePushShelf::AddProduct(bool front, Product* product) {
  // The slot must be empty: an occupant would be overwritten without going to the stash.
  Slot(front) = product;
  product->PutOnShelf(this, 0, front);
  EventDispatcher::DispatchEvent<ProductAddedToShelfEvent>(this, this, product);
}

void SinglePushShelf::ReturnProductsToStash(const ProductList& products, bool isRevive) {
  for (Product* product : products) {
    Level().Stash().AddProduct(product);
    EventDispatcher::DispatchEvent<ProductReturnToStashEvent>(this, this, product, isRevive);
    RemoveProduct(product);
    // Gives one round back per product, so that the plan can request a replacement; the round
    // stays at 0 or above.
    SetRound(std::max(Round() - 1, 0));
  }
  front_ = back_ = nullptr;
}

bool SinglePushShelf::PutBackProduct(Product* product, int index) {
  return index <= 0 && product->Size() <= Size() && AcceptPutBack(product, index);
}

bool SinglePushShelf::RemoveProduct(Product* product) {
  Product*& slot = Slot(product->Front());
  if (slot != product) return false;
  slot = nullptr;
  AnnounceRemaining();
  return true;
}

bool SinglePushShelf::PushProducts(bool /*isRevive*/) {
  // True even when nothing moved, so a refill may follow; the push and refill loop then ends when
  // RefillShelf finds the back slot taken or gets no product.
  if (front_ || !back_) return true;
  Product* product = front_ = std::exchange(back_, nullptr);
  product->PushFront();
  EventDispatcher::DispatchEvent<ProductPushedFrontEvent>(this, this, product);
  EventDispatcher::DispatchEvent<ShelfPushedProductsFrontEvent>(this, this);
  return true;
}

void SinglePushShelf::PullProductBack() {
  if (!front_) return;
  if (Product* displaced = std::exchange(back_, nullptr)) {
    Level().Stash().AddProduct(displaced);
    EventDispatcher::DispatchEvent<ProductReturnToStashEvent>(this, this, displaced, false);
  }
  Product* product = back_ = std::exchange(front_, nullptr);
  product->PullBack();
  EventDispatcher::DispatchEvent<ProductPulledBackEvent>(this, this, product);
}

void SinglePushShelf::AnnounceRemaining() {
  // Rounds not yet requested plus products on the shelf: 5 rounds, round 2 and two uncollected
  // products give 5 + 2 - 2 = 5.
  const int remaining = static_cast<int>(RoundsSize().size()) + AllProductCount() - Round();
  EventDispatcher::DispatchEvent<ShelfInfoUpdateEvent>(this, this, remaining);
}

}  // namespace puzzle
