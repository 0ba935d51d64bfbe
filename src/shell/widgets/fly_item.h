#pragma once
// A reusable item that flies along a curve and hides when it arrives.
#include <glm/vec3.hpp>

#include <functional>
#include <optional>

#include "engine/component.h"
#include "engine/tween/tween.h"

namespace shell {

class FlyItem final : public engine::Component {
 public:
  bool isFree = true;

  // In the parent's space: dips, then swings over to the end.
  void Fly2D(engine::SceneObject* parent, glm::vec3 start, glm::vec3 end, std::function<void()> callback);
  // In world space, shrinking on the way.
  void Fly(engine::SceneObject* parent, glm::vec3 start, glm::vec3 end, std::function<void()> callback);

  void OnDestroyed() override { KillTweens(); }

 private:
  void TakeOff(engine::SceneObject* parent);
  void Follow(const engine::Tween& path, std::function<void()> callback);
  void KillTweens() const;

  engine::Tween move_, shrink_;
  std::optional<glm::vec3> restScale_;  // every flight starts at the scale of the first
};

}  // namespace shell
