#pragma once
// Confirms a restart or a return home that would cost progress in the running activities.
#include "screens/levelend/activity_loss_panels.h"
#include "screens/levelend/level_exit.h"
#include "screens/levelend/panel_carousel.h"
#include "shell/ui/dialog_show.h"

namespace screens {

class MakeSureReturnGame final : public shell::DialogShow {
 public:
  static constexpr const char* kRestartPath = "Prefabs/UI/GoldBlock/MakeSureRestartGame";
  static constexpr const char* kReturnHomePath = "Prefabs/UI/GoldBlock/MakeSureReturnHome";

  MakeSureReturnGame(engine::SceneObject* panel, float maskAlpha, bool isRestart, ActivityLossPanels panels)
      : DialogShow(panel, maskAlpha), isRestart_(isRestart), panels_(std::move(panels)) {}

  void Show();
  void ClickButton(shell::MButton* btn);
  // Back to the level.
  void ClickCancel(shell::MButton* btn);

  void OnCreated() override;
  void OnDeactivated() override { carousel_.Stop(); }

 private:
  bool isRestart_;
  ActivityLossPanels panels_;
  PanelCarousel carousel_;
  LevelExit exit_{*this};
};

}  // namespace screens
