#pragma once
// A floating message that stays for a moment and fades away.
#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "shell/ui/layer_content.h"

namespace shell {

class MsgTip final : public LayerContent {
 public:
  static constexpr const char* kPath = "Prefabs/UI/MsgTip";

  explicit MsgTip(engine::Text* text) : text_(text) {}
  void Show(std::string content);

 private:
  engine::Handle<engine::Text> text_;
  engine::Sequence seq_;
};

}  // namespace shell
