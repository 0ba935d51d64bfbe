/*
 * Offers a replay or the way home after a loss, while holding the pause taken over from the
 * failure. The two buttons differ in order: a restart pays after the ad, closing settles the loss
 * and the energy before it.
 */
#include "screens/levelend/restart_in_fail_dialog.h"

#include "data/db.h"
#include "data/records/user.h"
#include "economy/energy/energy_manager.h"
#include "play/flow/game_manager.h"
#include "screens/levelend/failure_info_root.h"
#include "shell/audio/audio_mgr.h"
#include "shell/language/language_extend.h"
#include "shell/ui/scene_mgr.h"

namespace screens {

using play::GameManager;
using shell::LanguageExtend;

void RestartInFailDialog::TryOpenDialog(GamePauseHold pause) {
  // If no dialog is created, `pause` still owns the hold and releases it on return, so the game
  // does not stay paused.
  if (auto* dialog = shell::SceneMgr::AddNode<RestartInFailDialog>(kPath, shell::LayerEnum::Popup))
    dialog->pause_ = std::move(pause);
}

void RestartInFailDialog::OnCreated() {
  DialogBase::OnCreated();
  parts_.closeButton->onClick.AddListener(this, &RestartInFailDialog::ClickClose);
  parts_.restartButton->onClick.AddListener(this, &RestartInFailDialog::RestartGame);
  LanguageExtend::SetLKey(parts_.titleTex.Get(), "Language869", data::DB::User().GetCurrentLevel());
  parts_.bannerImage->SetSprite(parts_.bannerSprites[LostOnTime() ? 0 : 1]);
  LanguageExtend::SetLKey(parts_.failReasonText.Get(), FailReasonKey());
}

void RestartInFailDialog::OnClose() {
  // Releasing here covers both buttons, as each of them ends by closing the dialog.
  pause_.Release();
  DialogBase::OnClose();
}

void RestartInFailDialog::RestartGame(shell::MButton* /*btn*/) {
  exit_.Restart("fail", [this] { _Close([] { GameManager::Instance().ReplayGame(true); }); });
}

void RestartInFailDialog::ClickClose(shell::MButton* /*btn*/) {
  // Everything below may happen once, or a double press would charge energy twice.
  if (!exit_.Begin()) return;
  GameManager::Instance().ExitGame(false);  // records the loss for the activities
  economy::EnergyManager::Instance().ConsumeEnergy("fail");
  exit_.AfterInterstitial([this] {
    Close();
    shell::AudioMgr::I().ResumeMusic();
  });
}

}  // namespace screens
