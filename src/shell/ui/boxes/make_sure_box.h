#pragma once
// A question with a red and a green (confirming) button. It does not close itself: the actions do.
#include <functional>
#include <string>

#include "shell/language/language_components.h"
#include "shell/ui/layer_content.h"
#include "shell/widgets/m_button.h"

namespace shell {

class MakeSureBox final : public LayerContent {
 public:
  static constexpr const char* kPath = "Prefabs/MakeSureBox";

  MakeSureBox(LanguageText* description, MButton* redButton, MButton* greenButton)
      : description_(description), redButton_(redButton), greeMButton_(greenButton) {}

  // Replaces the actions of an earlier call.
  void InitData(const std::string& languageKey, std::function<void()> redAction, std::function<void()> greeAction);

 private:
  void Bind(MButton& button, std::function<void()> action);

  engine::Handle<LanguageText> description_;
  engine::Handle<MButton> redButton_, greeMButton_;
};

}  // namespace shell
