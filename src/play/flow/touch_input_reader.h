#pragma once
// Turns pointer events on the play screen into picks and drops: press, drag and release, or tap to
// hold a product and tap again to put it down.
#include <optional>

#include <glm/vec3.hpp>

#include "engine/component.h"
#include "engine/scene3d/physics.h"
#include "engine/ui/pointer_handlers.h"
#include "foundation/events/event_subscriber.h"
#include "puzzle/model/product.h"

namespace play {

class ProductView;

// Sits on a node that covers the screen behind the HUD's buttons.
class TouchInputReader final : public engine::Component,
                               public engine::PointerDownHandler,
                               public engine::DragHandler,
                               public engine::PointerUpHandler,
                               public engine::CancelHandler {
 public:
  bool Clickable() const { return clickable_; }
  void SetClickable(bool clickable) { clickable_ = clickable; }
  // Null when the player holds nothing.
  puzzle::Product* HeldProduct() const { return HeldView() ? product_.Get() : nullptr; }
  void CancelSelectedProduct() { Return(); }

  void OnCreated() override;
  void OnDeactivated() override;
  void OnFrame() override;
  void OnPointerDown(const engine::PointerEventData& event) override;
  void OnDrag(const engine::PointerEventData& event) override;
  void OnPointerUp(const engine::PointerEventData& event) override;
  void OnCancel(const engine::PointerEventData& event) override;

 private:
  static std::optional<engine::RaycastHit> RaycastShelf(glm::vec2 pointerPosition);
  ProductView* HeldView() const;
  // Whether the event ends the press that picked the product.
  bool EndPress(const engine::PointerEventData& event);
  void Select(const engine::PointerEventData& event, puzzle::Product* product);
  void SetDefaultZ(glm::vec2 position, const ProductView& view);
  void Put(glm::vec2 position);
  void Return();

  bool clickable_ = true;
  engine::Handle<puzzle::Product> product_;
  std::optional<int> touchDown_;  // the pointer that picked the product, until it is released
  float defaultZ_ = 48;           // world depth of the held product
  float followDepth_ = 0;         // the same as a distance from the camera
  glm::vec3 selectTargetPosition_{0.f};
  glm::vec3 selectVelocity_{0.f};
  bool isFollowing_ = false;  // dragged since the press
  bool isSelected_ = false;   // tapped and still gliding forward
  foundation::EventSubscriber subscriber_;
};

}  // namespace play
