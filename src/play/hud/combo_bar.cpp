#include "play/hud/combo_bar.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "puzzle/model/game.h"

namespace play {

namespace tween = engine::tween;

// Hides the whole track at zero and shows the bar from the first merge, but the text and its pulse
// only from a count of two.
void ComboBar::OnComboChanged(const puzzle::Game& game) {
  const int count = game.ComboCount();
  fill_->Object().Parent()->SetActive(count > 0);
  ShowTimeLeft(game);
  text_->SetText(count >= 2 ? foundation::Format("Combo x {0}", count) : "");
  if (count >= 2) ShowComboScaleAnim();
}

void ComboBar::ShowTimeLeft(const puzzle::Game& game) {
  // With no combo it skips the division; 3 s left of 12 fills a quarter.
  fill_->SetFillAmount(game.ComboCount() > 0 ? game.ComboTimer() / game.GetCurrentComboMaxTime() : 0);
}

void ComboBar::ShowComboScaleAnim() {
  engine::SceneObject* node = &text_->Object();
  // A count that rises within the 0.4 s pulse replaces it, so two sequences never drive the scale
  // together.
  pulse_.Kill();
  pulse_ = tween::MakeSequence(node)
               .Append(tween::Scale(node, 1.3f, 0.1))
               .AppendInterval(0.2)
               .Append(tween::Scale(node, 1.f, 0.1))
               .SetEase(engine::Ease::InOutSine)
               .OnComplete([node] { node->GetTransform().SetLocalScale(glm::vec3(1)); });
}

}  // namespace play
