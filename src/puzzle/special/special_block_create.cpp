/*
 * Picks one ordinary kind that can supply three copies from shelves and stash together and turns
 * those copies into the special kind. The candidates are gathered once, counted by kind, and
 * passed on so that shelf copies are changed before stash copies. Each change swaps the product's
 * data between taking down its view object and building the new one. Two effects go with it: a
 * short one at the moment of creation and a looping one tracked per product.
 */
#include "puzzle/special/special_block_create.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "foundation/time/time_manager.h"
#include "puzzle/model/game.h"
#include "puzzle/ports/play_port.h"
#include "puzzle/ports/view_port.h"
#include "shell/assets/asset_ref.h"

namespace puzzle {
namespace {

constexpr float kCreateEffectLifetime = 1.f;

engine::SceneObject* Spawn(shell::AssetRef& asset, engine::SceneObject* parent) {
  const auto effect = asset.Load<engine::Template>();
  return effect ? effect->Instantiate(parent) : nullptr;
}

void Despawn(shell::AssetRef& asset, const engine::Handle<engine::SceneObject>& object) {
  if (object) object->Owner().Destroy(object.Get());
  // Released even when the object has already gone, since the load has to be balanced either way.
  asset.Release();
}

bool CheckAssimilationProductCount(const Level& level, int productId, int onShelves) {
  return onShelves + level.Stash().GetProductCountWithId(productId) >= kGroupSize;
}

}  // namespace

SpecialBlockCreate::SpecialBlockCreate()
    : createEffect_(shell::AssetRef::Parse(kCreateEffect)), loopShowEffect_(shell::AssetRef::Parse(kLoopShowEffect)) {}

bool SpecialBlockCreate::CreateAssimilation() {
  const PlayPort& play = engine::Service<PlayPort>();
  if (!play.Playing() || !play.RunningGame() || !assimilationProductData_) return false;
  return DoAssimilation(play.RunningGame()->Level());
}

bool SpecialBlockCreate::DoAssimilation(Level& level) {
  ProductList candidates;
  level.AppendAllProducts(candidates);
  // Only kinds with a copy on a shelf get counted, so a kind that lies wholly in the stash is not
  // chosen.
  std::erase_if(candidates, [](const Product* product) { return !product->IsPlain() || product->Size() < kPlaceSize; });
  KindCounts counts;
  counts.Add(candidates);

  // Kinds that lack the fewest copies for whole triples come first.
  for (const int remainder : {0, 2, 1}) {
    for (const auto& [id, count] : counts) {
      // With 6, 5 and 4 copies on shelves, the kind with 6 is tried first, then 5, then 4. A kind
      // with 2 passes only if the stash holds at least one more.
      if (count % kGroupSize != remainder || !CheckAssimilationProductCount(level, id, count)) continue;
      AssimilationProduct(level, candidates, id);
      return true;
    }
  }
  return false;
}

void SpecialBlockCreate::AssimilationProduct(Level& level, const ProductList& onShelves, int productId) {
  int remaining = kGroupSize;
  for (Product* product : onShelves) {
    if (product->ID() != productId) continue;
    ChangeProductConfig(product);
    // Three shelf copies are enough by themselves; the stash is then neither searched nor updated.
    if (--remaining == 0) return;
  }
  for (; remaining > 0; --remaining) {
    Product* product = level.Stash().GetProductWithId(productId);
    if (!product) break;
    ChangeProductConfig(product);
  }
  level.Stash().UpdateProducts();
  if (remaining > 0) engine::Log::Error("Change Product not enought ");
}

void SpecialBlockCreate::ChangeProductConfig(Product* product) {
  ViewPort& views = engine::Service<ViewPort>();
  const bool hasView = views.HasProductView(product);
  // The old object goes before the kind changes, and its shown state is kept for the rebuild
  // below.
  const bool shown = hasView && views.DestroyProductObject(product);
  // Read before ChangeConfig, as the shelf needs the old width to mark its tiles again.
  const int oldSize = product->Size();
  product->ChangeConfig(assimilationProductData_);
  product->SetProductExtra(ProductExtra::SpecialReward);
  if (hasView) views.UpdateProductObject(product, shown);
  if (product->Size() != oldSize && product->Shelf()) product->Shelf()->RefreshProductSize(product, oldSize);
  if (!hasView) return;
  views.ReenterState(product);
  PlayCreateEffect(product);
}

void SpecialBlockCreate::PlayCreateEffect(Product* product) {
  const engine::Handle<engine::SceneObject> effect = Spawn(*createEffect_, nullptr);
  if (!effect) return;
  effect->GetTransform().SetWorldPosition(engine::Service<ViewPort>().WorldPosition(product));
  foundation::TimeManager::Instance().SetupAlert(kCreateEffectLifetime,
                                                 [asset = createEffect_, effect] { Despawn(*asset, effect); });
}

void SpecialBlockCreate::GetLoopShowEffect(Product* product, engine::SceneObject* parent) {
  // Clears an earlier effect first, so a product whose view is rebuilt keeps one loop effect.
  OnSpecialBlockDestroy(product);
  if (engine::SceneObject* effect = Spawn(*loopShowEffect_, parent)) specialBlockEffects_.push_back({product, effect});
}

void SpecialBlockCreate::OnSpecialBlockDestroy(Product* product) {
  std::erase_if(specialBlockEffects_, [&](const LoopEffect& effect) {
    // Entries whose product no longer exists pass this test too and are swept out along with the
    // one asked for.
    if (effect.product && effect.product.Get() != product) return false;
    Despawn(*loopShowEffect_, effect.object);
    return true;
  });
}

}  // namespace puzzle
