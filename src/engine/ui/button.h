#pragma once
// The plain controls. Each needs a graphic on or below its node to catch the touches.
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_component.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Selectable : public UiComponent {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }

 private:
  bool interactable_ = true;
};

class Button : public Selectable, public PointerClickHandler {
 public:
  UiEvent<> onClick;

  void OnPointerClick(const PointerEventData&) override {
    if (Interactable()) onClick.Invoke();
  }
};

}  // namespace engine
