#pragma once
// Tweens of UI properties. Each ends with the component or node it changes; null gives an empty handle.
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace engine::tween {

Tween Fade(CanvasGroup* group, float end, double duration);
Tween Fade(Graphic* graphic, float end, double duration);
Tween Tint(Graphic* graphic, Color end, double duration);
Tween FillAmount(Image* image, float end, double duration);
Tween AnchorPos(SceneObject* node, glm::vec2 end, double duration);
Tween AnchorPosX(SceneObject* node, float end, double duration);
Tween AnchorPosY(SceneObject* node, float end, double duration);
Tween SizeDelta(SceneObject* node, glm::vec2 end, double duration);

}  // namespace engine::tween
