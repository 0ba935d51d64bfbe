#include "play/hud/combo_word_create.h"

#include <algorithm>

#include "engine/engine.h"
#include "shell/ui/tips/tip_fade.h"

namespace play {
namespace {

constexpr int kFirstCombo = 2;
// Half the width of the longest word.
constexpr float kSideMargin = 190;

}  // namespace

void ComboWordCreate::ShowComboWord(int comboCount, glm::vec2 showPosition) {
  if (comboCount < kFirstCombo) return;
  const float reach = std::max(RT().Size().x / 2 - kSideMargin, 0.f);
  showPosition.x = std::clamp(showPosition.x, -reach, reach);
  GetComboWordObject()->PlayAnimation(GetComboWordSkin(comboCount - kFirstCombo), showPosition);
}

std::string ComboWordCreate::GetComboWordSkin(int index) const {
  return std::to_string(1 + (index < kSkinCount ? index : Owner().SharedRandom().Range(0, kSkinCount)));
}

// A word that was showing must not carry on in the next level.
void ComboWordCreate::OnDeactivated() {
  for (shell::TipFade* word : comboWordList_) word->Object().SetActive(false);
}

shell::TipFade* ComboWordCreate::GetComboWordObject() {
  for (shell::TipFade* word : comboWordList_) {
    if (!word->Object().ActiveSelf()) return word;
  }
  return comboWordList_.emplace_back(comboWordTemplate_.Instantiate(&Object())->GetComponent<shell::TipFade>());
}

}  // namespace play
