#pragma once
// The main camera frames the stage in play inside the space that the HUD leaves free: wholly inside it on a screen of
// any shape, centred in it, and never nearer than the camera's own lens shows it.
#include <span>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/rect.h"
#include "engine/scene3d/camera.h"

namespace play {

// The lens of `camera` that shows every point inside `area` (screen pixels from the bottom left) and centres them
// there, no larger than `design` shows them. It keeps the camera's place and direction; points behind it are left out.
engine::Lens FramePoints(const engine::Camera& camera, const engine::Lens& design, std::span<const glm::vec3> points,
                         const engine::Rect& area);

// The corners of the world boxes of what is drawn under `content` now, and of the pictures on its world canvases,
// moved by `offset`.
std::vector<glm::vec3> DrawnCorners(const engine::SceneObject& content, glm::vec3 offset = glm::vec3(0.f));

// On the main camera of a level. It keeps the lens it was made with as the design.
class ShelfFraming final : public engine::Component {
 public:
  static constexpr float kEaseSeconds = 0.6f;

  void OnCreated() override;
  void OnLateFrame() override;

  // Frames the points inside the screen bounds of `area`, at once or easing; frames them again at once whenever the
  // screen changes its size.
  void Frame(std::vector<glm::vec3> points, engine::SceneObject& area, bool ease);
  const engine::Lens& Design() const { return design_; }

 private:
  engine::Lens Target() const;

  engine::Handle<engine::Camera> camera_;
  engine::Lens design_;
  std::vector<glm::vec3> points_;
  engine::Handle<engine::SceneObject> area_;
  glm::vec2 framedScreen_{0.f};
  engine::Lens from_, to_;
  float eased_ = 1;  // the share of the way from `from_` to `to_`
};

}  // namespace play
