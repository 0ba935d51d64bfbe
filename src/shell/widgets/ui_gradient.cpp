/*
 * Builds a strip of quads with an edge at each gradient key, or recolours the vertices of a
 * finished mesh. The strip needs those edges because colours are only blended between vertices.
 * Both ways evaluate the gradient at a place scaled to the range 0 to 1.
 */
#include "shell/widgets/ui_gradient.h"

#include <algorithm>
#include <set>

namespace shell {

void UIGradient::PopulateMesh(engine::UiMesh& mesh) {
  if (!gradient_) return;
  // In order, so that the bands of the colour keys and of the alpha keys do not fold over each other.
  std::set<float> times{1.f};
  for (const auto& key : gradient_->colorKeys) times.insert(key.time);
  for (const auto& key : gradient_->alphaKeys) times.insert(key.time);
  // The pair at 0 is added separately below, and the 1 put in at the start makes the strip reach
  // the far edge.
  std::erase_if(times, [](float time) { return time <= 0 || time > 1; });

  const bool fixed = gradient_->mode == engine::Gradient::Mode::Fixed;
  AddPair(mesh, 0, 0);
  for (auto time = times.begin(); time != times.end(); ++time) {
    // Index of the last pair, taken before the next one is added.
    const auto previous = static_cast<uint32_t>(mesh.vertices.size() - 2);
    AddPair(mesh, *time, *time);
    mesh.AddTriangle(previous, previous + 2, previous + 3);
    mesh.AddTriangle(previous + 3, previous + 1, previous);
    // A second pair at the same place starts the next band in its own colour. Times 0.4 and 1 give
    // pairs at 0, 0.4, 0.4 and 1. The last time is 1, so std::next stays valid.
    if (fixed && *time < 1) AddPair(mesh, *time, *std::next(time));
  }
}

void UIGradient::AddPair(engine::UiMesh& mesh, float position, float colorTime) const {
  const engine::Color color = gradient_->Evaluate(colorTime) * GetColor();
  for (const float across : {0.f, 1.f}) {
    const glm::vec2 uv =
        gradientDir_ == GradientDir::Horizontal ? glm::vec2(position, across) : glm::vec2(across, position);
    mesh.vertices.push_back({RT().GetRect().PointAt(uv), color, uv});
  }
}

void UIGradientColor::ModifyMesh(engine::Graphic&, engine::UiMesh& mesh) {
  // std::ranges::minmax needs at least one vertex.
  if (mesh.vertices.empty()) return;
  const int axis = GradientType == Type::Horizontal ? 0 : 1;
  const auto place = [axis](const engine::UiVertex& vertex) { return vertex.position[axis]; };
  const auto [lowest, highest] = std::ranges::minmax(mesh.vertices, {}, place);
  const float extent = place(highest) - place(lowest);
  for (engine::UiVertex& vertex : mesh.vertices)
    vertex.color = gradient.Evaluate((extent > 0 ? (place(vertex) - place(lowest)) / extent : 0) - Offset);
}

}  // namespace shell
