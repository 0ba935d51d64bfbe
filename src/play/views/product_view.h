#pragma once
// The on-screen side of one goods item: its 3D object and the state machine that animates it. A product has one
// view for the whole level; whatever may outlive the level holds an engine::Handle<ProductView>.
#include <array>

#include "foundation/events/event.h"
#include "play/views/product_look.h"
#include "play/views/product_pose.h"
#include "play/views/view_base.h"

namespace puzzle {
class Product;
struct LevelViewConst;
}  // namespace puzzle
namespace shell {
class AssetRef;
}

namespace play {

class ProductViewStateBase;
class ShelfView;

class ProductView : public ViewBase, public foundation::IEventSender {
 public:
  enum class State : int {
    None,
    MovingBack,
    Back,
    MovingFront,
    ReturnFront,
    Front,
    Collecting,
    CollectingInCar,
    Collected,
    Returning,
    Destroying,
    Destroyed,
    ReturnHide,
    PushShow,
  };

  // Makes the product's view grow at its place, after a revive.
  struct ProductPushShowEvent : foundation::EventBase<puzzle::Product*> {
    puzzle::Product* Product() const { return Field1(); }
  };
  // The view leaves Destroying; its object still stands where it vanished.
  struct ProductViewDestroyedEvent : foundation::EventBase<play::ProductView*> {
    play::ProductView* ProductView() const { return Field1(); }
  };

  // Made on first use; never null.
  static ProductView* GetProductView(puzzle::Product* product);
  static bool HasProductView(const puzzle::Product* product);
  // Also destroys the views that were no longer in the tree.
  static void ClearProductViewCache();

  explicit ProductView(puzzle::Product* product);
  ~ProductView() override;

  // The first call makes the 3D object; later ones show it and move it under that shelf, where it stands.
  void Load(ShelfView* shelfView, const puzzle::LevelViewConst& viewConst);

  puzzle::Product* Product() const { return product_; }
  // Null before the load, after the end, and when the model is missing.
  engine::SceneObject* Node() const { return object_.Get(); }
  ProductPose Pose() const { return ProductPose(Node()); }
  glm::vec3 WorldPosition() const { return Pose().Position(); }
  void ShowObject() { SetShown(true); }
  void HideObject() { SetShown(false); }

  State CurrentState() const { return currentState_; }
  // Leaves the current state and enters the new one, even when they are the same.
  void SetState(State state);
  // Null for None and Destroyed, and before the load.
  ProductViewStateBase* GetState(State state) const;
  // Front or Back, by the product's row.
  State RestingState() const;
  bool Dead() const override { return currentState_ == State::Destroyed; }
  // Places the product again, or aims its glide again, after its slot has moved.
  void UpdateTransform();

  // These need a loaded view.
  const puzzle::LevelViewConst& ViewConst() const { return *viewConst_; }
  glm::vec3 OnShelfScale() const;
  glm::vec3 GetProductLocalPosition(bool front) const;

  void SetColor(const engine::Color& color) { look_.SetColor(color); }
  void ApplyFrontMaterialSettings() { look_.SetRow(true); }
  void ApplyBackMaterialSettings() { look_.SetRow(false); }
  float Depth() const { return look_.Depth(); }
  void AddOutLine();
  void RemoveOutLine();

  engine::SceneObject* CollectorPlacePoint() const { return collectorPlacePoint_.Get(); }
  // Moves the object under that node, where it stands.
  void SetCollectorPlacePoint(engine::SceneObject* point);

  void FromQuestionMarkBlockToNone();
  // It is a question-mark block, or was one until its triple merged.
  bool MergesAsQuestionMark() const;
  void SetGoldInfo(int hitPoint) { look_.SetGoldInfo(hitPoint); }

  // For a change of the product's kind: the old object goes, then one of the new kind is made in its place.
  void DestroyProductObject();
  void UpdateProductObject(bool isShow);

 private:
  static constexpr std::size_t kStateCount = static_cast<std::size_t>(State::PushShow) + 1;

  void OnUpdate(float deltaTime) override;
  void OnDestroy() override;
  void InstantiateObject();
  void SetShown(bool shown);
  void Subscribe();
  template <class Event, class Handler>
  void OnOwnProduct(Handler handler);
  void OnTripleDestroyed(const std::array<puzzle::Product*, 3>& triple);
  void OnReturnedToStash(bool isRevive);

  puzzle::Product* product_;
  const puzzle::LevelViewConst* viewConst_ = nullptr;  // null until the first load
  engine::Handle<ShelfView> shelfView_;
  std::shared_ptr<shell::AssetRef> model_;  // the reference its object holds
  engine::Handle<engine::SceneObject> object_;
  glm::vec3 lastLocalPosition_{0.f};  // of the object that was destroyed last
  engine::Handle<engine::SceneObject> collectorPlacePoint_;
  ProductLook look_;
  bool revealedByMerge_ = false;
  State currentState_ = State::None;
  std::array<std::unique_ptr<ProductViewStateBase>, kStateCount> states_;
};

}  // namespace play
