#pragma once
// The home screen as other screens use it, and the progress steps that belong to the home and level-end screens.
#include "play/ports/progress_port.h"
#include "shell/ports/home_screen_port.h"
#include "shell/ui/layer_content.h"

namespace screens {

class HomeScreen final : public shell::HomeScreenPort {
 public:
  static constexpr const char* kStorePopDialog = "Prefabs/UI/Store/StorePopDialog";

  void ClickBtnShop() override;
  void ClickBtnTeam() override;
  void OpenStoreDialog(const std::string& openType, const std::string& openWay, bool isMaxLevel) override;

 private:
  engine::Handle<shell::LayerContent> storeDialog_;
};

// One for every feature that moves on with the player's progress; each adds its own methods.
class ScreensProgress : public play::ProgressPort {
 public:
  void UpdateBackground() override;
};

}  // namespace screens
