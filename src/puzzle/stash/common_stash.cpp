/*
 * Creates all goods of a stage up front and deals them out from one shuffled list. The kinds come
 * from the stage's fixed products, topped up from its sets, and each id becomes a group made by
 * MakeGroup. Pops take the first match in list order, so the chance lies in the shuffle and not in
 * the search.
 */
#include "puzzle/stash/common_stash.h"

#include <algorithm>

#include "data/config/config_manager.h"
#include "puzzle/model_random.h"
#include "puzzle/ports/gold_product_port.h"
#include "puzzle/product_unlock_manager.h"
#include "puzzle/tables/level_tables.h"

namespace puzzle {
namespace {

// Appends `count` ids, going round `source` as often as it takes.
void AppendCycling(const std::vector<int>& source, int count, std::vector<int>& target) {
  // Source {4, 7} with a count of 3 appends 4, 7, 4; an empty source appends nothing.
  for (int i = 0; i < count && !source.empty(); ++i) target.push_back(source[i % source.size()]);
}

// One id per group of three.
std::vector<int> ChooseKinds(const LevelData& levelData) {
  std::vector<int> ids;
  for (const auto& [id, count] : levelData.Products) ids.insert(ids.end(), std::max(count, 0), id);

  // With a total of 10 and 7 fixed ids, 3 are missing. Sets asking for 2 each draw 4 ids, of which
  // the first 3 are used; a shorter draw would repeat.
  const int shortfall = levelData.TotalProductCount - static_cast<int>(ids.size());
  if (shortfall < 1) return ids;
  std::vector<int> drawn;
  for (const auto& [setId, count] : levelData.ProductSets) {
    std::vector<int> kinds = ProductUnlockManager::Instance().UnlockedKindsOfSet(setId);
    ModelRandom::Instance().Shuffle(kinds);
    AppendCycling(kinds, count, drawn);
  }
  AppendCycling(drawn, shortfall, ids);
  return ids;
}

}  // namespace

std::shared_ptr<CommonStash> CommonStash::CreateStash(const LevelData& levelData, int stageIndex) {
  auto stash = std::make_shared<CommonStash>();
  const auto& table = data::ConfigManager::GetConfigOrEmpty<ProductDataConfig>();
  const std::vector<int> ids = ChooseKinds(levelData);
  int surplus = static_cast<int>(ids.size());
  ProductList products;
  for (const int id : ids) {
    // Counts down before the check below, so a skipped id uses up its number too: three ids get 2,
    // 1 and 0.
    --surplus;
    const ProductData* row = table.GetRowData(id);
    if (!row || row->Size != kPlaceSize) continue;
    std::ranges::copy(stash->MakeGroup(*row, surplus, false, stageIndex), std::back_inserter(products));
  }
  stash->AddProducts(products);
  return stash;
}

void CommonStash::AddProducts(const ProductList& products) {
  products_.insert(products_.end(), products.begin(), products.end());
  ModelRandom::Instance().Shuffle(products_);
}

template <class Accept>
Product* CommonStash::TakeFirst(Accept accept) {
  const auto found = std::ranges::find_if(products_, accept);
  if (found == products_.end()) return nullptr;
  Product* product = *found;
  products_.erase(found);
  return product;
}

Product* CommonStash::PopProduct(ShelfBase* /*shelf*/, int maxSize, bool initial) {
  return HandOut(TakeFirst([&](const Product* product) {
    // The port is asked only about gold goods that fit. A refused one stays in the stash and the
    // search goes on to the next product.
    return product->Size() <= maxSize && (product->ProductExtra() != ProductExtra::Gold ||
                                          engine::Service<GoldProductPort>().CanPopGoldProduct(initial));
  }));
}

Product* CommonStash::PopHeldBack(int maxSize) {
  // Takes gold goods without asking the port.
  return HandOut(TakeFirst([&](const Product* product) { return product->Size() <= maxSize; }));
}

bool CommonStash::PopProductsWithId(int productId, int count, ProductList& receiver) {
  for (int taken = 0; taken < count; ++taken) {
    Product* product = TakeFirst([&](const Product* held) { return held->ID() == productId; });
    // Products taken so far stay in the receiver: asked for 3 with 2 held, it moves 2 and returns
    // false.
    if (!product) return false;
    receiver.push_back(product);
  }
  return true;
}

}  // namespace puzzle
