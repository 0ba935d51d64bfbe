/*
 * Both components advance by speed times frame time, so the turning rate does not depend on the
 * frame rate.
 */
#include "foundation/scene/auto_rotate.h"

#include "engine/engine.h"

namespace foundation {
namespace {

constexpr float kRotateSpeed = 100;

}  // namespace

void AutoRotate::OnFrame() {
  engine::Transform& transform = Object().GetTransform();
  const glm::quat before = transform.LocalRotation();
  // The transform converts this frame's Euler step to a quaternion; multiplying it on the right of
  // `before` turns about local axes.
  transform.SetLocalEulerAngles(rotateAxis * (rotateSpeed * static_cast<float>(Owner().Time().deltaTime)));
  transform.SetLocalRotation(glm::normalize(before * transform.LocalRotation()));
}

void Rotate::OnStarted() { angle_ = Object().GetTransform().LocalEulerAngles(); }

void Rotate::OnFrame() {
  angle_.y += kRotateSpeed * static_cast<float>(Owner().Time().deltaTime);
  Object().GetTransform().SetLocalEulerAngles(angle_);
}

}  // namespace foundation
