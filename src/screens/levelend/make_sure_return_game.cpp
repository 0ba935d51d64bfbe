/*
 * Shows what would be lost and carries out the confirmed exit through LevelExit.
 */
#include "screens/levelend/make_sure_return_game.h"

#include "engine/services.h"
#include "play/flow/game_manager.h"
#include "play/ports/level_analytics_port.h"

namespace screens {

void MakeSureReturnGame::OnCreated() {
  DialogShow::OnCreated();
  exit_.CloseWhenLevelEnds(this);
  Show();
}

void MakeSureReturnGame::Show() {
  const std::vector<engine::SceneObject*> shown = panels_.Fill();
  // The first panel slides in just when medalTipOne is active after Fill; otherwise it stands in
  // place at once.
  carousel_.Run(shown, panels_.medalTipOne->ActiveSelf());
}

void MakeSureReturnGame::ClickButton(shell::MButton* /*btn*/) {
  if (!isRestart_) return exit_.QuitPausedLevel([this](LevelExit::Step quit) { _Close(std::move(quit)); });
  exit_.Restart("Pause", [this] {
    engine::Service<play::LevelAnalyticsPort>().Level_GamePauseClose("Replay");
    _Close([] { play::GameManager::Instance().ReplayGame(true); });
  });
}

void MakeSureReturnGame::ClickCancel(shell::MButton* btn) {
  // Cancelling claims the exit too, so it does nothing after a confirmation or a second press.
  if (exit_.Begin()) ClickClose(btn);
}

}  // namespace screens
