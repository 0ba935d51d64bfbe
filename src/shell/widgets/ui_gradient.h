#pragma once
// Colour gradients: as a graphic of their own, and as an effect on another graphic.
#include <optional>

#include "engine/ui/gradient.h"
#include "engine/ui/graphic.h"

namespace shell {

class UIGradient final : public engine::Graphic {
 public:
  enum class GradientDir { Horizontal, Vertical };

  explicit UIGradient(std::optional<engine::Gradient> gradient = {}, GradientDir dir = GradientDir::Horizontal)
      : gradient_(std::move(gradient)), gradientDir_(dir) {}

  // Without one nothing is drawn.
  const std::optional<engine::Gradient>& Gradient() const { return gradient_; }
  void SetGradient(std::optional<engine::Gradient> gradient) { gradient_ = std::move(gradient); }

  void PopulateMesh(engine::UiMesh& mesh) override;

 private:
  void AddPair(engine::UiMesh& mesh, float position, float colorTime) const;

  std::optional<engine::Gradient> gradient_;
  GradientDir gradientDir_;
};

// Replaces each vertex's colour by the gradient's value at its place within the mesh.
class UIGradientColor final : public engine::MeshEffect {
 public:
  enum class Type { Vertical, Horizontal };

  explicit UIGradientColor(engine::Gradient colors, Type type = Type::Vertical)
      : gradient(std::move(colors)), GradientType(type) {}

  engine::Gradient gradient;
  Type GradientType;
  float Offset = 0;

  void ModifyMesh(engine::Graphic& graphic, engine::UiMesh& mesh) override;
};

}  // namespace shell
