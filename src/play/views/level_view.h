#pragma once
// The shelf views of the level's current stage.
#include "play/views/view_base.h"
#include "puzzle/model/stage_info.h"

namespace puzzle {
class Level;
}

namespace play {

class ShelfView;

class LevelView : public ViewBase {
 public:
  explicit LevelView(puzzle::Level& level) : level_(level) {}

  // Replaces the shelf views with those of the current stage, one after the other.
  engine::Routine Load(puzzle::PlaceHolderList shelfPlaceHolders);
  void RemoveAllChild();

  // In shelf order.
  const std::vector<std::shared_ptr<ShelfView>>& ShelfViews() const { return shelfViews_; }

 private:
  puzzle::Level& level_;
  std::vector<std::shared_ptr<ShelfView>> shelfViews_;
};

}  // namespace play
