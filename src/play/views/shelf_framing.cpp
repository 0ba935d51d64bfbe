/*
 * Fits a perspective lens to a set of world points so that they land inside a screen area. The
 * points are projected to tangents, from which the field of view and the shift follow directly,
 * without moving the camera. The component keeps the points and the area of its last request, so
 * it can solve again when the screen changes. Otherwise it eases from the lens in use to the
 * solved one.
 */
#include "play/views/shelf_framing.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/constants.hpp>

#include "engine/engine.h"
#include "engine/scene3d/renderer.h"
#include "engine/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace play {
namespace {

using engine::Lens;

// The tangent of half the lens's vertical view on a screen of this size, with the widening of its minAspect.
float HalfViewTangent(const Lens& lens, glm::vec2 pixels) {
  const float aspect = pixels.x / pixels.y;
  // On a screen narrower than minAspect the view grows taller, which keeps its width. With
  // minAspect 0.5 and an aspect of 0.4 the tangent grows by 1.25. Both pixel sizes must be above
  // zero.
  const float widening = lens.minAspect > 0 && aspect < lens.minAspect ? lens.minAspect / aspect : 1.f;
  return std::tan(glm::radians(lens.fieldOfView) / 2) * widening;
}

// The same view without a minAspect, so that two lenses can be blended.
Lens Plain(const Lens& lens, glm::vec2 pixels) {
  const float tangent = HalfViewTangent(lens, pixels);
  Lens plain = lens;
  // The shift counts in half views, so it shrinks as the view widens: 0.2 becomes 0.16 at a
  // widening of 1.25.
  plain.shift = lens.shift * std::tan(glm::radians(lens.fieldOfView) / 2) / tangent;
  plain.fieldOfView = glm::degrees(2 * std::atan(tangent));
  plain.minAspect = 0;
  return plain;
}

// Mixes tangents rather than angles, because sizes on the screen go by the tangent. The share
// starts and ends slowly: t = 0.25 gives about 0.16. Fields other than the view angle and the
// shift come from `to` at once.
Lens Blend(const Lens& from, const Lens& to, float t) {
  const float share = t * t * (3 - 2 * t);
  Lens lens = to;
  const float tangent = glm::mix(std::tan(glm::radians(from.fieldOfView) / 2),
                                 std::tan(glm::radians(to.fieldOfView) / 2), share);
  lens.fieldOfView = glm::degrees(2 * std::atan(tangent));
  lens.shift = glm::mix(from.shift, to.shift, share);
  return lens;
}

}  // namespace

Lens FramePoints(const engine::Camera& camera, const Lens& design, std::span<const glm::vec3> points,
                 const engine::Rect& area) {
  if (design.orthographic || area.Empty()) return design;
  const glm::mat4 view = camera.ViewMatrix();
  // Starts inside out, so low stays above high when no point lies in front of the camera, and the
  // design is returned.
  glm::vec2 low(std::numeric_limits<float>::max()), high = -low;
  for (const glm::vec3& point : points) {
    const glm::vec4 seen = view * glm::vec4(point, 1.f);
    // Dividing by a depth of zero or less would blow up or mirror the point.
    if (seen.z <= design.nearClip) continue;
    const glm::vec2 tangent = glm::vec2(seen) / seen.z;
    low = glm::min(low, tangent);
    high = glm::max(high, tangent);
  }
  if (low.x > high.x) return design;

  // Screen pixels per unit of tangent: the same across and up, since pixels are square.
  const glm::vec2 pixels = camera.PixelSize();
  // A single point or a straight row has no extent one way; the floor avoids dividing by zero.
  const glm::vec2 span = glm::max(high - low, 1e-6f);
  // The smallest scale wins. If the design gives 1600 pixels per unit, and a span of 1 by 0.5 must
  // fit 900 by 600 pixels, the limits are 1600, 900 and 1200, so 900 is used.
  const float scale = std::min({pixels.y / (2 * HalfViewTangent(design, pixels)), area.width / span.x,
                                area.height / span.y});
  const glm::vec2 middle = (low + high) * 0.5f;
  Lens lens = design;
  // The angle below is already right for this screen; a minAspect left in place could widen it
  // again.
  lens.minAspect = 0;
  lens.fieldOfView = glm::degrees(2 * std::atan(pixels.y / (2 * scale)));
  // The bracket is the pixel where the view axis must fall. On a screen 1000 pixels wide, an axis
  // at 400 gives a shift of 0.2.
  lens.shift = 1.f - 2.f * (area.Center() - scale * middle) / pixels;
  return lens;
}

std::vector<glm::vec3> DrawnCorners(const engine::SceneObject& content, glm::vec3 offset) {
  std::vector<glm::vec3> corners;
  for (const engine::Renderer* renderer : content.GetComponentsInChildren<engine::Renderer>()) {
    if (!renderer->Enabled() || !renderer->SharedMesh()) continue;
    const engine::Bounds box = renderer->WorldBounds();
    const glm::vec3 low = box.Min() + offset, high = box.Max() + offset;
    // The three bits of the counter pick the low or high side in x, y and z: corner 5 is high x,
    // low y, high z.
    for (int corner = 0; corner < 8; ++corner)
      corners.emplace_back(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z);
  }
  // The pictures and texts that hang on the shelves' fronts.
  for (const engine::Graphic* graphic : content.GetComponentsInChildren<engine::Graphic>()) {
    if (!graphic->Enabled()) continue;
    const engine::Rect rect = graphic->RT().GetRect();
    const glm::mat4 world = graphic->Object().GetTransform().WorldMatrix();
    for (const glm::vec2 corner : {rect.Min(), rect.PointAt({0, 1}), rect.Max(), rect.PointAt({1, 0})})
      corners.push_back(glm::vec3(world * glm::vec4(corner, 0.f, 1.f)) + offset);
  }
  return corners;
}

void ShelfFraming::OnCreated() {
  camera_ = Object().GetComponent<engine::Camera>();
  // Read before this component sets a lens, so later framings start from the design and do not
  // build on each other.
  if (camera_) design_ = camera_->GetLens();
  from_ = to_ = design_;
}

void ShelfFraming::Frame(std::vector<glm::vec3> points, engine::SceneObject& area, bool ease) {
  if (!camera_) return;
  points_ = std::move(points);
  area_ = &area;
  framedScreen_ = engine::UiScreenSize();
  to_ = Target();
  // Starts from the lens in use, so a request during an ease goes on without a jump. Its minAspect
  // is folded into the angle, because Blend does not mix that field.
  from_ = Plain(camera_->GetLens(), camera_->PixelSize());
  eased_ = ease ? 0.f : 1.f;
  camera_->SetLens(ease ? from_ : to_);
}

Lens ShelfFraming::Target() const {
  // Without an area or its rectangle there is nothing to fit, and the design lens is the target.
  const engine::RectTransform* rect = area_ ? area_->Rect() : nullptr;
  return camera_ && rect ? FramePoints(*camera_, design_, points_, rect->ScreenBounds()) : design_;
}

void ShelfFraming::OnLateFrame() {
  if (!camera_ || !area_) return;
  if (engine::UiScreenSize() != framedScreen_) {
    // A new screen: the old lens means nothing on it.
    framedScreen_ = engine::UiScreenSize();
    from_ = to_ = Target();
    eased_ = 1;
    camera_->SetLens(to_);
    return;
  }
  if (eased_ >= 1) return;
  // Capped at 1 so that a long frame cannot overshoot. After 0.15 seconds the linear share is
  // 0.25.
  eased_ = std::min(1.f, eased_ + static_cast<float>(Owner().Time().deltaTime) / kEaseSeconds);
  camera_->SetLens(Blend(from_, to_, eased_));
}

}  // namespace play
