#pragma once
// Turns pointer events on the play screen into picks and drops: press, drag and release, or tap to
// hold a product and tap again to put it down.
#include <optional>

#include <glm/vec3.hpp>

#include "engine/component.h"
#include "engine/ui/pointer_handlers.h"
#include "foundation/events/event_subscriber.h"

namespace puzzle {
class Product;
}

namespace play {

// Sits on a node that covers the screen behind the HUD's buttons.
class TouchInputReader final : public engine::Component,
                               public engine::PointerDownHandler,
                               public engine::DragHandler,
                               public engine::PointerUpHandler,
                               public engine::CancelHandler {
 public:
  bool Clickable() const { return clickable_; }
  void SetClickable(bool clickable) { clickable_ = clickable; }
  void CancelSelectedProduct();

  void OnCreated() override;
  void OnFrame() override;
  void OnPointerDown(const engine::PointerEventData& event) override;
  void OnDrag(const engine::PointerEventData& event) override;
  void OnPointerUp(const engine::PointerEventData& event) override;
  void OnCancel(const engine::PointerEventData& event) override;

 private:
  bool clickable_ = true;
  foundation::EventSubscriber subscriber_;
};

}  // namespace play
