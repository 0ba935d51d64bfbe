#include "screens/settings/settings_control.h"

#include <algorithm>
#include <string_view>

#include "data/db.h"
#include "data/player_manager.h"
#include "data/ports/analytics_port.h"
#include "data/records/account.h"
#include "data/records/settings.h"
#include "data/records/user.h"
#include "data/store/storage_mgr.h"
#include "engine/app_version.h"
#include "engine/engine.h"
#include "engine/settings.h"
#include "engine/ui/scroll_rect.h"
#include "engine/web/url.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/logging/logs.h"
#include "play/ports/vibration_port.h"
#include "screens/settings/account_clear_http_manager.h"
#include "screens/themes/skin_system_manager.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/audio/audio_mgr.h"
#include "shell/language/language_extend.h"
#include "shell/language/language_manager.h"
#include "shell/ui/boxes/make_sure_box.h"
#include "shell/ui/links.h"
#include "shell/ui/scene_mgr.h"
#include "shell/ui/tips/wait_tip.h"
#include "shell/ui/tween_mgr.h"
#include "shell/widgets/transform_extend.h"

namespace screens {
namespace {

using data::DB;
using engine::Service;
using shell::MButton;
using shell::TransformExtend;

constexpr const char* kProductName = "Trovix 3D";

void SetSwitch(const engine::Handle<MButton>& button, bool on) {
  if (button) button->SetInteractable(on);
}

void TrackClear(int step) {
  Service<data::AnalyticsPort>().Track("AcountDate_Clear",
                                       {{"Level_ID", DB::User().MaxPassedLevel()},
                                        {"Platform", DB::Account().LoginPlatform()},
                                        {"ResourceVersion", shell::AssetBundleManager::Instance().VersionNumber()},
                                        {"Steps", step}},
                                       false);
}

// An e-mail address escaped around its '@'.
std::string EscapeAddress(std::string_view address) {
  std::string out;
  for (std::size_t at; (at = address.find('@')) != std::string_view::npos; address.remove_prefix(at + 1))
    out.append(engine::url::Escape(address.substr(0, at))).append("@");
  return out.append(engine::url::Escape(address));
}

}  // namespace

bool SettingsControl::Flip(MButton* button) {
  const bool on = !button->Interactable();
  button->SetInteractable(on);
  return on;
}

std::string ContactMailAddress(const std::string& supportEmail, const std::string& userId) {
  const engine::Device& device = engine::Engine::Current().GetDevice();
  std::string body;
  const auto line = [&body](std::string_view label, std::string_view value = {}) {
    body.append(label).append(value).append("\r\n");
  };
  line("My Suggestion/Feedback is");
  for (int i = 0; i < 5; ++i) line("");
  line("Please don't delete the information below");
  line("=========");
  line("GameName:", kProductName);
  line("GameVersion:", engine::kAppVersion);
  line("Device Model:", device.Model());
  line("Platform:", "Android");
  line("OSversion:", device.OsName());
  if (!userId.empty()) line("UID:", userId);
  line("Region:", device.SystemLanguageName());
  line("=========");
  line("Please don't delete the information above");
  std::string subject = kProductName;
  subject.append("(").append(engine::kAppVersion).append(")'s feedback");
  return "mailto:" + EscapeAddress(supportEmail) + "?subject=" + engine::url::Escape(subject) + "&body=" +
         engine::url::Escape(body);
}

void SettingsControl::OnStarted() {
  DialogShow::OnStarted();
  SetSwitch(parts_.btnSound, DB::Settings().BSound());
  SetSwitch(parts_.btnMusic, DB::Settings().BMusic());
  SetSwitch(parts_.btnVibrate, Service<play::VibrationPort>().IsShockdOn());
  themeStage_ = DB::Settings().UseTheme();
  SetSwitch(parts_.btnTheme, themeStage_);
  if (parts_.userId) parts_.userId->SetText("ID:" + DB::Account().Userid());
  shell::LanguageExtend::SetLKey(
      parts_.ttVersion.Get(), kVersionKey,
      std::string(engine::kAppVersion) + "_" + std::to_string(shell::AssetBundleManager::Instance().VersionNumber()));
  BuildLanguageList();
}

void SettingsControl::OpenGM(MButton*) { shell::SceneMgr::AddTopNode(kConsolePath); }

void SettingsControl::OnDeactivated() {
  auto& settings = DB::Settings();
  const bool sound = shell::AudioMgr::I().IsSoundOn(), music = shell::AudioMgr::I().IsMusicOn();
  const bool vibrate = Service<play::VibrationPort>().IsShockdOn();
  if (settings.BSound() != sound) settings.SetBSound(sound);
  if (settings.BMusic() != music) settings.SetBMusic(music);
  if (settings.BVibrate() != vibrate) settings.SetBVibrate(vibrate);
  // Screens that follow the theme look again.
  if (parts_.btnTheme && settings.UseTheme() != themeStage_) foundation::DispatcherMgr::Emit("Change_Theme_Event");
}

void SettingsControl::ClickBtnSound(MButton* button) { shell::AudioMgr::I().SetSoundOn(Flip(button)); }

void SettingsControl::ClickBtnMusic(MButton* button) {
  if (!shell::AudioMgr::I().SetMusicOn(Flip(button), parts_.isPuase) && parts_.isPuase)
    shell::AudioMgr::I().PlayMusic("game_bgm");
}

void SettingsControl::ClickBtnVibrate(MButton* button) {
  const bool on = Flip(button);
  Service<play::VibrationPort>().SetShockOn(on);
  if (on) Service<play::VibrationPort>().ImpactL();
}

void SettingsControl::ClickBtnTheme(MButton* button) {
  Flip(button);
  SkinSystemManager::Instance().ChangeTheme();
}

void SettingsControl::BuildLanguageList() {
  if (!parts_.pScroll || !parts_.pCell) return;
  const auto& languages = shell::LanguageManager::Instance();
  std::vector<const shell::ConfigurationData*> order;
  for (const auto& [key, config] : languages.Cfgs())
    if (key == config.name) order.push_back(&config);
  std::ranges::sort(order, {}, &shell::ConfigurationData::index);
  for (const shell::ConfigurationData* config : order) {
    MButton* cell = parts_.pCell(*parts_.languageContent);
    engine::SceneObject* copy = &cell->Object();
    const int position = static_cast<int>(cells_.size());
    TransformExtend::SetAnchorPos(copy, 0, -kLanguageCellHeight * (position + 0.5f));
    cell->param = config->name;
    cell->nTag = position;
    cell->onClick.AddListener(this, &SettingsControl::ClickBtnItem);
    if (auto* value = copy->Find("Value")->GetComponent<engine::Text>()) value->SetText(config->describe);
    const bool current = config->name == languages.Language();
    copy->Find("Toggle")->SetActive(current);
    if (current) nSelectIndex_ = position;
    cells_.emplace_back(cell);
  }
  ShowList(false);
  if (parts_.btnExpand && cells_.size() <= 1) parts_.btnExpand->Object().SetActive(false);
}

void SettingsControl::SetScrollContentPosY(int index) {
  if (parts_.languageContent) TransformExtend::SetAnchorPosY(parts_.languageContent.Get(), kLanguageCellHeight * index);
}

void SettingsControl::ShowList(bool open) {
  if (parts_.btnExpand) parts_.btnExpand->nTag = open ? 1 : 0;
  TransformExtend::SetHeight(parts_.pScroll.Get(), open ? parts_.listOpenHeight : parts_.listClosedHeight);
  // A closed list holds the chosen language in its window: scrolling would spring it back to the first.
  if (parts_.pScroll)
    if (auto* scroll = parts_.pScroll->GetComponent<engine::ScrollRect>()) scroll->SetEnabled(open);
  if (parts_.expandImage) parts_.expandImage->Object().GetTransform().SetLocalEulerAngles({0, 0, open ? 90.f : -90.f});
  // An open list shows from its first language; a closed one only the chosen one.
  SetScrollContentPosY(open ? 0 : nSelectIndex_);
}

void SettingsControl::ClickBtnExpand(MButton* button) { ShowList(!(button && button->nTag == 1)); }

void SettingsControl::ClickBtnItem(MButton* cell) {
  if (cell->Object().Find("Toggle")->ActiveSelf()) return;
  for (const auto& other : cells_)
    if (other) other->Object().Find("Toggle")->SetActive(other.Get() == cell);
  const std::string id = std::any_cast<std::string>(cell->param);
  shell::LanguageManager::Instance().SetLanguage(id);
  data::StorageMgr::SetString(shell::LanguageManager::LanguageIdentify, id);
  nSelectIndex_ = cell->nTag;
  ShowList(false);
}

void SettingsControl::ClearAccountInfo(MButton*) {
  auto* box = shell::SceneMgr::AddTopNode<shell::MakeSureBox>(shell::MakeSureBox::kPath);
  TrackClear(1);
  if (!box) return;
  const engine::Handle<shell::MakeSureBox> held = box;
  const engine::Handle<SettingsControl> self = this;
  box->InitData(
      "Language583", [held] { if (held) held->Close(); },
      [held, self] {
        if (held) held->Close();
        TrackClear(2);
        if (self) self->ClearAccount();
      });
}

void SettingsControl::ClearAccount() {
  auto* box = shell::SceneMgr::AddTopNode<shell::MakeSureBox>(shell::MakeSureBox::kPath);
  if (!box) return;
  const engine::Handle<shell::MakeSureBox> held = box;
  box->InitData(
      "Language584", [held] { if (held) held->Close(); },
      [held] {
        if (DB::Account().Token().empty()) {
          if (held) held->Close();
          data::PlayerManager::Instance().ClearAccountData();
          return;
        }
        shell::TipsWaitController::Instance().ShowWaitingTips(5);
        AccountClearHttpManager::Instance().ClearAccountInfo([held] {
          if (held) held->Close();
        });
      });
}

void SettingsControl::ClickQuitBtn(MButton*) {
  foundation::Logs::Common().Info("Application Quit");
  engine::Engine::Current().Quit();
}

void SettingsControl::ClickUrlTermsOfUse(MButton*) { shell::ClickUrlTermsOfUse(); }

void SettingsControl::ClickUrlPrivacyPolicy(MButton*) { shell::ClickUrlPrivacyPolicy(); }

void SettingsControl::SendMail() {
  const std::string email = Service<engine::Settings>().Get("SupportEmail", "support@trovix.example.com");
  engine::Engine::Current().GetBackend().OpenURL(ContactMailAddress(email, DB::Account().Userid()));
}

}  // namespace screens
