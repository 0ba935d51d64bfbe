#pragma once
// The counter on the edge of a single-push shelf: how many deliveries it has left.
#include "engine/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace play {

class ShelfInfoItem : public engine::Component {
 public:
  static constexpr char kResource[] = "ShelfInfoItem";
  static void Build(engine::SceneObject& root);

  ShelfInfoItem(engine::Text* reamingCountText, engine::Image* reamingProgressImage)
      : reamingCountText_(reamingCountText), reamingProgressImage_(reamingProgressImage) {}

  void FitShelf(float shelfWidth);
  // Divides the bar into that many parts and fills it.
  void InitCount(int totalCount);
  void UpdateReamingCount(int count);
  void UpdateUI();

 private:
  engine::Text* reamingCountText_;
  engine::Image* reamingProgressImage_;
  int reamingCount_ = 0;
  int totalCount_ = 0;
};

}  // namespace play
