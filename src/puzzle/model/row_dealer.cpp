/*
 * Sorts pooled goods into one list per kind and deals rows from them, each beginning with two
 * goods of one kind where such a pair exists. Dealt goods leave the pool. Lists that run empty are
 * dropped before the next walk, because a list's first and last elements are read unchecked.
 */
#include "puzzle/model/row_dealer.h"

#include <algorithm>

#include "engine/log.h"
#include "foundation/text/format.h"

namespace puzzle {

void RowDealer::Add(const ProductList& products) {
  for (Product* product : products) {
    const auto kind = std::ranges::find(kinds_, product->ID(), [](const ProductList& k) { return k.front()->ID(); });
    (kind == kinds_.end() ? kinds_.emplace_back() : *kind).push_back(product);
  }
}

ProductList RowDealer::GetFixedCountProducts(int needCount) {
  ProductList dealt;
  if (needCount <= 0) return dealt;
  dealt.reserve(needCount);
  AddFixedCountSameProduct(dealt, std::min(needCount, 2));
  AddFixedCountDifferentProduct(dealt, needCount - static_cast<int>(dealt.size()));
  if (static_cast<int>(dealt.size()) != needCount) {
    engine::Log::Error(
        foundation::Format("get fixed count products error. NeedCount:{0}  RealCount:{1}", needCount, dealt.size()));
  }
  return dealt;
}

void RowDealer::AddFixedCountSameProduct(ProductList& target, int needCount) {
  const auto usable = [this](const Product* product) { return firstLevel_ || !product->IsQuestionMark(); };
  // The earliest kind with enough usable goods wins. When none has enough, nothing is added and
  // the second step deals the whole row.
  const auto kind = std::ranges::find_if(
      kinds_, [&](const ProductList& goods) { return std::ranges::count_if(goods, usable) >= needCount; });
  if (kind == kinds_.end()) return;
  for (auto product = kind->end(); needCount > 0;) {
    if (!usable(*--product)) continue;
    target.push_back(*product);
    // erase answers the position after the gap, so the next decrement lands on the untested good
    // before it.
    product = kind->erase(product);
    --needCount;
  }
  DropEmptyKinds();
}

void RowDealer::AddFixedCountDifferentProduct(ProductList& target, int needCount) {
  // The first walk passes over the pair's kind.
  const Product* excluded = target.empty() ? nullptr : target.front();
  // With kinds A (three goods), B and C and five goods wanted, the pair is A, A; the first walk
  // adds C and B, the second adds A.
  while (needCount > 0 && !kinds_.empty()) {
    for (auto kind = kinds_.rbegin(); kind != kinds_.rend() && needCount > 0; ++kind) {
      if (excluded && excluded->ID() == kind->front()->ID()) continue;
      target.push_back(kind->back());
      kind->pop_back();
      --needCount;
    }
    DropEmptyKinds();
    excluded = nullptr;
  }
}

void RowDealer::DropEmptyKinds() {
  std::erase_if(kinds_, [](const ProductList& goods) { return goods.empty(); });
}

}  // namespace puzzle
