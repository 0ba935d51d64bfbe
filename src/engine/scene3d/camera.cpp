/*
 * Converts between world space, view space and screen pixels. The projection matrix and both point
 * conversions take their view size from HalfExtent and their offset from Shift, so drawing and
 * picking agree; a change to one formula must be matched in the others. PixelSize feeds them all,
 * from the target texture or else the window.
 */
#include "engine/scene3d/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/engine.h"

namespace engine {

Camera* Camera::Main() {
  // The list is in activation order, so among several tagged cameras the one activated first wins.
  for (Camera* camera : AllActive())
    if (camera->Object().Tag() == kMainTag) return camera;
  return nullptr;
}

glm::vec2 Camera::PixelSize() const {
  if (target_) return {target_->Width(), target_->Height()};
  const Backend& backend = Owner().GetBackend();
  return {backend.WindowWidth(), backend.WindowHeight()};
}

float Camera::Widening() const {
  const glm::vec2 pixels = PixelSize();
  const float aspect = pixels.x / pixels.y;
  // With minAspect 1.5 on a screen of aspect 0.75 the factor is 2: the view becomes twice as tall
  // and keeps the width it has at aspect 1.5.
  return lens_.minAspect > 0 && aspect < lens_.minAspect ? lens_.minAspect / aspect : 1.f;
}

// A widened view keeps its centre where the lens's shift put it.
glm::vec2 Camera::Shift() const { return lens_.shift / Widening(); }

// The distance matters only in perspective: at 10 units a 60 degree lens gives a half height of
// about 5.77, before widening.
glm::vec2 Camera::HalfExtent(float distance) const {
  const float halfHeight =
      (lens_.orthographic ? lens_.orthographicSize : distance * std::tan(glm::radians(lens_.fieldOfView) / 2)) *
      Widening();
  const glm::vec2 pixels = PixelSize();
  return {halfHeight * pixels.x / pixels.y, halfHeight};
}

glm::mat4 Camera::ViewMatrix() const {
  const Transform& transform = Object().GetTransform();
  // The translation applies first, then the inverse rotation. The object's scale is left out, so
  // view z stays a distance in world units.
  return glm::translate(glm::mat4_cast(glm::inverse(transform.WorldRotation())), -transform.WorldPosition());
}

glm::mat4 Camera::ProjectionMatrix() const {
  const glm::vec2 half = HalfExtent(lens_.nearClip);
  const glm::vec2 shift = Shift();
  // A shift of -1 in y puts the lower edge at -2 half heights and the upper edge at 0.
  const glm::vec2 low = (shift - 1.f) * half;
  const glm::vec2 high = (shift + 1.f) * half;
  if (lens_.orthographic) return glm::orthoLH_NO(low.x, high.x, low.y, high.y, lens_.nearClip, lens_.farClip);
  // A right-handed frustum looks along -Z; the mirror turns it round.
  return glm::scale(glm::frustumRH_NO(low.x, high.x, low.y, high.y, lens_.nearClip, lens_.farClip), {1.f, 1.f, -1.f});
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 view(ViewMatrix() * glm::vec4(world, 1.f));
  const glm::vec2 half = HalfExtent(view.z);
  // In perspective a point level with the camera has no extent to divide by.
  if (half.y == 0.f) return {0.f, 0.f, view.z};
  return {(glm::vec2(view) / half - Shift() + 1.f) * 0.5f * PixelSize(), view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  // Reverses WorldToScreenPoint: pixels become -1 to 1, the shift is added back, and the extent at
  // that depth scales the result.
  const glm::vec2 offset = (glm::vec2(screen) / PixelSize() * 2.f - 1.f + Shift()) * HalfExtent(screen.z);
  const Transform& transform = Object().GetTransform();
  return transform.WorldPosition() + transform.WorldRotation() * glm::vec3(offset, screen.z);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  const glm::vec3 near = ScreenToWorldPoint({screen, lens_.nearClip});
  // Both points lie under the same pixel, so the rays spread in perspective and run parallel in an
  // orthographic view.
  return {near, glm::normalize(ScreenToWorldPoint({screen, lens_.farClip}) - near)};
}

}  // namespace engine
