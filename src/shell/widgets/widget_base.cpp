/*
 * Multiplies the node's own scale and size by ratios taken from the screen scale; the two modes
 * are independent, so setting both applies both.
 */
#include "shell/widgets/widget_base.h"

#include "shell/ui/scene_mgr.h"

namespace shell {

glm::vec2 WidgetBase::GetScaleRatio(EnumMode mode) const {
  const SceneMgr::StructWinScale scale = SceneMgr::Scale();
  const bool uniform = kScaleRule == EnumRule::Uniform;
  switch (mode) {
    case EnumMode::ScaleX:
      // For scale.x = 1.5 this is {1.5, 1.5} when uniform, else {1.5, 1}.
      return {scale.x, uniform ? scale.x : 1};
    case EnumMode::ScaleY:
      return {uniform ? scale.y : 1, scale.y};
    case EnumMode::ScaleMin:
      return glm::vec2(scale.min);
    case EnumMode::ScaleMax:
      return glm::vec2(scale.max);
    case EnumMode::None:
      break;
  }
  return {1, 1};
}

void WidgetBase::OnCreated() {
  engine::Transform& transform = Object().GetTransform();
  // The factor of 1 leaves z alone.
  transform.SetLocalScale(transform.LocalScale() * glm::vec3(GetScaleRatio(kScaleMode), 1));
  RT().SetSize(RT().Size() * GetScaleRatio(kSizeMode));
}

}  // namespace shell
