#pragma once
// Follows a failure without a revive: replay the level or leave it. Both cost energy.
#include <array>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/levelend/game_pause_hold.h"
#include "screens/levelend/level_exit.h"
#include "shell/ui/dialog_base.h"
#include "shell/widgets/m_button.h"

namespace screens {

class RestartInFailDialog final : public shell::DialogBase {
 public:
  static constexpr const char* kPath = "RestartInFailDialog";
  struct Parts {
    engine::Handle<engine::Text> titleTex, failReasonText;
    engine::Handle<engine::Image> bannerImage;
    std::array<engine::SpritePtr, 2> bannerSprites;  // a time-out, a blocked level
    engine::Handle<shell::MButton> closeButton, restartButton;
  };

  // The dialog keeps the failure's pause until it closes.
  static void TryOpenDialog(GamePauseHold pause = {});

  RestartInFailDialog(engine::SceneObject* panel, float maskAlpha, Parts parts)
      : DialogBase(panel, maskAlpha), parts_(std::move(parts)) {}

  void RestartGame(shell::MButton* btn);
  void ClickClose(shell::MButton* btn);

  void OnCreated() override;
  void OnClose() override;

 private:
  Parts parts_;
  GamePauseHold pause_;
  LevelExit exit_{*this};
};

}  // namespace screens
