#pragma once
// One cell of the rewards dialog: a prop's icon over its amount.
#include <string>

#include "engine/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace economy {

class RewardItem final : public engine::Component {
 public:
  static constexpr float kSize = 150;

  // Adds an empty cell to the parent.
  static RewardItem* Build(engine::SceneObject& parent, std::string name);

  RewardItem(engine::Image* icon, engine::Text* valueTex) : icon_(icon), valueTex_(valueTex) {}
  void Init(int pType, int va);

 private:
  engine::Image* icon_;
  engine::Text* valueTex_;
};

}  // namespace economy
