#pragma once
// The idle guide for new players: after a while without a merge, goods that could be merged bob or, when there are
// none, the hint button's icon pulses. It lasts until the next merge.
#include <vector>

#include "engine/scene_object.h"
#include "engine/tween/tween.h"
#include "foundation/events/event_subscriber.h"
#include "puzzle/model/product.h"

namespace play {

class UIPropsItem;

class GuideController final : public engine::Component {
 public:
  GuideController(UIPropsItem* hintPropItem, engine::SceneObject* hintIconNode)
      : hintPropItem_(hintPropItem), hintIconNode_(hintIconNode) {}

  void OnStarted() override;
  void OnFrame() override;

 private:
  static bool GuidOpen();
  // All front products of one kind that has at least three of them; empty when there is no such kind.
  static puzzle::ProductList CanMergeProducts();
  void ShowGuide();
  void Bob(puzzle::Product* product);
  void StopAnimations();
  void Reset();

  UIPropsItem* hintPropItem_;
  engine::SceneObject* hintIconNode_;
  float notValidOperationTime_ = 0;
  bool isPlayGuidAnimation_ = false;
  std::vector<engine::Handle<puzzle::Product>> products_;
  std::vector<engine::Tween> productsTween_;
  engine::Tween hintIconTween_;
  foundation::EventSubscriber subscriber_;
};

}  // namespace play
