/*
 * Plays "show" then "idle" while OnFrame counts showTime down to "out".
 */
#include "shell/ui/tips/tip_fade.h"

#include "engine/engine.h"

namespace shell {

void TipFade::PlayAnimation(const std::string& skin, glm::vec2 showPosition) {
  const int rise = Owner().SharedRandom().Range(100, 150);
  Object().SetActive(true);
  RT().SetAnchoredPosition(showPosition + glm::vec2(0, rise));
  figure->SetSkin(skin);
  figure->SetAnimation(0, "show", false, [this] { figure->SetAnimation(0, "idle", true); });
  timing_ = showTime;
}

void TipFade::OnFrame() {
  // Zero or less means no countdown runs, so "out" starts once per play, on the frame that uses up
  // the time.
  if (timing_ <= 0) return;
  timing_ -= static_cast<float>(Owner().Time().deltaTime);
  if (timing_ <= 0) figure->SetAnimation(0, "out", false, [this] { Object().SetActive(false); });
}

}  // namespace shell
