#pragma once
// Shows one shelf for one stage: makes it touchable, places its goods and shows its lock or counter.
#include "engine/scene_object.h"
#include "play/views/view_base.h"
#include "puzzle/shelves/shelf_base.h"
#include "puzzle/shelves/shelf_place_holder.h"

namespace puzzle {
struct LevelViewConst;
}

namespace play {

class ProductView;
class ShelfInfoItem;
class ShelfLockItem;

class ShelfView : public ViewBase {
 public:
  static int ShelfLayerID();
  static glm::vec3 GetProductLocalPosition(float tileWidth, float centerIndex, float z) {
    return {tileWidth * centerIndex, 0.f, z};
  }

  explicit ShelfView(puzzle::ShelfBase* shelf);

  // Makes the place holder's object the shelf's, then the views of its goods, a few each frame.
  engine::Routine Load(puzzle::ShelfPlaceHolder& placeHolder);
  // A shelf that is not on show: it has no collider, and only goods put on it later get views.
  engine::Routine Load(engine::SceneObject* parentTf);

  puzzle::ShelfBase* Shelf() const { return shelf_; }
  engine::SceneObject* ShelfObject() const { return object_.Get(); }
  // The views it loaded or received, less those of collected goods.
  const std::vector<engine::Handle<ProductView>>& ProductViews() const { return productViews_; }

  float TileWidth() const { return place_.TileWidth; }
  // Where goods of `size` tiles at tile `index` stand, in the shelf object's space.
  glm::vec3 GetProductLocalPosition(int index, int size, bool front) const;
  // The tile at a point, or -1.
  int GetIndexByWorldPosition(const glm::vec3& worldPosition) const;

  ProductView* LoadProductView(puzzle::Product* product, bool setState);
  // Takes over the view of dropped goods and lets it glide to its place.
  ProductView* MoveProductView(puzzle::Product* product);

 private:
  void Adopt(engine::SceneObject& object);
  void AddCollider();
  void DrawDepthOffsets();
  void Subscribe();
  template <class Event, class Handler>
  void OnOwnShelf(Handler handler);
  template <class Widget>
  Widget* ShowWidget(engine::Handle<Widget>& widget, const char* resource);
  void Keep(ProductView* view);
  void ShowLock(int unlockCondition);

  puzzle::ShelfBase* shelf_;
  const puzzle::LevelViewConst* viewConst_;
  puzzle::ShelfPlace place_;  // the defaults for a shelf without a place holder
  engine::Handle<engine::SceneObject> object_;
  std::vector<float> zRandomValues_;  // by tile; empty without jitter
  std::vector<engine::Handle<ProductView>> productViews_;
  engine::Handle<ShelfLockItem> shelfLockItem_;
  engine::Handle<ShelfInfoItem> shelfInfoItem_;
};

}  // namespace play
