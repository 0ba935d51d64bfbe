/*
 * Cross-checks the tiles of each shelf against its product lists, then balances all goods against
 * the stash's list of made products. RowAgrees gathers a row's products while it checks them, so
 * the later counts run over the same list. The first disagreement ends the search and becomes the
 * returned text, and nullopt means that every check held.
 */
#include "levelbot/invariants.h"

#include <algorithm>

#include "foundation/text/format.h"
#include "puzzle/shelves/common_shelf.h"

namespace levelbot {
namespace {

using foundation::Format;
using puzzle::Product;
using puzzle::ProductList;
using puzzle::ShelfBase;

// Each product is referred to by exactly the tiles that it claims.
bool TilesAgree(const puzzle::CommonShelf& shelf, bool front) {
  const Product* const* tiles = shelf.GetProducts(front).data();
  for (int tile = 0; tile < shelf.Size();) {
    const Product* product = tiles[tile];
    if (!product) {
      ++tile;
      continue;
    }
    const int end = tile + product->Size();
    // In a row of 9 tiles, a product of size 3 first met at tile 6 ends at 9 and fits. One of size
    // 4 would end at 10 and fail here, before the inner loop could read past the row.
    if (product->Index() != tile || tile % puzzle::kPlaceSize != 0 || end > shelf.Size()) return false;
    for (; tile < end; ++tile) {
      if (tiles[tile] != product) return false;
    }
  }
  return true;
}

// Appends the row's uncollected products.
bool RowAgrees(const ShelfBase& shelf, bool front, ProductList& products) {
  // The list already holds other rows, so only the part appended here is compared with this shelf.
  const std::size_t first = products.size();
  shelf.AppendProducts(front, products);
  for (std::size_t i = first; i < products.size(); ++i) {
    if (products[i]->Shelf() != &shelf || products[i]->Front() != front) return false;
  }
  return shelf.Type() != puzzle::ShelfType::Common || TilesAgree(static_cast<const puzzle::CommonShelf&>(shelf), front);
}

}  // namespace

std::optional<std::string> FindBrokenInvariant(const puzzle::Game& game, const ProductList& merged) {
  const puzzle::StashBase& stash = game.Level().Stash();
  // Merged goods have left the shelves but still count as made.
  ProductList products = merged;
  for (const ShelfBase* shelf : game.Level().Shelves()) {
    if (!RowAgrees(*shelf, true, products) || !RowAgrees(*shelf, false, products))
      return Format("tiles and products of shelf {0} disagree", shelf->Index());
  }
  for (const ProductList* list : {&stash.AllProducts(), &game.Collector().Products()})
    products.insert(products.end(), list->begin(), list->end());

  // Sorting the pointers puts equal ones side by side for adjacent_find. This comes before the
  // size check, because one product listed twice and another lost would leave the total right.
  std::sort(products.data(), products.data() + products.size());
  if (const auto twice = std::ranges::adjacent_find(products); twice != products.end())
    return Format("a product of kind {0} is in two places", (*twice)->ID());
  if (products.size() != stash.MadeProducts().size())
    return Format("{0} of {1} products are accounted for", products.size(), stash.MadeProducts().size());

  puzzle::KindCounts counts;
  counts.Add(products);
  for (const auto& [kind, count] : counts) {
    if (count % puzzle::kGroupSize != 0) return Format("kind {0} counts {1} products", kind, count);
  }
  return std::nullopt;
}

}  // namespace levelbot
