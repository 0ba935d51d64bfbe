/*
 * Wraps an object's transform so that callers can read and write its pose without a null check of
 * their own. The choice is made once, in the constructor; after that each call tests the stored
 * pointer.
 */
#pragma once
// The pose of a product's 3D object. Without an object it reads as the identity and ignores writes.
#include "engine/scene_object.h"

namespace play {

class ProductPose {
 public:
  // Keeps a bare pointer into the object, so a pose is for immediate use and must not outlive the
  // object.
  explicit ProductPose(engine::SceneObject* object) : transform_(object ? &object->GetTransform() : nullptr) {}

  glm::vec3 Position() const { return transform_ ? transform_->WorldPosition() : glm::vec3(0.f); }
  glm::vec3 LocalPosition() const { return transform_ ? transform_->LocalPosition() : glm::vec3(0.f); }
  glm::quat LocalRotation() const { return transform_ ? transform_->LocalRotation() : kUpright; }
  glm::vec3 LocalScale() const { return transform_ ? transform_->LocalScale() : glm::vec3(1.f); }

  void SetPosition(const glm::vec3& position) const {
    if (transform_) transform_->SetWorldPosition(position);
  }
  void SetLocalPosition(const glm::vec3& position) const {
    if (transform_) transform_->SetLocalPosition(position);
  }
  void SetLocalRotation(const glm::quat& rotation) const {
    if (transform_) transform_->SetLocalRotation(rotation);
  }
  void SetLocalScale(const glm::vec3& scale) const {
    if (transform_) transform_->SetLocalScale(scale);
  }

  // glm takes w first, so this is no rotation.
  static constexpr glm::quat kUpright{1.f, 0.f, 0.f, 0.f};

 private:
  engine::Transform* transform_;
};

}  // namespace play
