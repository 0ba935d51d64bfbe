/*
 * Mirrors the puzzle's collector as a row of product views on a turning platform. Load brings in
 * the platform and only then subscribes to the collector's events, which insert or remove views
 * and then hand each view its place again. The views are kept in the collector's order, because a
 * view's index decides its place. Each frame turns the places themselves, all by one shared
 * rotation.
 */
#include "play/views/collector_view.h"

#include <algorithm>

#include "data/config/config_manager.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "puzzle/tables/level_view_const.h"
#include "shell/assets/asset_bundle_manager.h"

namespace play {

using puzzle::Collector;

engine::Routine CollectorView::Load(engine::Handle<engine::SceneObject> root) {
  const auto load =
      shell::AssetBundleManager::Instance().LoadAssetAsync<engine::Template>(kPlatformBundle, kPlatformAsset);
  const std::shared_ptr<engine::AsyncOperation> operation = load;
  co_await operation;
  // Noted before the early return, since the bundle may be held even when the asset in it is
  // missing; OnDestroy releases it on this flag.
  holdsBundle_ = load->bundle != nullptr;
  if (!load->asset) co_return;

  platform_ = load->asset->Instantiate(root.Get());
  placePoints_ = platform_->GetComponentsInChildren<CollectorPlacePoint>(true);
  // The turning starts from the pose of the first place, and the other places take on that same
  // rotation at the next update.
  if (!placePoints_.empty()) globalProductRotation_ = placePoints_.front()->Object().GetTransform().LocalRotation();
  viewConst_ = &data::ConfigManager::GetConfigOrEmpty<puzzle::LevelViewConst>();
  Subscribe();
}

void CollectorView::Subscribe() {
  subscriber_.Subscribe<Collector::ProductCollectedEvent>(
      [this](const Collector::ProductCollectedEvent& e) { Insert(e.Product(), e.IndexInCollector()); });
  subscriber_.Subscribe<ProductView::ProductViewDestroyedEvent>(
      [this](const ProductView::ProductViewDestroyedEvent& e) { Remove(e.ProductView()); });
  subscriber_.Subscribe<Collector::ProductReturnedToShelf>(
      [this](const Collector::ProductReturnedToShelf& e) { Remove(ProductView::GetProductView(e.ReturnedProduct())); });
}

// The index refers to a list that already holds the new product. If it lands at 1 in A, new, B,
// the view of B is looked up and the new one goes before it. A product at the end, or one whose
// successor has no view here, is appended.
void CollectorView::Insert(puzzle::Product* product, int indexInCollector) {
  const puzzle::ProductList& collected = collector_.Products();
  auto before = productViews_.end();
  if (indexInCollector + 1 < std::ssize(collected))
    before = std::ranges::find(productViews_, ProductView::GetProductView(collected[indexInCollector + 1]),
                               &engine::Handle<ProductView>::Get);
  productViews_.emplace(before, ProductView::GetProductView(product));
  RefreshPoints();
}

void CollectorView::Remove(ProductView* view) {
  std::erase(productViews_, view);
  RefreshPoints();
}

void CollectorView::RefreshPoints() {
  if (!platform_ || placePoints_.empty()) return;
  // With 7 places, the views at indices 6, 7 and 8 all get place 6.
  for (std::size_t i = 0; i < productViews_.size(); ++i)
    if (productViews_[i]) placePoints_[std::min(i, placePoints_.size() - 1)]->Capture(*productViews_[i]);
}

void CollectorView::OnUpdate(float deltaTime) {
  if (!platform_) return;
  // The configured speed is in degrees per second: 30 over a frame of 0.1 seconds turns the places
  // by 3 degrees.
  const float angle = glm::radians(viewConst_->CollectedProductRotatingSpeed * deltaTime);
  // Multiplying on the right turns about the place's own z axis. Normalizing keeps rounding errors
  // from building up over many frames.
  globalProductRotation_ = glm::normalize(globalProductRotation_ * glm::angleAxis(angle, glm::vec3(0.f, 0.f, 1.f)));
  for (CollectorPlacePoint* point : placePoints_)
    point->Object().GetTransform().SetLocalRotation(globalProductRotation_);
}

void CollectorView::OnDestroy() {
  // The platform's instance goes before the bundle it was loaded from is released.
  if (platform_) platform_->Owner().Destroy(platform_.Get());
  if (holdsBundle_) shell::AssetBundleManager::ReleaseBundle(kPlatformBundle);
}

}  // namespace play
