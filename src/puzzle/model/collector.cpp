/*
 * Keeps the products of the bar grouped by kind, so that a triple shows up as three neighbours. A
 * completed triple leaves the list at once, but its merge is announced only after the flight,
 * through the delayed steps of the game. Products can also go back from the right end to a shelf.
 */
#include "puzzle/model/collector.h"

#include <algorithm>

#include "data/config/config_manager.h"
#include "foundation/events/event_dispatcher.h"
#include "puzzle/model/game.h"
#include "puzzle/ports/view_port.h"
#include "puzzle/tables/level_view_const.h"

namespace puzzle {
namespace {

using foundation::EventDispatcher;

// How long a completed triple rests in the bar after its flight.
constexpr float kRestTime = 0.1f;

void Reveal(Product* product) {
  if (!product->IsQuestionMark()) return;
  engine::Service<ViewPort>().FromQuestionMarkBlockToNone(product);
  product->SetProductExtra(ProductExtra::None);
}

}  // namespace

void Collector::AnnounceMerge(const foundation::IEventSender* sender, const ProductList& triple, bool useHint) {
  EventDispatcher::DispatchEvent<ProductsDestroyedEvent>(sender, triple[0], triple[1], triple[2], useHint);
  EventDispatcher::DispatchEvent<ProductsMergeEvent>(sender, triple[0]->ID(), triple, useHint);
}

int Collector::GetCollectedProductIndex(const Product* product) const {
  const auto found = std::ranges::find(products_, product);
  return found == products_.end() ? -1 : static_cast<int>(found - products_.begin());
}

// Without a product of its kind the new one goes to the right end; with A A B, another A lands
// before B. Capacity is not checked here, so the caller has to look at Remaining().
bool Collector::HintCollectProduct(Product* product, bool isCar) {
  const auto sameKind = [id = product->ID()](const Product* other) { return other->ID() == id; };
  const auto runEnd = std::find_if_not(std::ranges::find_if(products_, sameKind), products_.end(), sameKind);
  products_.insert(runEnd, product);
  product->SetCollected(true);
  // Sent before the triple is taken out, while the product still has an index in the bar.
  EventDispatcher::DispatchEvent<ProductCollectedEvent>(this, product, GetCollectedProductIndex(product), isCar);

  const ProductList triple = TakeOutTriple();
  if (triple.empty()) return false;
  std::ranges::for_each(triple, Reveal);
  const float flight = data::ConfigManager::GetConfigOrEmpty<LevelViewConst>().ProductCollectingDuration;
  // As a delayed step, the announcement waits while a lost level may be revived and is dropped
  // when the level is left.
  game_.DelayedSteps().Schedule(flight + kRestTime, [this, triple] { AnnounceMerge(this, triple, true); });
  return true;
}

ProductList Collector::TakeOutTriple() {
  int length = 0;
  for (auto last = products_.begin(); last != products_.end(); ++last) {
    // At the first product length is still 0, which keeps last[-1] from being read before the
    // beginning.
    length = length > 0 && last[-1]->ID() == last[0]->ID() ? length + 1 : 1;
    if (length < MergeCount) continue;
    // Copied before erase, which invalidates the iterators.
    ProductList triple{last[0], last[-1], last[-2]};
    for (Product* product : triple) product->SetDestroyed(true);
    products_.erase(last + 1 - MergeCount, last + 1);
    return triple;
  }
  return {};
}

bool Collector::MoveProduct(Product* moveProduct) {
  return moveProduct->Shelf() && moveProduct->Shelf()->CheckMergeProducts();
}

bool Collector::ReturnCollectedProduct(ShelfBase* targetShelf, int targetIndex) {
  if (products_.empty()) return false;
  Product* product = products_.back();
  // The product leaves the bar only once the shelf has accepted it, so a refusal changes nothing
  // here.
  if (!targetShelf->PutBackProduct(product, targetIndex)) return false;
  products_.pop_back();
  EventDispatcher::DispatchEvent<ProductReturnedToShelf>(this, product);
  return true;
}

}  // namespace puzzle
