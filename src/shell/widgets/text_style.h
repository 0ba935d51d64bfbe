/*
 * Attaches a style kind, and optionally a shared read-only set of text values, to a node; the
 * component's one accessor returns the kind.
 */
#pragma once
// Authoring data of templates; nothing applies it while the game runs.
#include <glm/vec2.hpp>

#include <memory>

#include "engine/color.h"
#include "engine/component.h"

namespace shell {

struct TextStyle {
  int fontSize = 0;
  engine::Color color, color2, outlineColor, shadowColor;
  glm::vec2 OutlineDistance{0.f};
  glm::vec2 ShadowDistance{0.f};
};

enum class TextStyleEnum { Defult, TitleText, ButtonText, TipText };

class TextStyleSetting final : public engine::Component {
 public:
  explicit TextStyleSetting(shell::TextStyleEnum kind, std::shared_ptr<const TextStyle> style = nullptr)
      : textStyleEnum_(kind), textStyle_(std::move(style)) {}

  // This method hides the enum of the same name inside the class, so the type has to be written
  // with shell:: here.
  shell::TextStyleEnum TextStyleEnum() const { return textStyleEnum_; }

 private:
  shell::TextStyleEnum textStyleEnum_;
  std::shared_ptr<const TextStyle> textStyle_;
};

}  // namespace shell
