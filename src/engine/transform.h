#pragma once
// 3D transform of a scene object: local position, rotation and scale below a parent.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}

  // On a UI node, x and y are those of its rectangle.
  glm::vec3 LocalPosition() const;
  const glm::quat& LocalRotation() const { return rotation_; }
  const glm::vec3& LocalScale() const { return scale_; }
  void SetLocalPosition(const glm::vec3& p);
  void SetLocalRotation(const glm::quat& r) { rotation_ = r; }
  void SetLocalScale(const glm::vec3& s) { scale_ = s; }
  // Euler angles in degrees, applied Z, X, then Y.
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::mat4 LocalMatrix() const;
  glm::mat4 WorldMatrix() const;
  glm::vec3 WorldPosition() const;
  glm::quat WorldRotation() const;
  glm::vec3 LossyScale() const;
  void SetWorldPosition(const glm::vec3& p);
  void SetWorldRotation(const glm::quat& r);

  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 Forward() const { return WorldRotation() * glm::vec3(0, 0, 1); }
  glm::vec3 Up() const { return WorldRotation() * glm::vec3(0, 1, 0); }
  glm::vec3 Right() const { return WorldRotation() * glm::vec3(1, 0, 0); }

 private:
  SceneObject& owner_;
  glm::vec3 position_{0.f};
  glm::quat rotation_{1.f, 0.f, 0.f, 0.f};
  glm::vec3 scale_{1.f};
};

}  // namespace engine
