/*
 * Builds the dialogs for signing in, signing out, viewing the account and choosing between two
 * sets of progress, and handles their clicks. A builder registered under a dialog's path lays out
 * the widgets, adds the component and fills its fields; the component completes the wiring and the
 * texts in OnStarted, when those fields are set. Platform buttons lead to StartPlatformSignIn and
 * sign-out buttons to ConfirmSignOut, which leave the account work to DataCenterLoginMgr. Texts
 * are read from the player's stores when shown, not kept in the dialogs.
 */
#include "online/login/login_dialogs.h"

#include "data/db.h"
#include "data/player_manager.h"
#include "data/ports/analytics_port.h"
#include "data/records/account.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "engine/ui/text_input.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/helpers/helper.h"
#include "foundation/text/format.h"
#include "online/login/data_center_login_mgr.h"
#include "online/login/own_server_login.h"
#include "shell/kit/kit.h"
#include "shell/language/language_manager.h"
#include "shell/ui/common_dialogs.h"
#include "shell/ui/scene_mgr.h"

namespace online {
namespace {

namespace kit = shell::kit;
using data::DB;
using engine::SceneObject;
using shell::MButton;
using kit::Tone;

constexpr auto kTop = kit::Alignment::Top;
constexpr auto kBottom = kit::Alignment::Bottom;

// The caption of a platform's account, by platform id 0 to 2.
constexpr std::array<const char*, 3> kPlatformCaptions = {"Language2412", "Language2413", "Language2417"};

std::string Translate(const std::string& key) { return shell::LanguageManager::Instance().Translate(key); }

// The chosen platform's sign-in, once the device has a network.
void StartPlatformSignIn(const char* openWay, int platform) {
  // Offline, the check has already put up the waiting screen, so neither a sign-in nor an
  // analytics entry is made.
  if (!LoginDialog::IsNetworkReachability()) return;
  const auto type = static_cast<PlatformType>(platform);
  DataCenterLoginMgr::I().LoginPlatform(type);
  engine::Service<data::AnalyticsPort>().LogInChoose(openWay, PlatformWord(type));
}

std::string LevelText(int maxPassedLevel) {
  // Shows the level after the last one passed: 0 passed reads as level 1, 12 passed as level 13.
  return foundation::Format(Translate("Language2406"), std::to_string(maxPassedLevel + 1));
}

// Serves both of LoginDialog's paths. The level text stays empty and the platform buttons have no
// listeners until OnStarted.
void BuildLoginDialog(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language2401", {600, 620});
  auto* dialog = root.AddComponent<LoginDialog>(frame.panel);
  dialog->ttLevel = kit::Label(frame.panel, "Level", "", {0, -150, 520, 100, kTop}, {30});
  // The three buttons are 96 high and stand 120 apart, at -290, -410 and -530, which leaves 24
  // between neighbours. The Apple one is last, so hiding it in OnStarted leaves no hole in the
  // column.
  dialog->btnFaceBook = kit::Button(frame.panel, "Facebook", "Language2404", {0, -290, 400, 96, kTop}, Tone::Blue);
  dialog->btnGoogle = kit::Button(frame.panel, "Google", "Language2405", {0, -410, 400, 96, kTop}, Tone::Orange);
  dialog->btnApple = kit::Button(frame.panel, "Apple", "", {0, -530, 400, 96, kTop}, Tone::Grey);
  dialog->closeBtn = frame.close;
  frame.close->onClick.AddListener(dialog, &LoginDialog::ClickClose);
}

void BuildLoginBox(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language2401", {600, 640});
  auto* box = root.AddComponent<LoginBox>(frame.panel);
  kit::Caption(frame.panel, "Tip", "Language2403", {0, -150, 520, 100, kTop}, {30});
  box->_faceBook = kit::Button(frame.panel, "Facebook", "Language2404", {0, -280, 400, 96, kTop}, Tone::Blue);
  box->_google = kit::Button(frame.panel, "Google", "Language2405", {0, -400, 400, 96, kTop}, Tone::Orange);
  box->_apple = kit::Button(frame.panel, "Apple", "", {0, -520, 400, 96, kTop}, Tone::Grey);
  // The box is created without a state; OnStarted sets it from the stored account.
  box->_openAgain = kit::CheckBox(frame.panel, "OpenAgain", {-170, 60, 56, 56, kBottom});
  kit::Caption(frame.panel, "OpenAgainText", "Language2407", {50, 60, 360, 56, kBottom}, {26, kit::kNavy});
  box->closeBtn = frame.close;
  frame.close->onClick.AddListener(box, &LoginBox::ClickClose);
}

void BuildLogoutDialog(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language2402", {560, 440});
  auto* dialog = root.AddComponent<LogoutDialog>(frame.panel);
  kit::Caption(frame.panel, "Tip", "Language2416", {0, -150, 480, 120, kTop}, {30});
  // Wired here because the dialog keeps no pointer to this button, so OnStarted could not reach
  // it.
  kit::Button(frame.panel, "Logout", "Language2402", {0, 90, 320, 96, kBottom}, Tone::Red)
      ->onClick.AddListener(dialog, &LogoutDialog::ClickLogout);
  dialog->closeBtn = frame.close;
  frame.close->onClick.AddListener(dialog, &LogoutDialog::ClickClose);
}

void BuildDetailDialog(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language2400", {620, 760});
  auto* dialog = root.AddComponent<InitUserDetailInfoSet>(frame.panel);
  dialog->textName = kit::Label(frame.panel, "Name", "", {0, -130, 540, 56, kTop}, {36});
  dialog->textUid = kit::Label(frame.panel, "Uid", "", {-60, -200, 420, 44, kTop}, {26, kit::kNavy});
  kit::Button(frame.panel, "CopyUid", "Language2410", {220, -200, 140, 60, kTop}, Tone::Blue)
      ->onClick.AddListener(dialog, &InitUserDetailInfoSet::ClickCopyUID);
  dialog->textMaxLv = kit::Label(frame.panel, "MaxLv", "", {0, -280, 540, 50, kTop}, {30});
  // Three counters 160 wide, centred 180 apart, leave 20 between them.
  dialog->textStar = kit::Counter(frame.panel, "Star", kit::Icon::Star, {-180, -370, 160, 56, kTop});
  dialog->textGold = kit::Counter(frame.panel, "Gold", kit::Icon::Coin, {0, -370, 160, 56, kTop});
  dialog->textProp4 = kit::Counter(frame.panel, "Hint", kit::Icon::Hint, {180, -370, 160, 56, kTop});
  // Both buttons take the same place, since Update_UserData shows one of them at a time: sign-in
  // for a guest, sign-out for a platform account.
  dialog->btnSignIn = kit::Button(frame.panel, "SignIn", "Language2401", {0, 110, 400, 96, kBottom}, Tone::Green);
  dialog->btnSignOut = kit::Button(frame.panel, "SignOut", "Language2402", {0, 110, 400, 96, kBottom}, Tone::Red);
  dialog->platformName = kit::Label(frame.panel, "ImgPlatform", "", {0, 190, 540, 44, kBottom}, {26, kit::kNavy});
  dialog->btnSignIn->onClick.AddListener(dialog, &InitUserDetailInfoSet::ClickSignIn);
  dialog->btnSignOut->onClick.AddListener(dialog, &InitUserDetailInfoSet::ClickSignOut);
  dialog->closeBtn = frame.close;
  frame.close->onClick.AddListener(dialog, &InitUserDetailInfoSet::ClickClose);
}

// One side of the progress choice: a selectable panel with the child texts the dialog fills.
SceneObject* ComparisonSide(SceneObject* parent, InitUserInfoComparisonSet* dialog, const char* name, float x, int tag,
                            const char* captionKey, engine::Handle<SceneObject>& mark) {
  // With x at -160 and 160 and a width of 300, the two sides leave 20 between them.
  engine::Image* panel = kit::Panel(parent, name, kit::Skin::Card, {x, -330, 300, 420, kTop});
  MButton* select = kit::AsButton(panel);
  // The tag is how ClickBtnSel tells the sides apart: 0 is the online one, 1 the device's. The
  // calls in BuildComparisonDialog must keep to these values.
  select->nTag = tag;
  select->onClick.AddListener(dialog, &InitUserInfoComparisonSet::ClickBtnSel);
  kit::Caption(panel, "Caption", captionKey, {0, -40, 280, 50, kTop}, {26, kit::kNavy});
  // SetUserInfo finds these texts by path, such as "ImageLevel/Text" or "StarAndGold/Gold/Text". A
  // node renamed here but not there would simply stay blank.
  kit::Label(kit::Node(panel, "ImageLevel", {0, -100, 280, 50, kTop}), "Text", "", {0, 0, 280, 50}, {30});
  kit::Label(kit::Node(panel, "NameNode", {0, -160, 280, 50, kTop}), "Text", "", {0, 0, 280, 50}, {28});
  SceneObject* counts = kit::Node(panel, "StarAndGold", {0, -290, 280, 200, kTop});
  kit::Counter(counts, "Star", kit::Icon::Star, {0, 60, 200, 50});
  kit::Counter(counts, "Gold", kit::Icon::Coin, {0, 0, 200, 50});
  kit::Counter(counts, "Hint", kit::Icon::Hint, {0, -60, 200, 50});
  // Written through the reference into the dialog's handle for this side. The tick does more than
  // decorate: its visibility is the record of the choice.
  mark = &kit::Picture(panel, "Sel", kit::Icon::Tick, {110, 170, 60, 60})->Object();
  return &panel->Object();
}

void BuildComparisonDialog(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language2411", {680, 760});
  auto* dialog = root.AddComponent<InitUserInfoComparisonSet>(frame.panel);
  frame.close->Object().SetActive(false);  // only the confirmation answers
  dialog->languageText = kit::Label(frame.panel, "Info", "", {0, -100, 600, 44, kTop}, {26});
  dialog->tfOnline = ComparisonSide(frame.panel, dialog, "Online", -160, 0, "Language2418", dialog->tfOnlineSel);
  dialog->tfLocal = ComparisonSide(frame.panel, dialog, "Local", 160, 1, "Language2414", dialog->tfLocalSel);
  dialog->btnSure = kit::Button(frame.panel, "Sure", "Language2415", {0, 90, 320, 96, kBottom}, Tone::Green);
  dialog->btnSure->onClick.AddListener(dialog, &InitUserInfoComparisonSet::ClickBtnSure);
}

// A missing panel, node or text component is passed over without a report, so a wrong path shows
// up as an empty label.
void SetText(SceneObject* panel, const char* path, const std::string& text) {
  if (SceneObject* node = panel ? panel->Find(path) : nullptr)
    if (auto* label = node->GetComponent<engine::Text>()) label->SetText(text);
}

// The name comes separately because the two sides take it from different places: the online one
// from its own account record, the device's from the stored account.
void SetUserInfo(SceneObject* panel, const data::AccountSyncPort::Side& side, const std::string& name) {
  SetText(panel, "ImageLevel/Text", LevelText(side.user.MaxPassedLevel()));
  SetText(panel, "NameNode/Text", name);
  SetText(panel, "StarAndGold/Gold/Text", std::to_string(side.bag.GetProp(data::PropID::Money)));
  SetText(panel, "StarAndGold/Star/Text", std::to_string(side.user.SumStar()));
  SetText(panel, "StarAndGold/Hint/Text", std::to_string(side.bag.GetProp(data::PropID::Hint)));
}

}  // namespace

void RegisterLoginTemplates() {
  auto& resources = engine::Service<engine::Resources>();
  resources.RegisterTemplate(LoginDialog::kPath, BuildLoginDialog);
  // The account detail dialog opens the same layout under this second path.
  resources.RegisterTemplate(LoginDialog::kDetailPath, BuildLoginDialog);
  resources.RegisterTemplate(LoginBox::kPath, BuildLoginBox);
  resources.RegisterTemplate(LogoutDialog::kPath, BuildLogoutDialog);
  resources.RegisterTemplate(InitUserDetailInfoSet::kPath, BuildDetailDialog);
  resources.RegisterTemplate(InitUserInfoComparisonSet::kPath, BuildComparisonDialog);
}

void LoginDialog::OnCreated() {
  DialogShow::OnCreated();
  engine::Service<data::AnalyticsPort>().LogInClick("Settings");
}

// The template sets the parts after the component is added.
void LoginDialog::OnStarted() {
  if (btnApple) btnApple->Object().SetActive(false);  // no Apple sign-in on this platform
  if (ttLevel) ttLevel->SetText(LevelText(data::PlayerManager::Instance().MaxPassedLevel()));
  if (btnFaceBook) btnFaceBook->onClick.AddListener(this, &LoginDialog::ClickFacebook);
  if (btnGoogle) btnGoogle->onClick.AddListener(this, &LoginDialog::ClickGoogle);
  DialogShow::OnStarted();
}

void LoginDialog::ClickFacebook(MButton* button) { Choose(button, static_cast<int>(PlatformType::Facebook)); }
void LoginDialog::ClickGoogle(MButton* button) { Choose(button, static_cast<int>(PlatformType::Google)); }

void LoginDialog::Choose(MButton* button, int platform) {
  // Disabled before the closing starts, so that a second tap cannot start another sign-in.
  if (button) button->SetInteractable(false);
  _Close();
  StartPlatformSignIn("Settings", platform);
}

bool LoginDialog::IsNetworkReachability() {
  if (foundation::Util::Helper::IsNetworkReachability()) return true;
  // The message is handed to the waiting screen as a callback, not shown by this check itself. The
  // caller just has to stop on false.
  shell::SceneMgr::OpenWaiting(3, 0, [] { shell::CreateMsgBoxDialog("Language124"); });
  return false;
}

void LoginBox::OnCreated() {
  // Counts each creation of the box, whether or not the player goes on to sign in.
  DB::Account().SetPopLoginTimes(DB::Account().PopLoginTimes() + 1);
  DialogShow::OnCreated();
  engine::Service<data::AnalyticsPort>().LogInClick("PurchaseGuild");
}

void LoginBox::OnStarted() {
  if (_apple) _apple->Object().SetActive(false);
  if (_faceBook) _faceBook->onClick.AddListener(this, &LoginBox::ClickFacebook);
  if (_google) _google->onClick.AddListener(this, &LoginBox::ClickGoogle);
  if (_openAgain) _openAgain->onValueChanged.AddListener(this, &LoginBox::IsShowAgain);
  // The tick means the opposite of the stored flag: a box that may pop up again is shown unticked.
  // The listener is already attached, so setting the value without notifying keeps IsShowAgain
  // from writing the flag back.
  if (_openAgain) _openAgain->SetIsOnWithoutNotify(!DB::Account().IsPopLoginBox());
  // Set so that closing this box is announced as an event; LoginDialog sets no such callback.
  func_callback_close = [] { foundation::DispatcherMgr::Emit("Popup_Closed"); };
  ShowMask();
  DialogShow::OnStarted();
}

void LoginBox::ClickFacebook(MButton* button) { Choose(button, static_cast<int>(PlatformType::Facebook)); }
void LoginBox::ClickGoogle(MButton* button) { Choose(button, static_cast<int>(PlatformType::Google)); }
// Ticking stores false, so the box is not to pop up again; unticking stores true.
void LoginBox::IsShowAgain(bool isOn) { DB::Account().SetIsPopLoginBox(!isOn); }

void LoginBox::Choose(MButton* button, int platform) {
  if (button) button->SetInteractable(false);
  Close();
  StartPlatformSignIn("PurchaseGuild", platform);
}

// Shared by LogoutDialog and the account detail dialog. Nothing changes unless the player
// confirms; then the platform is signed out, the device's data is wiped and the dialog that asked
// is closed.
void ConfirmSignOut(std::function<void()> closeDialog) {
  shell::CreateMsgBoxDialog(
      "Language101",
      [closeDialog = std::move(closeDialog)](bool confirmed) {
        if (!confirmed) return;
        // The platform's own sign-out needs the stored platform, so it has to precede SignOut,
        // which clears it.
        DataCenterLoginMgr::I().Logout();
        DataCenterLoginMgr::I().SignOut(true);
        if (closeDialog) closeDialog();
      },
      true);
}

void LogoutDialog::ClickLogout(MButton*) {
  // A handle, not a bare pointer: the answer comes later, and SignOut(true) closes the pop-up
  // layer's dialogs before this runs, so the dialog may be gone by then.
  ConfirmSignOut([self = engine::Handle(this)] {
    if (self) self->_Close();
  });
}

void InitUserDetailInfoSet::OnCreated() {
  DialogShow::OnCreated();
  // Keeps the shown values current while the dialog is open. The event may come before the builder
  // has filled the fields, which the null checks in Update_UserData allow for.
  foundation::DispatcherMgr::On("Update_UserData", this, &InitUserDetailInfoSet::Update_UserData);
}

void InitUserDetailInfoSet::OnStarted() {
  Update_UserData();
  DialogShow::OnStarted();
}

void InitUserDetailInfoSet::OnDestroyed() {
  // Without this the event would still be sent to a destroyed dialog.
  foundation::DispatcherMgr::OffOwner("Update_UserData", this);
  DialogShow::OnDestroyed();
}

void InitUserDetailInfoSet::Update_UserData() {
  if (textMaxLv) textMaxLv->SetText(LevelText(data::PlayerManager::Instance().MaxPassedLevel()));
  if (textStar) textStar->SetText(std::to_string(DB::User().SumStar()));
  if (textGold) textGold->SetText(std::to_string(DB::Bag().GetProp(data::PropID::Money)));
  if (textProp4) textProp4->SetText(std::to_string(DB::Bag().GetProp(data::PropID::Hint)));
  if (textName) textName->SetText(DB::Account().GetName());
  if (textUid) textUid->SetText("ID:" + DB::Account().Userid());
  const int platform = DataCenterLoginMgr::I().GetPlatformID();
  // Decides which half of the dialog shows: a guest gets the sign-in button, while a platform
  // account gets the sign-out button, the user id and the platform's caption.
  const bool guest = platform == data::SignInPort::kNoPlatform;
  if (btnSignIn) btnSignIn->Object().SetActive(guest);
  if (btnSignOut) btnSignOut->Object().SetActive(!guest);
  if (textUid) textUid->Object().SetActive(!guest);
  if (platformName) {
    platformName->Object().SetActive(!guest);
    // Looked up for platform accounts alone, because the id is the index into the captions and a
    // guest's id has no entry there.
    if (!guest) platformName->SetText(Translate(kPlatformCaptions[static_cast<std::size_t>(platform)]));
  }
}

// Opens on top of this dialog, which stays open beneath and is refreshed by "Update_UserData".
void InitUserDetailInfoSet::ClickSignIn(MButton*) { shell::SceneMgr::AddTopNode(LoginDialog::kDetailPath); }

void InitUserDetailInfoSet::ClickSignOut(MButton*) {
  ConfirmSignOut([self = engine::Handle(this)] {
    if (self) self->_Close();
  });
}

void InitUserDetailInfoSet::ClickCopyUID(MButton*) {
  // The id label is hidden for guests, so for them a click copies nothing and shows no message.
  if (!textUid || !textUid->Object().ActiveInTree() || textUid->GetText().empty()) return;
  // Takes the label as displayed, prefix included: user id 42 is copied as "ID:42".
  engine::Service<engine::TextInput>().SetClipboard(textUid->GetText());
  shell::CreateMsgBoxDialog("Language125");
}

void InitUserInfoComparisonSet::OnStarted() {
  DialogShow::OnStarted();
  // Neither side is chosen in advance. Both ticks are hidden and the confirmation is disabled
  // until ClickBtnSel runs, so the player has to pick a side first.
  if (tfOnlineSel) tfOnlineSel->SetActive(false);
  if (tfLocalSel) tfLocalSel->SetActive(false);
  if (btnSure) btnSure->SetInteractable(false);
  func_callback_close = [] { foundation::DispatcherMgr::Emit("Popup_Closed"); };
}

void InitUserInfoComparisonSet::Init(const data::AccountSyncPort::Side& online,
                                     const data::AccountSyncPort::Side& local) {
  const int platform = DataCenterLoginMgr::I().GetPlatformID();
  // An id outside 0 to 2, such as a guest's, leaves the line empty, as the builder made it.
  if (languageText && platform >= 0 && platform < static_cast<int>(kPlatformCaptions.size()))
    languageText->SetText(Translate(kPlatformCaptions[static_cast<std::size_t>(platform)]));
  SetUserInfo(tfOnline.Get(), online, online.account.Name());
  SetUserInfo(tfLocal.Get(), local, DB::Account().GetName());
}

// Moves the tick to the clicked side, so one of the two shows after each click. The player may
// switch as often as they like before confirming.
void InitUserInfoComparisonSet::ClickBtnSel(MButton* button) {
  const bool online = button && button->nTag == 0;
  if (tfOnlineSel) tfOnlineSel->SetActive(online);
  if (tfLocalSel) tfLocalSel->SetActive(!online);
  if (btnSure) btnSure->SetInteractable(true);
}

void InitUserInfoComparisonSet::ClickBtnSure(MButton*) {
  // Lets the first confirmation through and drops later ones, so the callback cannot run twice
  // while the dialog closes.
  if (std::exchange(answered_, true)) return;
  // Reads the choice back from the online tick before ClickClose, as closing may take the tick
  // away. With the device's side chosen this is false.
  const bool online = tfOnlineSel && tfOnlineSel->ActiveSelf();
  ClickClose();
  if (callback) callback(online);
}

}  // namespace online
