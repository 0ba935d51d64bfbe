#pragma once
// One animatable value of one node, with the value it had before it was animated.
#include "engine/animation/animation_clip.h"
#include "engine/handle.h"
#include "engine/scene_object.h"

namespace engine {

class AnimatedProperty {
 public:
  // A null or destroyed node is left alone.
  AnimatedProperty(SceneObject* node, Animated property);

  void Set(float value) const;
  void Restore() const;

 private:
  Handle<SceneObject> node_;
  Animated property_;
  glm::vec3 rest_{0.f};
};

}  // namespace engine
