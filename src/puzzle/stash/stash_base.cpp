/*
 * Looks up held plain products by kind and makes new ones in groups of three. The lookups read
 * AllProducts, so they see what the derived stash reports as held, while MakeGroup returns
 * products that still have to be added there.
 */
#include "puzzle/stash/stash_base.h"

#include <algorithm>

#include "engine/services.h"
#include "puzzle/model/level.h"
#include "puzzle/ports/gold_product_port.h"

namespace puzzle {
namespace {

auto IsPlainOfKind(int productId) {
  return [productId](const Product* product) { return product->ID() == productId && product->IsPlain(); };
}

}  // namespace

Product* StashBase::GetProductWithId(int productId) const {
  const ProductList& held = AllProducts();
  const auto found = std::ranges::find_if(held, IsPlainOfKind(productId));
  return found == held.end() ? nullptr : *found;
}

int StashBase::GetProductCountWithId(int productId) const {
  return static_cast<int>(std::ranges::count_if(AllProducts(), IsPlainOfKind(productId)));
}

ProductList StashBase::MakeGroup(const ProductData& config, int productSurplus, bool controlCount, int stageIndex) {
  GoldProductPort& activity = engine::Service<GoldProductPort>();
  // Decided once for the whole group, so its products are all gold or none; the activity is not
  // asked unless the toggle is 1.
  const bool gold =
      config.GoldChangeToggle == 1 && activity.CanCreateGoldProduct(productSurplus, controlCount, stageIndex);
  ProductList group(kGroupSize);
  for (Product*& product : group) {
    product = MakeProduct(&config, gold ? ProductExtra::Gold : ProductExtra::None);
    if (gold) activity.AddGoldProduct(product);
  }
  return group;
}

// SetLevel must have run first, because the rule is reached through level_.
Product* StashBase::HandOut(Product* product) const {
  level_->QuestionMarkBlockRule().BecomeQuestionMarkBlock(product);
  return product;
}

}  // namespace puzzle
