#pragma once
// The pane and padlock over a locked shelf, with the number of merges that will open it.
#include "engine/component.h"

namespace engine {
class SkeletonFigure;
class Text;
}  // namespace engine

namespace play {

class ShelfLockItem : public engine::Component {
 public:
  static constexpr char kResource[] = "ShelfLockItem";
  static void Build(engine::SceneObject& root);

  ShelfLockItem(engine::Text* reamingTimeText, engine::SkeletonFigure* figure)
      : reamingTimeText_(reamingTimeText), figure_(figure) {}

  void FitShelf(float shelfWidth);
  void SetReamingTime(int time);
  // Breaks the lock, then hides the widget.
  void UnLock();

 private:
  engine::Text* reamingTimeText_;
  engine::SkeletonFigure* figure_;
};

}  // namespace play
