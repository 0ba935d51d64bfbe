#include "screens/settings/setting_view.h"

#include "data/db.h"
#include "data/records/account.h"
#include "data/records/settings.h"
#include "engine/app_version.h"
#include "screens/themes/skin_system_manager.h"
#include "shell/audio/audio_mgr.h"
#include "shell/language/language_extend.h"

namespace screens {

bool RenameOffered() {
  auto& account = data::DB::Account();
  return !account.IsEditorName() || account.GetName().starts_with("Player");
}

void SettingView::OnStarted() {
  SettingsControl::OnStarted();
  if (parts_.btnTheme) {
    parts_.btnTheme->SetInteractable(true);
    parts_.btnTheme->Object().SetActive(SkinSystemManager::Instance().IsDuringTheFestival());
  }
  shell::LanguageExtend::SetLKey(parts_.ttVersion.Get(), kVersionKey, engine::kAppVersion);
  ShowThemeMark();
}

void SettingView::ClickBtnTheme(shell::MButton*) {
  SkinSystemManager::Instance().ChangeTheme();
  ShowThemeMark();
}

void SettingView::ClickBtnMusic(shell::MButton* button) {
  shell::AudioMgr::I().SetMusicOn(Flip(button), true);
}

void SettingView::ShowThemeMark() {
  if (_usingTheme) _usingTheme->SetActive(data::DB::Settings().UseTheme());
}

}  // namespace screens
