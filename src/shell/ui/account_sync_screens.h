#pragma once
// The shell's side of the merge after a sign-in.
#include "data/ports/account_sync_port.h"
#include "shell/audio/audio_mgr.h"
#include "shell/ui/common_dialogs.h"
#include "shell/ui/scene_mgr.h"

namespace shell {

class AccountSyncScreens : public data::AccountSyncPort {
 public:
  void ReloadAudioSwitches() override { AudioMgr::I().Init(); }
  void CloseWaiting() override { SceneMgr::CloseWaiting(); }
  void ShowTip(const std::string& languageKey) override { ShowTipView(languageKey); }
};

}  // namespace shell
