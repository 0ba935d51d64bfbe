#pragma once
// Adapts its node's scale or size to the shape of the screen, once, when created.
#include "engine/ui/ui_component.h"

namespace shell {

class WidgetBase : public engine::UiComponent {
 public:
  enum class EnumRule { Uniform, notUniform };
  enum class EnumMode { None, ScaleX, ScaleY, ScaleMin, ScaleMax };

  explicit WidgetBase(EnumMode scaleMode, EnumMode sizeMode = EnumMode::None, EnumRule scaleRule = EnumRule::Uniform)
      : kScaleRule(scaleRule), kScaleMode(scaleMode), kSizeMode(sizeMode) {}

  const EnumRule kScaleRule;
  const EnumMode kScaleMode;
  const EnumMode kSizeMode;

  glm::vec2 GetScaleRatio(EnumMode mode) const;

  void OnCreated() override;
};

}  // namespace shell
