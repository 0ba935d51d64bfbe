#pragma once
// Arranges items, whose pivots are their top-left corners, in centred rows that wrap at its width,
// and takes the height of the rows.
#include <vector>

#include "shell/widgets/deferred_layout.h"

namespace shell {

class GridLayoutCenter final : public DeferredLayout {
 public:
  explicit GridLayoutCenter(glm::vec2 gap = {0, 0}) : spacing(gap) {}

  glm::vec2 spacing;

  void AddItem(engine::SceneObject* node);
  void Clear();
  // Sizes the node for up to two well-filled rows of at most this many items.
  void SetWidth(int maxColumn);

  void OnCreated() override;

 private:
  void Layout() override;
  std::vector<engine::RectTransform*> LiveItems() const;

  std::vector<engine::Handle<engine::SceneObject>> items_;
  engine::Handle<engine::SceneObject> tfContent_;
};

}  // namespace shell
