/*
 * Keeps a front and a back row with one entry per tile, where a product fills consecutive tiles
 * from the start of a place. The round plan fills the rows from the stash, and once the front row
 * is vacant the back row moves forward and may merge. A product's own Front and Index tell which
 * tiles to clear, so tiles must be released before the product is given a new position. Collected
 * products can still hold tiles: they count as free in the totals but keep a row from being
 * vacant.
 */
#include "puzzle/shelves/common_shelf.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/log.h"
#include "foundation/events/event_dispatcher.h"
#include "puzzle/model/game.h"
#include "puzzle/model_random.h"

namespace puzzle {
namespace {

using foundation::EventDispatcher;

// Stricter than CountsAsFree: a collected product that still holds its tiles blocks the push or
// refill of its row.
bool IsVacant(const ProductList& row) {
  return std::ranges::all_of(row, [](const Product* tile) { return tile == nullptr; });
}

bool CountsAsFree(const Product* tile) { return !tile || tile->Collected(); }

// Every product starts on the first tile of a place.
template <class Visit>
void ForEachUncollected(const ProductList& row, Visit visit) {
  // A product spanning several places turns up at each of them; comparing with the previous one
  // visits it once.
  const Product* previous = nullptr;
  for (std::size_t tile = 0; tile < row.size(); tile += kPlaceSize) {
    Product* product = row[tile];
    if (product != previous && !CountsAsFree(product)) visit(product);
    previous = product;
  }
}

int CountUncollected(const ProductList& row) {
  int count = 0;
  ForEachUncollected(row, [&](Product*) { ++count; });
  return count;
}

}  // namespace

CommonShelf::CommonShelf(puzzle::Level& level, int size, int index)
    : ShelfBase(level, size, index), frontProducts_(size), backProducts_(size) {}

bool CommonShelf::Empty() const { return IsVacant(frontProducts_) && IsVacant(backProducts_); }

int CommonShelf::FrontEmpty() const {
  return static_cast<int>(std::ranges::count_if(frontProducts_, CountsAsFree)) / kPlaceSize;
}

// Looks for kPlaceSize free tiles in a row, so scattered free tiles don't make room.
bool CommonShelf::Full() const {
  int run = 0;
  for (const Product* tile : frontProducts_) {
    run = CountsAsFree(tile) ? run + 1 : 0;
    if (run == kPlaceSize) return false;
  }
  return true;
}

void CommonShelf::AppendProducts(bool front, ProductList& out) const {
  ForEachUncollected(GetProducts(front), [&](Product* product) { out.push_back(product); });
}

int CommonShelf::AllProductCount() const { return FrontProductCount() + CountUncollected(backProducts_); }

int CommonShelf::FrontProductCount() const { return CountUncollected(frontProducts_); }

float CommonShelf::GetProductCenterIndex(int index, int size) const {
  return static_cast<float>(index) + static_cast<float>(size) * 0.5f;
}

void CommonShelf::HitIndex(int index) {
  if (Product* product = GetProductWithIndex(index)) product->Hit();
}

Product* CommonShelf::GetProductWithIndex(int index) const {
  return index >= 0 && index < Size() ? frontProducts_[index] : nullptr;
}

int CommonShelf::FirstFreePlace() const { return NearestFreePlace(0, 0); }

// Measures from the middle of the product, and a tie goes to the left. With size 3 and places at
// tiles 0 and 3, the middles are 1 and 4, so tile 2 picks place 0. Called with 0, 0 the distance
// is the place itself, which yields the leftmost one.
int CommonShelf::NearestFreePlace(int index, int productSize) const {
  const auto distance = [&](int place) { return std::abs(place + productSize / 2 - index); };
  int best = -1;
  for (int place = 0; place + kPlaceSize <= Size(); place += kPlaceSize) {
    if (!frontProducts_[place] && (best < 0 || distance(place) < distance(best))) best = place;
  }
  return best;
}

bool CommonShelf::InputProductWithIndex(int index, Product* product) {
  const int place = NearestFreePlace(index, product->Size());
  if (place < 0) return false;
  // The new tiles are taken before the source lets go. When source and target are the same shelf,
  // this keeps the front row occupied, so the push below can't move the back row onto the chosen
  // place.
  MarkTiles(true, place, product->Size(), product);
  if (ShelfBase* source = product->Shelf()) {
    source->RemoveProduct(product);
    source->PushProductsAndReFillShelf();
  }
  // Comes after the removal, which finds the old tiles through the product's previous row and
  // index.
  product->PutOnShelf(this, place, true);
  EventDispatcher::DispatchEvent<ProductMoveToShelfEvent>(this, this, product);
  puzzle::Game& game = Level().Game();
  // The step holds a bare pointer, so the product must still exist when the landing time is over.
  game.DelayedSteps().Schedule(game.LandingTime(), [product] { product->Hit(); });
  return true;
}

// Scans from the left and stops at the first run of kGroupSize products of one ID. A free tile or
// another ID restarts the run: A, A, B, B, B merges the three B, while A, A, gap, A merges
// nothing.
bool CommonShelf::CheckMergeProducts() {
  std::array<Product*, kGroupSize> run{};
  int length = 0;
  for (int tile = 0; tile < Size() && length < kGroupSize;) {
    Product* product = frontProducts_[tile];
    if (CountsAsFree(product)) {  // a collected product belongs to the collector's triple
      length = 0;
      ++tile;
      continue;
    }
    if (length > 0 && run[0]->ID() != product->ID()) length = 0;
    run[length++] = product;
    while (tile < Size() && frontProducts_[tile] == product) ++tile;
  }
  if (length < kGroupSize) return false;

  for (Product* product : run) {
    RemoveProduct(product);
    product->SetCollected(true);
  }
  Collector::AnnounceMerge(this, ProductList(run.begin(), run.end()), false);
  return true;
}

void CommonShelf::RefreshProductSize(Product* product, int oldSize) {
  // Clears the old span, then marks the smaller of both sizes. Shrinking from 3 tiles to 2 frees
  // the third; growing claims no tile beyond the old span, which a neighbour may hold.
  if (oldSize <= 0) return;
  MarkTiles(product->Front(), product->Index(), oldSize, nullptr);
  MarkTiles(product->Front(), product->Index(), std::min(oldSize, product->Size()), product);
}

void CommonShelf::InitialFillShelf(bool front) { FillRowFromPlan(front, true); }

void CommonShelf::InitialFillShelf(const ProductList& products, bool front) {
  const int count = static_cast<int>(products.size());
  // Checked before anything is placed, so a list that is too long goes back whole and the row
  // stays as it was.
  if (count > PlaceCount()) {
    engine::Log::Error("common shelf initial fill shelf product count error");
    for (Product* product : products) Level().Stash().AddProduct(product);
    return;
  }
  auto product = products.begin();
  for (const int place : GetAddProductIndices(count)) AddProduct(place, *product++, front);
}

// Fills only the back row, and only when it is vacant; PushProducts brings the goods forward. With
// nothing unplanned left, the added round is empty and gets dropped, so the answer is false.
bool CommonShelf::RefillShelf() {
  if (!IsVacant(backProducts_)) return false;
  // Goods that no plan covers any more would keep the stage from ever ending.
  if (!HasRoundLeft()) AddRoundSize(RoundSize(std::min(Level().UnplannedCount(), PlaceCount()), kPlaceSize));
  return FillRowFromPlan(false, false);
}

bool CommonShelf::FillRowFromPlan(bool front, bool initial) {
  if (!HasRoundLeft()) return false;
  bool added = false;
  // The places are drawn once, before the loop, because RequestNextPush moves on to the next round
  // with the last entry. A request without a product leaves its place empty.
  for (const int place : GetAddProductIndices(static_cast<int>(RoundsSize()[Round()].size()))) {
    if (Product* product = RequestNextPush(initial)) {
      AddProduct(place, product, front);
      added = true;
    }
  }
  return added;
}

std::vector<int> CommonShelf::GetAddProductIndices(int productCount) const {
  std::vector<int> indices;
  indices.reserve(PlaceCount());
  // Only as many places may be skipped as the row has to spare. With 3 places and 2 goods there is
  // one skip: if it falls on the first place, the goods take the other two. So no good lacks a
  // place as long as the count fits.
  int skips = PlaceCount() - productCount;
  for (int i = 0; i < PlaceCount() && static_cast<int>(indices.size()) < productCount; ++i) {
    if (skips > 0 && ModelRandom::Instance().Range(0, 2) == 1)
      --skips;
    else
      indices.push_back(i * kPlaceSize);
  }
  return indices;
}

void CommonShelf::AddProduct(int index, Product* product, bool front) {
  MarkTiles(front, index, product->Size(), product);
  product->PutOnShelf(this, index, front);
  EventDispatcher::DispatchEvent<ProductAddedToShelfEvent>(this, this, product);
}

void CommonShelf::ReturnProductsToStash(const ProductList& products, bool isRevive) {
  for (Product* product : products) ReturnToStash(product, isRevive);
}

void CommonShelf::ReturnProductToStash(Product* product) { ReturnToStash(product, false); }

void CommonShelf::ReturnToStash(Product* product, bool isRevive) {
  Level().Stash().AddProduct(product);
  RemoveProduct(product);
  EventDispatcher::DispatchEvent<ProductReturnToStashEvent>(this, this, product, isRevive);
}

bool CommonShelf::PutBackProduct(Product* product, int index) {
  // The product enters neither row here; AcceptPutBack hands it to the stash, and only while the
  // shelf is locked.
  return index + product->Size() <= Size() && AcceptPutBack(product, index);
}

bool CommonShelf::RemoveProduct(Product* product) {
  ProductList& row = Row(product->Front());
  const int index = product->Index();
  // A product keeps its index after leaving the row, so the tile must still point to it; a second
  // removal answers false and harms no successor.
  if (index < 0 || index >= Size() || row[index] != product) return false;
  for (int tile = index; tile < std::min(index + product->Size(), Size()) && row[tile] == product; ++tile)
    row[tile] = nullptr;
  return true;
}

// Answers true even when nothing moved, which lets PushProductsAndReFillShelf go on to refill the
// back row.
bool CommonShelf::PushProducts(bool isRevive) {
  if (!IsVacant(frontProducts_)) return true;
  // The whole front row is free, so every back product finds its tiles.
  bool moved = false;
  for (int tile = 0; tile < Size(); tile += kPlaceSize) {
    Product* product = backProducts_[tile];
    if (!product) continue;
    for (int covered = product->Index(); covered < Size() && backProducts_[covered] == product; ++covered)
      std::swap(frontProducts_[covered], backProducts_[covered]);
    product->PushFront();
    EventDispatcher::DispatchEvent<ProductPushedFrontEvent>(this, this, product);
    moved = true;
  }
  if (moved) {
    EventDispatcher::DispatchEvent<ShelfPushedProductsFrontEvent>(this, this);
    if (!isRevive) CheckMergeProducts();
  }
  return true;
}

void CommonShelf::PullProductBack(Product* product) {
  for (int tile = product->Index(); tile < Size() && frontProducts_[tile] == product; ++tile) {
    // Returning a back product clears all its tiles, so one that spans several tiles is returned
    // only once and the swap moves null to the front.
    if (backProducts_[tile]) ReturnProductToStash(backProducts_[tile]);
    std::swap(frontProducts_[tile], backProducts_[tile]);
  }
  product->PullBack();
  EventDispatcher::DispatchEvent<ProductPulledBackEvent>(this, this, product);
}

void CommonShelf::MarkTiles(bool front, int index, int size, Product* product) {
  ProductList& row = Row(front);
  for (int tile = index; tile < std::min(index + size, Size()); ++tile) row[tile] = product;
}

}  // namespace puzzle
