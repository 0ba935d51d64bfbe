#pragma once
// One row of the settings screen's language list; the screen listens to its toggle.
#include <string>

#include "engine/ui/toggle.h"

namespace shell {

class LanguageItem final : public engine::Component {
 public:
  engine::Handle<engine::Toggle> toggle;
  engine::Handle<engine::SceneObject> lineObject;  // the separator; may be empty
  std::string key;

  void SetLineStatus(bool showLine) {
    if (lineObject) lineObject->SetActive(showLine);
  }
};

}  // namespace shell
