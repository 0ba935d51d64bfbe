#pragma once
// Components that keep their node turning.
#include <glm/vec3.hpp>

#include "engine/component.h"

namespace foundation {

// Turns the node about its own axes.
class AutoRotate : public engine::Component {
 public:
  void OnFrame() override;

  glm::vec3 rotateAxis{0, -1, 0};
  float rotateSpeed = 100;  // degrees per second
};

// Raises the y angle that the node started with.
class Rotate : public engine::Component {
 public:
  void OnStarted() override;
  void OnFrame() override;

 private:
  glm::vec3 angle_{0.f};
};

}  // namespace foundation
