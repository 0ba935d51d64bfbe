#pragma once
// Shows a word of praise where a combo was made. The words are children of its node, and reused.
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/resources.h"
#include "engine/ui/ui_component.h"

namespace shell {
class TipFade;
}

namespace play {

class ComboWordCreate final : public engine::UiComponent {
 public:
  // The word's skins are named "1" to "5".
  static constexpr int kSkinCount = 5;

  // The template's root carries a TipFade.
  explicit ComboWordCreate(engine::Template comboWordTemplate) : comboWordTemplate_(std::move(comboWordTemplate)) {}

  // Nothing below a combo of two.
  void ShowComboWord(int comboCount, glm::vec2 showPosition);
  // Past the last skin, any of them.
  std::string GetComboWordSkin(int index) const;

  void OnDeactivated() override;

 private:
  shell::TipFade* GetComboWordObject();

  engine::Template comboWordTemplate_;
  std::vector<shell::TipFade*> comboWordList_;
};

}  // namespace play
