#include "screens/settings/settings_templates.h"

#include "engine/resources.h"
#include "engine/services.h"
#include "engine/ui/scroll_rect.h"
#include "screens/settings/login_button_content.h"
#include "screens/settings/setting_view.h"
#include "screens/settings/settings_control.h"
#include "screens/themes/skin_system_manager.h"
#include "shell/kit/kit.h"

namespace screens {
namespace {

namespace kit = shell::kit;
using engine::SceneObject;
using kit::Icon;
using kit::Tone;
using shell::MButton;

constexpr auto kTop = kit::Alignment::Top;

MButton* LanguageCell(SceneObject& content) {
  auto* cell = kit::AsButton(kit::Panel(content, "Cell", kit::Skin::Card, {0, 0, 340, 63}));
  cell->Object().Rect()->SetAnchors({0.5f, 1}, {0.5f, 1});
  kit::Label(cell, "Value", "", {-20, 0, 280, 56}, {34});
  kit::Picture(cell, "Toggle", Icon::Tick, {140, 0, 48, 48});
  return cell;
}

// The top bar's screen, or (view) the tab bar's: no deletion or id, a sign-in entry and a theme button.
void BuildSettings(SceneObject& root, bool view) {
  const kit::Frame frame = kit::DialogFrame(root, "Language2210", {640, 1000});
  SceneObject& panel = *frame.panel;
  SettingsControl::Parts parts;

  struct Switch {
    const char* name;
    Icon icon;
    const char* key;
    engine::Handle<MButton> SettingsControl::Parts::*field;
  };
  std::vector<Switch> switches = {{"Sound", Icon::Sound, "Language2211", &SettingsControl::Parts::btnSound},
                                  {"Music", Icon::Music, "Language2212", &SettingsControl::Parts::btnMusic},
                                  {"Vibrate", Icon::Vibration, "Language2213", &SettingsControl::Parts::btnVibrate}};
  if (view) switches.push_back({"Theme", Icon::Sparkle, "Language2214", &SettingsControl::Parts::btnTheme});
  const float width = 560.f / static_cast<float>(switches.size());
  for (std::size_t i = 0; i < switches.size(); ++i) {
    const float x = -280 + width * (static_cast<float>(i) + 0.5f);
    MButton* button = kit::IconButton(&panel, switches[i].name, switches[i].icon, {x, -170, 110, 110, kTop});
    kit::Caption(button, "Caption", switches[i].key, {0, -78, width, 44}, {28});
    parts.*switches[i].field = button;
  }

  kit::Caption(&panel, "LanguageTitle", "Language2220", {-200, -330, 180, 60, kTop}, {32});
  const std::vector<std::pair<const char*, const char*>> links = {
      {"ContactUs", "Language2215"}, {"Terms", "Language2216"}, {"Privacy", "Language2217"}};
  std::vector<MButton*> linkButtons;
  for (std::size_t i = 0; i < links.size(); ++i)
    linkButtons.push_back(kit::Button(&panel, links[i].first, links[i].second,
                                      {0, -420 - 100.f * static_cast<float>(i), 420, 86, kTop}, Tone::Blue));
  // The tab bar's screen signs in through the account's details.
  auto* account = kit::Button(&panel, "Account", view ? "Language2401" : "Language2400", {-190, -730, 170, 86, kTop},
                              view ? Tone::Green : Tone::Blue);
  auto* rename = kit::Button(&panel, "Rename", "Language2434", {0, -730, 170, 86, kTop}, Tone::Blue);
  MButton* login = nullptr;
  MButton* logout = nullptr;
  if (!view) {
    login = kit::Button(&panel, "Login", "Language2401", {190, -730, 170, 86, kTop}, Tone::Green);
    logout = kit::Button(&panel, "Logout", "Language2402", {190, -730, 170, 86, kTop}, Tone::Red);
  }
  // Quit and the deletion side by side, above the id and version lines.
  const float quitX = view ? 0.f : -135.f;
  auto* quit = kit::Button(&panel, "Quit", "Language2218", {quitX, 165, 250, 86, kit::Alignment::Bottom}, Tone::Orange);
  if (!view) {
    parts.clearAccount =
        kit::Button(&panel, "ClearAccount", "Language2219", {135, 165, 250, 86, kit::Alignment::Bottom}, Tone::Red);
    parts.userId = kit::Label(&panel, "UserId", "", {0, 88, 560, 40, kit::Alignment::Bottom}, {26});
  }
  parts.ttVersion = kit::Label(&panel, "Version", "", {0, 52, 560, 36, kit::Alignment::Bottom}, {24});
  if (engine::Service<engine::Resources>().TryLoad<engine::Template>(SettingsControl::kConsolePath))
    parts._gMButton = kit::Button(&panel, "GM", "", {30, -28, 84, 84, kit::Alignment::TopLeft}, Tone::Orange);

  // Last, so that the open list lies over the buttons below it.
  engine::ScrollRect* list = kit::ScrollView(&panel, "Languages", {50, -296, 340, 69, kTop});
  list->Object().Rect()->SetPivot({0.5f, 1});
  parts.pScroll = &list->Object();
  parts.languageContent = list->Object().Find("Content");
  parts.pCell = LanguageCell;
  parts.btnExpand = kit::IconButton(&panel, "Expand", Icon::Arrow, {260, -330, 64, 64, kTop});
  parts.expandImage = parts.btnExpand->Object().Find("Icon")->GetComponent<engine::Image>();

  SettingsControl* control = nullptr;
  if (view) {
    parts.listClosedHeight = SettingView::kClosedListHeight;
    parts.listOpenHeight = SettingView::kOpenListHeight;
    SceneObject* mark = &kit::Picture(panel.Find("Theme"), "UsingTheme", Icon::Tick, {36, 36, 40, 40})->Object();
    control = root.AddComponent<SettingView>(&panel, std::move(parts), mark);
  } else {
    control = root.AddComponent<SettingsControl>(&panel, std::move(parts));
  }
  control->closeBtn = frame.close;
  frame.close->onClick.AddListener(control, &SettingsControl::ClickClose);
  const auto bind = [control](MButton* button, void (SettingsControl::*handler)(MButton*)) {
    if (!button) return;
    button->onClick.AddListener(control, handler);
    button->onUnClick.AddListener(control, handler);
  };
  bind(panel.Find("Sound")->GetComponent<MButton>(), &SettingsControl::ClickBtnSound);
  bind(panel.Find("Music")->GetComponent<MButton>(), &SettingsControl::ClickBtnMusic);
  bind(panel.Find("Vibrate")->GetComponent<MButton>(), &SettingsControl::ClickBtnVibrate);
  if (SceneObject* theme = panel.Find("Theme")) bind(theme->GetComponent<MButton>(), &SettingsControl::ClickBtnTheme);
  panel.Find("Expand")->GetComponent<MButton>()->onClick.AddListener(control, &SettingsControl::ClickBtnExpand);
  linkButtons[0]->onClick.AddListener(control, &SettingsControl::ClickBtnContactUs);
  linkButtons[1]->onClick.AddListener(control, &SettingsControl::ClickUrlTermsOfUse);
  linkButtons[2]->onClick.AddListener(control, &SettingsControl::ClickUrlPrivacyPolicy);
  quit->onClick.AddListener(control, &SettingsControl::ClickQuitBtn);
  if (SceneObject* gm = panel.Find("GM")) {
    kit::TextOf(gm)->SetText("GM");
    gm->GetComponent<MButton>()->onClick.AddListener(control, &SettingsControl::OpenGM);
  }
  if (SceneObject* clear = panel.Find("ClearAccount"))
    clear->GetComponent<MButton>()->onClick.AddListener(control, &SettingsControl::ClearAccountInfo);
  auto* content = panel.AddComponent<LoginButtonContent>();
  content->_account = account;
  content->_rename = rename;
  rename->onClick.AddListener(content, &LoginButtonContent::ClickRename);
  account->onClick.AddListener(content, &LoginButtonContent::ClickAccount);
  if (view) {
    content->renameOffered = RenameOffered;
    return;
  }
  content->_login = login;
  content->_logout = logout;
  login->onClick.AddListener(content, &LoginButtonContent::ClickLogin);
  logout->onClick.AddListener(content, &LoginButtonContent::ClickBtnLogout);
}

}  // namespace

void RegisterSettingsTemplates() {
  auto& resources = engine::Service<engine::Resources>();
  resources.RegisterTemplate(SettingsControl::kPath, [](SceneObject& root) { BuildSettings(root, false); });
  // The tab bar's screen, under both names the festival window chooses between.
  for (const char* path : {SkinSystemManager::kSettingsDialog, SkinSystemManager::kFestivalSettingsDialog})
    resources.RegisterTemplate(path, [](SceneObject& root) { BuildSettings(root, true); });
}

}  // namespace screens
