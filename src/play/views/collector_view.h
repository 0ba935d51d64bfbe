#pragma once
// Shows the collector on a platform whose places turn slowly.
#include "play/views/product_view.h"
#include "puzzle/model/collector.h"

namespace play {

// Marks one place of the platform.
class CollectorPlacePoint : public engine::Component {
 public:
  void Capture(ProductView& productView) { productView.SetCollectorPlacePoint(&Object()); }
};

class CollectorView : public ViewBase {
 public:
  static constexpr char kPlatformBundle[] = "models/platforms/default";
  static constexpr char kPlatformAsset[] = "Platform";

  explicit CollectorView(const puzzle::Collector& collector) : collector_(collector) {}

  engine::Routine Load(engine::Handle<engine::SceneObject> root);
  // Hands each collected view to the place of its slot; those beyond the last place share it.
  void RefreshPoints();

 private:
  void OnUpdate(float deltaTime) override;
  void OnDestroy() override;
  void Subscribe();
  void Insert(puzzle::Product* product, int indexInCollector);
  void Remove(ProductView* view);

  const puzzle::Collector& collector_;
  engine::Handle<engine::SceneObject> platform_;
  bool holdsBundle_ = false;
  std::vector<CollectorPlacePoint*> placePoints_;  // valid while the platform is
  glm::quat globalProductRotation_ = ProductPose::kUpright;
  const puzzle::LevelViewConst* viewConst_ = nullptr;
  std::vector<engine::Handle<ProductView>> productViews_;  // in the collector's order
};

}  // namespace play
