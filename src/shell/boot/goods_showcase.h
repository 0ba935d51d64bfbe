#pragma once
// Shows a small cabinet of goods in its node's rectangle, through a camera of its own.
#include "engine/rect.h"
#include "engine/scene_object.h"

namespace shell {

class GoodsShowcase final : public engine::Component {
 public:
  // Where the cabinet shows inside the node's rectangle, with a little to spare; the rest of the rectangle stays clear.
  static engine::Rect CabinetWithin(const engine::Rect& node) {
    return {node.x + node.width * 0.085f, node.y + node.height * 0.06f, node.width * 0.83f, node.height * 0.88f};
  }

  void OnCreated() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void OnDestroyed() override;

 private:
  engine::Routine TakePicture();

  engine::Handle<engine::SceneObject> stage_;
};

}  // namespace shell
