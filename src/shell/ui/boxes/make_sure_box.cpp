/*
 * Fills a reusable question box with its text and its two button actions.
 */
#include "shell/ui/boxes/make_sure_box.h"

namespace shell {

void MakeSureBox::InitData(const std::string& languageKey, std::function<void()> redAction,
                           std::function<void()> greeAction) {
  description_->SetContents(languageKey);
  Bind(*greeMButton_, std::move(greeAction));
  Bind(*redButton_, std::move(redAction));
}

void MakeSureBox::Bind(MButton& button, std::function<void()> action) {
  // Without the removal, a reused box would run its earlier action too.
  button.onClick.RemoveListeners(this);
  if (action) button.onClick.AddListener(this, std::move(action));
}

}  // namespace shell
