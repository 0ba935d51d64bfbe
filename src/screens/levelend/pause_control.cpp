/*
 * Pauses the game while the dialog is open and routes its three buttons through LevelExit. Restart
 * and home first check for activity progress and may hand over to a confirmation instead.
 */
#include "screens/levelend/pause_control.h"

#include "play/flow/game_manager.h"
#include "play/ports/activities_port.h"
#include "play/ports/level_analytics_port.h"
#include "screens/levelend/make_sure_return_game.h"
#include "shell/ui/scene_mgr.h"

namespace screens {

using engine::Service;
using play::AdsPort;
using play::LevelAnalyticsPort;

PauseControl::PauseControl(shell::DialogShow* frame)
    : func_restart([] { play::GameManager::Instance().ReplayGame(true); }), pDialog_(frame) {}

void PauseControl::OnCreated() {
  Service<AdsPort>().HideBanner();
  pause_ = GamePauseHold("Pause");
  exit_.CloseWhenLevelEnds(pDialog_.Get());
  pDialog_->func_callback_close = [this] {
    Service<AdsPort>().ShowBanner();
    pause_.Release();
  };
  Service<LevelAnalyticsPort>().Level_GamePause();
}

// The exit is claimed before the ad is requested, so further presses during it have no effect.
void PauseControl::closeClick(shell::MButton* button) {
  if (!exit_.Begin()) return;
  Service<AdsPort>().ShowPauseInterstitial(exit_.OnAnyAdResult([this, button] {
    pDialog_->ClickClose(button);
    Service<LevelAnalyticsPort>().Level_GamePauseClose("Back");
  }));
}

void PauseControl::restartClick(shell::MButton* button) {
  // This asks Begun rather than Begin, because Restart refuses to run once the exit is claimed.
  // The same holds for QuitPausedLevel in homeClick.
  if (exit_.Begun() || AskFirst(button, MakeSureReturnGame::kRestartPath)) return;
  exit_.Restart("Pause", [this] {
    Service<LevelAnalyticsPort>().Level_GamePauseClose("Replay");
    CloseThen(func_restart);
  });
}

void PauseControl::homeClick(shell::MButton* button) {
  if (exit_.Begun() || AskFirst(button, MakeSureReturnGame::kReturnHomePath)) return;
  button->SetInteractable(false);
  exit_.QuitPausedLevel([this](LevelExit::Step quit) { CloseThen(std::move(quit)); });
}

bool PauseControl::AskFirst(shell::MButton* button, const char* confirmationPath) {
  auto& activities = Service<play::ActivitiesPort>();
  if (activities.GoldBlockCollectCount() == 0 && !activities.IsRoadToRichesOpen()) return false;
  // Claimed here since neither exit routine will run; the other buttons are thereby dead while the
  // dialog closes.
  exit_.Begin();
  pDialog_->ClickClose(button);
  shell::SceneMgr::AddTopNode(confirmationPath);
  return true;
}

void PauseControl::CloseThen(LevelExit::Step next) {
  pDialog_->_Close([this, next = std::move(next)] {
    // The pause ends before the level is replayed or left. Several places call Release, but only
    // the first finds something held.
    pause_.Release();
    if (next) next();
  });
}

}  // namespace screens
