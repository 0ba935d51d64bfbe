/*
 * Switches a toggle and keeps its checkmark and its group in step; clicks and both setters go
 * through Set.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::SetCheckmark(SceneObject* node) {
  checkmark_ = node;
  if (node) node->SetActive(on_);
}

void Toggle::JoinGroup(ToggleGroup& group) {
  // Also keeps a toggle that joins the same group again from being listed twice.
  if (group_) std::erase(group_->toggles_, this);
  group_ = &group;
  group.toggles_.emplace_back(this);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (Interactable() && !(on_ && group_)) SetIsOn(!on_);
}

void Toggle::Set(bool on, bool notify) {
  if (on == on_) return;
  on_ = on;
  if (checkmark_) checkmark_->SetActive(on);
  if (on && group_) {
    // A copy, since listeners may change the group during the loop. The others report off before
    // this one reports on.
    const auto members = group_->toggles_;
    for (const auto& other : members)
      if (other && other != this) other->Set(false, notify);
  }
  if (notify) onValueChanged.Invoke(on);
}

}  // namespace engine
