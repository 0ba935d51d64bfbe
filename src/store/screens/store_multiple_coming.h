#pragma once
// A small pop-up that announces a store multiplier and leads to the shop tab. Nothing opens it yet.
#include "shell/ui/popup_content.h"

namespace engine {
class Text;
}
namespace shell {
class MButton;
}

namespace store {

class StoreMultipleComing final : public shell::PopupContent {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Store/StoreMultipleComing";

  explicit StoreMultipleComing(engine::Text* multiple) : multiple_(multiple) {}

  void JumpStore(shell::MButton* = nullptr);
  void OnClickClose(shell::MButton* = nullptr) { Close(); }

  void OnStarted() override;

 private:
  engine::Text* multiple_;
};

}  // namespace store
