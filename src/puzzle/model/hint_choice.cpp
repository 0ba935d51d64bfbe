/*
 * Picks the goods that complete one triple in the collector, without moving products on the
 * shelves. It settles on a kind first, from the collector or else from the front rows, then
 * gathers that kind from the shelves and draws on the stash only for the rest. The output is
 * written last, so a failed choice adds nothing to it.
 */
#include "puzzle/model/hint_choice.h"

#include <algorithm>

#include "engine/log.h"
#include "puzzle/model/collector.h"
#include "puzzle/model/kind_counts.h"
#include "puzzle/model/level.h"

namespace puzzle {

int GetMaxCountProductId(const ProductList& products, int& maxCount) {
  KindCounts counts;
  counts.Add(products);
  const auto rank = [&](const KindCounts::value_type& kind) {
    const bool allShown = std::ranges::none_of(
        products, [&](const Product* product) { return product->ID() == kind.first && product->IsQuestionMark(); });
    // Pairs compare left to right, so a fully shown kind with 1 product beats a kind with 3 of
    // which one shows a question mark.
    return std::pair(allShown, kind.second);
  };
  const auto best = std::ranges::max_element(counts, {}, rank);
  maxCount = best == counts.end() ? 0 : best->second;
  return best == counts.end() ? -1 : best->first;
}

bool ChooseHintProducts(Level& level, const Collector& collector, ProductList& output) {
  ProductList found;
  int held = 0;
  int id = GetMaxCountProductId(collector.Products(), held);
  // Fixed before `held` is reused for the front rows: 2 held leave 1 to find, an empty collector
  // needs 3.
  const int need = kGroupSize - (id > 0 ? held : 0);
  if (id <= 0) {
    level.AppendFrontProducts(found);
    id = GetMaxCountProductId(found, held);
    if (id <= 0) return false;
    found.clear();
  }

  level.AppendAllProducts(found);
  std::erase_if(found, [id](const Product* product) { return product->ID() != id; });
  std::stable_partition(found.begin(), found.end(), [](const Product* product) { return product->Front(); });

  if (const int shortfall = need - static_cast<int>(found.size()); shortfall > 0) {
    ProductList fetched;
    if (!level.Stash().PopProductsWithId(id, shortfall, fetched)) {
      // Less than a triple would stay in the collector for good.
      engine::Log::Error("Get hint product from stash failed!");
      for (Product* product : fetched) level.Stash().AddProduct(product);
      return false;
    }
    // The pop may have taken goods that single-push shelves still count on.
    level.UpdateShelvesInfo();
    found.insert(found.end(), fetched.begin(), fetched.end());
  }
  output.insert(output.end(), found.begin(), found.begin() + need);
  return true;
}

}  // namespace puzzle
