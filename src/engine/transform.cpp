/*
 * Composes a scene object's local position, rotation and scale into matrices and world values by
 * recursing through its parents. Results are not cached, so a parent's change shows in the next
 * query. World setters convert into the parent's space before storing. On an object with a
 * rectangle, x and y are read from it and positions are passed on to it.
 */
#include "engine/transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene_object.h"

namespace engine {
namespace {

float Wrap360(float degrees) {
  // fmod keeps the sign, so -90 needs a full turn added to become 270, while 450 gives 90
  // directly.
  float d = std::fmod(degrees, 360.f);
  return d < 0 ? d + 360.f : d;
}

}  // namespace

glm::vec3 Transform::LocalPosition() const {
  const RectTransform* rect = owner_.Rect();
  return rect ? glm::vec3(rect->PositionWithin(rect->ParentRect()), position_.z) : position_;
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  position_ = p;
  if (RectTransform* rect = owner_.Rect()) rect->SetLocalPosition(p);
}

glm::vec3 Transform::LocalEulerAngles() const {
  const glm::mat3 m = glm::mat3_cast(rotation_);
  // The matrix is Y times X times Z and glm indexes columns first, so m[2][1] holds -sin(x).
  const float sx = -m[2][1];
  float x, y, z;
  if (std::abs(sx) < 0.99999f) {
    x = std::asin(sx);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // With X at a right angle, Y and Z turn about the same axis, so Y takes the whole turn: 90,
    // 30, 10 reads back as 90, 20, 0.
    x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

void Transform::SetLocalEulerAngles(const glm::vec3& d) {
  const glm::vec3 r = glm::radians(d);
  rotation_ = glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
              glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::mat4 Transform::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.f), LocalPosition());
  m *= glm::mat4_cast(rotation_);
  return glm::scale(m, scale_);
}

glm::mat4 Transform::WorldMatrix() const {
  const SceneObject* parent = owner_.Parent();
  return parent ? parent->GetTransform().WorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::WorldPosition() const { return glm::vec3(WorldMatrix()[3]); }

glm::quat Transform::WorldRotation() const {
  const SceneObject* parent = owner_.Parent();
  return parent ? parent->GetTransform().WorldRotation() * rotation_ : rotation_;
}

// Multiplies axis by axis without rotations, so below a rotated, unevenly scaled parent it only
// approximates the matrix.
glm::vec3 Transform::LossyScale() const {
  const SceneObject* parent = owner_.Parent();
  return parent ? parent->GetTransform().LossyScale() * scale_ : scale_;
}

void Transform::SetWorldPosition(const glm::vec3& p) {
  const SceneObject* parent = owner_.Parent();
  // The inverse exists only if no ancestor has a zero scale.
  SetLocalPosition(parent ? parent->GetTransform().InverseTransformPoint(p) : p);
}

void Transform::SetWorldRotation(const glm::quat& r) {
  const SceneObject* parent = owner_.Parent();
  // World rotation is parent times local, so the parent's inverse goes on the left.
  rotation_ = parent ? glm::inverse(parent->GetTransform().WorldRotation()) * r : r;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(WorldMatrix() * glm::vec4(local, 1.f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1.f));
}

}  // namespace engine
