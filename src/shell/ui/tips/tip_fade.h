#pragma once
// A floating animated word. Its figure has the animations "show", "idle" and "out"; after "out" the object is
// deactivated and can be used again.
#include <string>

#include "engine/animation/skeleton_figure.h"
#include "engine/ui/ui_component.h"

namespace shell {

class TipFade final : public engine::UiComponent {
 public:
  explicit TipFade(engine::SkeletonFigure* skeleton) : figure(skeleton) {}

  float showTime = 0.5f;  // from the start to "out"
  engine::Handle<engine::SkeletonFigure> figure;

  // Appears 100 to 149 units above the anchored position.
  void PlayAnimation(const std::string& skin, glm::vec2 showPosition);

  void OnFrame() override;

 private:
  float timing_ = 0;
};

}  // namespace shell
