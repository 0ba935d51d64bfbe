#pragma once
// Opacity and touch rules for a node and everything below it.
#include "engine/ui/ui_component.h"

namespace engine {

class CanvasGroup final : public UiComponent {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = glm::clamp(alpha, 0.f, 1.f); }
  // Off: touches still stop here, but no handler gets them.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  // Off: touches pass through to what lies behind.
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace engine
