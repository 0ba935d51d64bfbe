#pragma once
// Components that switch one aspect of a node between an enabled and a disabled look.
#include "engine/scene_object.h"
#include "engine/ui/ui_event.h"

namespace shell {

// Add an effect after what it changes (it captures the enabled look when created) and before the
// button or switch that drives it; one added later must be told to Follow.
class InteractableSetBase : public engine::Component {
 public:
  // The effects on the node and on its active descendants follow the event.
  static void SubscribeAll(engine::SceneObject& node, engine::UiEvent<bool>& event);
  void Follow(engine::UiEvent<bool>& event) { event.AddListener(this, &InteractableSetBase::Interactable); }

  virtual void Interactable(bool b_interactable) = 0;
  // Captures the enabled look.
  virtual void InitSet() {}

  void OnCreated() override { InitSet(); }
};

// Drives the effects without a button.
class InteractableSwitch final : public engine::Component {
 public:
  engine::UiEvent<bool> eventInteractable;

  void Switch(bool b_sure) { eventInteractable.Invoke(b_sure); }
  void OnCreated() override { InteractableSetBase::SubscribeAll(Object(), eventInteractable); }
};

}  // namespace shell
