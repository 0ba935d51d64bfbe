/*
 * Pulls the top and bottom edges inwards by the safe insets, each behind its own flag, once on
 * creation.
 */
#include "shell/widgets/area_fit_mono.h"

#include "engine/engine.h"
#include "foundation/text/strings.h"
#include "shell/ui/scene_mgr.h"

namespace shell {

bool AreaFitMono::IsIPad() const { return foundation::ToLower(Owner().GetDevice().Model()).starts_with("ipad"); }

void AreaFitMono::OnCreated() {
  const engine::Insets unsafe = SceneMgr::SafeInsets();
  engine::RectTransform& rect = RT();
  // offsetMax is the top right corner, so the inset is subtracted.
  if (bUpOffset) rect.SetOffsetMax(rect.OffsetMax() - glm::vec2(0, unsafe.top));
  if (bDownOffset) rect.SetOffsetMin(rect.OffsetMin() + glm::vec2(0, unsafe.bottom));
}

}  // namespace shell
