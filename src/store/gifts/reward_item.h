#pragma once
// One cell of a gift's contents: the prop's icon and its count.
#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace store {

class RewardItem final : public engine::Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Gift/RewardItem";

  RewardItem(engine::Image* icon, engine::Text* value);

  engine::SceneObject& Root() { return Object(); }
  // "{n}m" for minutes of unlimited energy, "x{n}" otherwise.
  void Init(int propId, int value);

 private:
  engine::Handle<engine::Image> iconImg_;
  engine::Handle<engine::Text> valueTex_;
};

// Copies of the cell under `parent`, one per "id:count" pair of `items`; a pair that does not parse is logged.
void FillRewardItems(engine::SceneObject& parent, const std::string& items, int storeId);

}  // namespace store
