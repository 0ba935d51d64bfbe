#pragma once
// Shows a small cabinet of goods in its node's rectangle, through a camera of its own.
#include "engine/scene_object.h"

namespace shell {

class GoodsShowcase final : public engine::Component {
 public:
  void OnCreated() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void OnDestroyed() override;

 private:
  engine::Routine TakePicture();

  engine::Handle<engine::SceneObject> stage_;
};

}  // namespace shell
