/*
 * Reads and writes one animatable value of a node, whichever component holds it. The constructor
 * records the value at rest, Set writes an animated value and Restore puts the recorded one back.
 * Each value passes through a vector, of which a single axis is replaced unless the uniform scale
 * is meant. Positions at rest are kept relative to the node's anchors.
 */
#include "engine/animation/animated_property.h"

#include "engine/scene3d/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

bool Within(Animated property, Animated first, Animated last) { return property >= first && property <= last; }
bool IsPosition(Animated property) { return Within(property, Animated::PositionX, Animated::OffsetZ); }
bool IsRotation(Animated property) { return Within(property, Animated::RotationX, Animated::RotationZ); }
bool IsScale(Animated property) { return Within(property, Animated::Scale, Animated::ScaleY); }

// Relies on the order of the Animated enum: positions, offsets and rotations come in X, Y, Z
// triples from 0, so OffsetY (4) gives axis 1 and RotationZ (8) gives axis 2. The scales break
// that pattern, ScaleX being 10, and are told apart by hand.
int AxisOf(Animated property) {
  if (IsScale(property)) return property == Animated::ScaleY ? 1 : 0;
  return IsPosition(property) || IsRotation(property) ? static_cast<int>(property) % 3 : 0;
}

float AlphaOf(const SceneObject& node) {
  if (const auto* group = node.GetComponent<CanvasGroup>()) return group->Alpha();
  if (const auto* graphic = node.GetComponent<Graphic>()) return graphic->Alpha();
  const auto* sprite = node.GetComponent<SpriteRenderer>();
  return sprite ? sprite->GetColor().a : 1;
}

// Tries the components in the same order as AlphaOf; otherwise Restore would write one component's
// alpha into another.
void SetAlpha(const SceneObject& node, float alpha) {
  if (auto* group = node.GetComponent<CanvasGroup>())
    group->SetAlpha(alpha);
  else if (auto* graphic = node.GetComponent<Graphic>())
    graphic->SetAlpha(alpha);
  else if (auto* sprite = node.GetComponent<SpriteRenderer>())
    sprite->SetColor(sprite->GetColor().WithAlpha(alpha));
}

// The vector that the property is a part of; single values are in x.
glm::vec3 Read(const SceneObject& node, Animated property) {
  const Transform& transform = node.GetTransform();
  if (IsPosition(property)) return transform.LocalPosition();
  if (IsRotation(property)) return transform.LocalEulerAngles();
  if (IsScale(property)) return transform.LocalScale();
  if (property == Animated::Alpha) return glm::vec3(AlphaOf(node));
  if (property == Animated::Active) return glm::vec3(node.ActiveSelf() ? 1.f : 0.f);
  const auto* image = node.GetComponent<Image>();
  return glm::vec3(image ? image->FillAmount() : 1);
}

void Write(SceneObject& node, Animated property, const glm::vec3& value) {
  Transform& transform = node.GetTransform();
  if (IsPosition(property))
    transform.SetLocalPosition(value);
  else if (IsRotation(property))
    transform.SetLocalEulerAngles(value);
  else if (IsScale(property))
    transform.SetLocalScale(value);
  else if (property == Animated::Alpha)
    SetAlpha(node, value.x);
  else if (property == Animated::Active)
    node.SetActive(value.x > 0.5f);
  else if (auto* image = node.GetComponent<Image>())
    image->SetFillAmount(value.x);
}

// Reads the vector afresh, so axes that other curves drive keep their current values.
void WriteAxis(SceneObject& node, Animated property, float value) {
  glm::vec3 whole = Read(node, property);
  whole[AxisOf(property)] = value;
  Write(node, property, whole);
}

// Where the node's anchors put it, so that a rest position follows a parent that is resized.
glm::vec3 Origin(const SceneObject& node, Animated property) {
  // For a rect at local x 150 with anchored x 20 the origin is 130, so 20 is recorded as rest. If
  // a resized parent moves the origin to 180, Restore writes 200.
  if (!IsPosition(property) || !node.Rect()) return glm::vec3(0);
  return {glm::vec2(node.GetTransform().LocalPosition()) - node.Rect()->AnchoredPosition(), 0};
}

}  // namespace

AnimatedProperty::AnimatedProperty(SceneObject* node, Animated property) : node_(node), property_(property) {
  // Records whatever the node shows now, so an earlier animation has to be undone before this is
  // made.
  if (node) rest_ = Read(*node, property) - Origin(*node, property);
}

void AnimatedProperty::Set(float value) const {
  if (!node_) return;
  if (property_ == Animated::Scale) return Write(*node_, property_, glm::vec3(value));
  if (Within(property_, Animated::OffsetX, Animated::OffsetZ))
    value += (rest_ + Origin(*node_, property_))[AxisOf(property_)];
  WriteAxis(*node_, property_, value);
}

void AnimatedProperty::Restore() const {
  if (!node_) return;
  // The uniform scale overwrote the whole vector, so all of it comes back, even where the axes
  // differed.
  if (property_ == Animated::Scale) return Write(*node_, property_, rest_);
  WriteAxis(*node_, property_, (rest_ + Origin(*node_, property_))[AxisOf(property_)]);
}

}  // namespace engine
