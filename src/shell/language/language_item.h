#pragma once
// One row of the settings screen's language list; the screen listens to its toggle.
#include <string>

#include "engine/ui/toggle.h"

namespace shell {

class MButton;

class LanguageItem final : public engine::Component {
 public:
  engine::Handle<engine::Toggle> toggle;
  engine::Handle<engine::SceneObject> lineObject;  // the separator; may be empty
  std::string key;

  void SetLineStatus(bool showLine) {
    if (lineObject) lineObject->SetActive(showLine);
  }
  // For the row's template to bind; the choice itself is the screen's business.
  void ClickToggle(bool /*on*/) {}
  void ClickBtn(MButton* /*btn*/) {}
};

}  // namespace shell
