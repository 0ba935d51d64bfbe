#pragma once
// Shadow and outline of a graphic. Add the outline first to have it cast the shadow too.
#include "engine/ui/graphic.h"

namespace engine {

class ColoredEffect : public MeshEffect {
 public:
  ColoredEffect(Color color, glm::vec2 distance) : color_(color), distance_(distance) {}

  Color EffectColor() const { return color_; }
  void SetEffectColor(Color color) { color_ = color; }
  glm::vec2 EffectDistance() const { return distance_; }
  void SetEffectDistance(glm::vec2 distance) { distance_ = distance; }

 protected:
  // Adds a moved copy of the source in the effect's colour.
  void AddCopy(UiMesh& target, const UiMesh& source, glm::vec2 offset) const;

 private:
  Color color_;
  glm::vec2 distance_;
};

class Shadow final : public ColoredEffect {
 public:
  explicit Shadow(Color color = {0, 0, 0, 0.5f}, glm::vec2 distance = {1, -1}) : ColoredEffect(color, distance) {}
  void ModifyMesh(Graphic& graphic, UiMesh& mesh) override;
};

class Outline final : public ColoredEffect {
 public:
  explicit Outline(Color color = {0, 0, 0, 0.5f}, glm::vec2 distance = {1, -1}) : ColoredEffect(color, distance) {}
  void ModifyMesh(Graphic& graphic, UiMesh& mesh) override;
};

}  // namespace engine
