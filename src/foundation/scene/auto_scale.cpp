/*
 * Scales x and y alike by the larger size ratio: a 100 x 100 element against 200 x 300 gets 3. An
 * empty element is left alone, as its size is the divisor.
 */
#include "foundation/scene/auto_scale.h"

#include <algorithm>

namespace foundation {

void AutoScale::OnStarted() {
  const engine::Rect own = Object().MakeRect().GetRect();
  if (!screenRectTransform || own.Empty()) return;
  const glm::vec2 ratio = screenRectTransform->MakeRect().Size() / own.Size();
  const float scale = std::max(ratio.x, ratio.y);
  engine::Transform& transform = Object().GetTransform();
  transform.SetLocalScale({scale, scale, transform.LocalScale().z});
}

}  // namespace foundation
