#include "shell/widgets/interactable_set_base.h"

namespace shell {

void InteractableSetBase::SubscribeAll(engine::SceneObject& node, engine::UiEvent<bool>& event) {
  for (InteractableSetBase* effect : node.GetComponents<InteractableSetBase>()) effect->Follow(event);
  // Each child's own flag counts: a template's root is inactive while it is built.
  for (const auto& child : node.Children())
    if (child->ActiveSelf()) SubscribeAll(*child, event);
}

}  // namespace shell
