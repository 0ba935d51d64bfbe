/*
 * Init copies the lamp template round the rim and keeps the bright children, which SetLamp then
 * inverts together, so lit and unlit lamps keep alternating; Init must run first, or there is
 * nothing to blink.
 */
#include "activities/turntable/turntable_view.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/resources.h"
#include "engine/services.h"

namespace activities {

void TurntableView::Init(bool isCenter, int areaNumber) {
  engine::SceneObject* parent = parts_.lampParent.Get();
  if (lamps_ > 0 || !parent || areaNumber <= 0) return;
  const float sector = 360.f / static_cast<float>(areaNumber);
  const float offset = isCenter ? 0.f : sector / 2;
  for (int i = 0; i < 2 * areaNumber; ++i) {
    engine::SceneObject* copy = engine::Service<engine::Resources>().Instantiate(parts_.lampTemplate, parent);
    if (!copy) return;
    copy->SetName("Lamp" + std::to_string(i));
    // Six centred sectors put a lamp every 30 degrees, the even ones on sector middles; uncentred,
    // all shift by 30.
    copy->GetTransform().SetLocalRotation(
        glm::angleAxis(glm::radians(-(sector / 2 * static_cast<float>(i) - offset)), glm::vec3(0, 0, 1)));
    if (engine::SceneObject* bright = copy->Find(kBright)) {
      bright->SetActive(i % 2 == 0);
      brightLampObjs_.emplace_back(bright);
    }
    ++lamps_;
  }
}

void TurntableView::SetLamp(int areaId) {
  if (!parts_.wonMarks.empty()) {
    // Area 0 uses the first cell, and 7 of 6 the last.
    const int cell = std::clamp(areaId, 1, static_cast<int>(parts_.wonMarks.size())) - 1;
    const engine::SceneObject* mark = parts_.wonMarks[static_cast<std::size_t>(cell)].Get();
    if (mark && mark->ActiveSelf()) return;
  }
  for (const auto& bright : brightLampObjs_)
    if (bright) bright->SetActive(!bright->ActiveSelf());
}

}  // namespace activities
