// The goods kinds, their sets and their unlock levels.
#include <algorithm>
#include <set>

#include "engine/art/goods_art.h"
#include "puzzle/model/product.h"
#include "shell/assets/asset_ref.h"
#include "validatedata/report.h"

namespace validatedata {

using namespace puzzle;

// Goes through three tables in turn; a failed check only records its fault, so a single run lists
// the faults of every row.
void CheckGoods(Report& report) {
  const std::vector<std::string_view> models = engine::art::GoodsNames();
  report.EachRow<ProductDataConfig>([&](const ProductData& kind) {
    report.Require(kind.Id > 0, "Id must be positive");
    report.Require(kind.Size == kPlaceSize, "Size must be {0}", kPlaceSize);
    // The null test comes first, so a row without a Model gets the same fault as one whose asset
    // name is unknown.
    report.Require(kind.Model && std::ranges::count(models, kind.Model->AssetName()) > 0, "Model names no goods");
  });
  report.EachRow<ProductSetConfig>([&](const ProductSet& set) {
    report.Require(!set.Products.empty(), "Products is empty");
    report.RequireRows<ProductDataConfig>("Products", set.Products);
  });

  // Both sets outlive the row callback, so repeats are found across rows: a kind listed at level 3
  // and again at level 7 is a fault.
  std::set<int> levels, kinds;
  report.EachRow<ProductUnlockConfig>([&](const ProductUnlock& unlock) {
    report.Require(unlock.Level > 0 && levels.insert(unlock.Level).second, "Level must be positive and unique");
    report.RequireRows<ProductDataConfig>("ProductIds", unlock.ProductIds);
    for (const int id : unlock.ProductIds) report.Require(kinds.insert(id).second, "{0} is unlocked twice", id);
  });
}

}  // namespace validatedata
