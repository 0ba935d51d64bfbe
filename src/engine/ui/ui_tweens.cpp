/*
 * Builds tweens from a getter, a setter and an end value. Property handles a whole property and
 * AnchorAxis one coordinate of the anchored position, while Tint and the Fade of a graphic hand
 * over to the general colour tweens. The callbacks hold plain pointers, so the functions that
 * build them also name a target with SetTarget, to which the tween's life is tied.
 */
#include "engine/ui/ui_tweens.h"

namespace engine::tween {
namespace {

template <class Owner, class T>
Tween Property(Owner* owner, T (Owner::*get)() const, void (Owner::*set)(T), T end, double duration) {
  if (!owner) return {};
  // Captured by value, as the callbacks are used after this function has returned.
  return To([=] { return (owner->*get)(); }, [=](T value) { (owner->*set)(value); }, end, duration);
}

// A node without a rectangle gets one here, even before the tween first runs.
RectTransform* RectOf(SceneObject* node) { return node ? &node->MakeRect() : nullptr; }

Tween AnchorAxis(SceneObject* node, int axis, float end, double duration) {
  RectTransform* rect = RectOf(node);
  if (!rect) return {};
  const auto set = [=](float value) {
    // Read anew at each step, so that X and Y tweens of one node can run side by side: at (3, 7),
    // axis 0 with value 5 sets (5, 7).
    glm::vec2 position = rect->AnchoredPosition();
    position[axis] = value;
    rect->SetAnchoredPosition(position);
  };
  return To([=] { return rect->AnchoredPosition()[axis]; }, set, end, duration).SetTarget(node);
}

}  // namespace

Tween Fade(CanvasGroup* group, float end, double duration) {
  return Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, end, duration).SetTarget(group);
}

Tween Fade(Graphic* graphic, float end, double duration) { return graphic ? AlphaTo(graphic, end, duration) : Tween{}; }

Tween Tint(Graphic* graphic, Color end, double duration) { return graphic ? ColorTo(graphic, end, duration) : Tween{}; }

Tween FillAmount(Image* image, float end, double duration) {
  return Property(image, &Image::FillAmount, &Image::SetFillAmount, end, duration).SetTarget(image);
}

Tween AnchorPos(SceneObject* node, glm::vec2 end, double duration) {
  // A null node passes through RectOf as null and ends as Property's empty handle.
  return Property(RectOf(node), &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end, duration)
      .SetTarget(node);
}

Tween AnchorPosX(SceneObject* node, float end, double duration) { return AnchorAxis(node, 0, end, duration); }

Tween AnchorPosY(SceneObject* node, float end, double duration) { return AnchorAxis(node, 1, end, duration); }

Tween SizeDelta(SceneObject* node, glm::vec2 end, double duration) {
  return Property(RectOf(node), &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, end, duration).SetTarget(node);
}

}  // namespace engine::tween
