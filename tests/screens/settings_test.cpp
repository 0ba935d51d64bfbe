/*
 * Runs the whole game and works the settings screen through taps: its switches, the language list,
 * the theme button, the links and the deletion of an account. The switch tests tell what is in
 * force at once from what is stored, because the stored value follows only when the screen closes.
 * Open, Tap and Close each let 0.4 s pass, so that a dialog has settled before the next step. The
 * deletion tests also run a game service that starts before the game, and some of them direct the
 * game to a scripted server to control or inspect the answer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/config/common_const.h"
#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/records/account.h"
#include "data/records/settings.h"
#include "data/records/user.h"
#include "data/store/assemble_db.h"
#include "data/store/storage_mgr.h"
#include "engine/settings.h"
#include "foundation/http/http_manager_base.h"
#include "foundation/events/dispatcher_mgr.h"
#include "screens/settings/setting_view.h"
#include "screens/settings/settings_control.h"
#include "screens/themes/skin_system_manager.h"
#include "shell/ui/scene_mgr.h"
#include "shell/audio/audio_mgr.h"
#include "shell/language/language_files.h"
#include "shell/language/language_manager.h"
#include "shell/ui/layer_manager.h"
#include "shell/ui/links.h"
#include "play/ports/vibration_port.h"
#include "support/game_service.h"
#include "support/log_capture.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/scripted_server.h"
#include "support/ui_layers.h"
#include "support/web_wait.h"

namespace screens {
namespace {

using data::DB;
using shell::LayerEnum;
using namespace testing_support;

std::string Dialog() { return ContentOn(LayerEnum::Popup); }

struct SettingsTest : testing::Test {
  // Whatever the game needs while it starts, such as a service or a setting, goes into `prepare`;
  // after the constructor it would come too late.
  explicit SettingsTest(std::function<void()> prepare = nullptr)
      : game({.passedLevel = 6, .prepare = std::move(prepare)}) {}

  void Open() {
    ASSERT_TRUE(Click("Top/Settings"));
    game.Seconds(0.4);
    ASSERT_EQ(Dialog(), "SettingsDialog");
  }
  void Close() {
    ASSERT_TRUE(Click("SettingsDialog/Root/Close"));
    game.Seconds(0.4);
    ASSERT_EQ(Dialog(), "");
  }
  void Tap(const std::string& path) {
    ASSERT_TRUE(Click(path)) << path;
    game.Seconds(0.4);
  }
  // Reads back the addresses that the backend was asked to open, so links can be checked without a
  // browser.
  std::vector<std::string> Opened() const { return game.backend->OpenedUrls(); }

  RunningGame game;
};

TEST_F(SettingsTest, SwitchesApplyAtOnceAndAreStoredOnlyWhenTheyChanged) {
  Open();
  Tap("Root/Sound");
  EXPECT_FALSE(shell::AudioMgr::I().IsSoundOn());
  // Sound is back on after this second tap, while music is tapped only once; after closing, the
  // stored values must read on and off.
  Tap("Root/Sound");
  Tap("Root/Music");
  EXPECT_FALSE(shell::AudioMgr::I().IsMusicOn());
  EXPECT_TRUE(DB::Settings().BMusic());  // not before the screen closes
  Close();
  EXPECT_TRUE(DB::Settings().BSound());
  EXPECT_FALSE(DB::Settings().BMusic());
  // Without haptics the device starts with vibration off, and the screen stores what it found.
  EXPECT_EQ(DB::Settings().BVibrate(), engine::Service<play::VibrationPort>().IsShockdOn());
  // The restart shows that the value was really stored and not just held in memory.
  game.Restart();
  EXPECT_FALSE(DB::Settings().BMusic());
}

// Without haptics vibration starts off; the player's choice of either state outlives a restart.
TEST_F(SettingsTest, VibrationSwitchedOnOrBackOffSurvivesARestart) {
  ASSERT_FALSE(engine::Service<play::VibrationPort>().IsShockdOn());
  // The order matters: vibration starts off, so the first round's single tap turns it on and the
  // second round's turns it off again.
  for (const bool on : {true, false}) {
    Open();
    Tap("Root/Vibrate");
    Close();
    ASSERT_EQ(engine::Service<play::VibrationPort>().IsShockdOn(), on);
    game.Restart();
    EXPECT_EQ(engine::Service<play::VibrationPort>().IsShockdOn(), on) << "switched " << (on ? "on" : "off");
    Open();
    // The flag stands for the state of the switch: true while vibration is on, false once it is
    // off.
    EXPECT_EQ(FindNode("Root/Vibrate")->GetComponent<shell::MButton>()->Interactable(), on);
    Close();
  }
}

TEST_F(SettingsTest, ASwitchThatEndsWhereItStartedIsNotWritten) {
  Open();
  // A mark under the stored key: any write of the field would replace it.
  const std::string key = DB::Settings().Ass()->LocalKey("bSound");
  // Goes straight to the store, past the settings record, which therefore keeps its own value for
  // the field.
  game->Store().SetInt(key, 7);
  Tap("Root/Sound");
  Tap("Root/Sound");
  Close();
  EXPECT_EQ(game->Store().GetInt(key), 7);
  EXPECT_TRUE(shell::AudioMgr::I().IsSoundOn());
}

// A package that configures English alone.
struct OneLanguage : SettingsTest {
  OneLanguage()
      : SettingsTest([] {
          // Provided during the prepare step, so the game starts with this list of one language.
          engine::Provide<shell::LanguageManager>(std::make_unique<shell::LanguageManager>(shell::ReadLanguageList(
              nlohmann::json::parse(R"({"Default": {"index": 0, "name": "English", "describe": "English"}})"))));
        }) {}
};

TEST_F(OneLanguage, TheExpandButtonIsHidden) {
  Open();
  EXPECT_EQ(FindNode("Languages/Content")->Children().size(), 1u);
  // Looked up through its parent to tell a hidden button from a missing one: it must exist and be
  // inactive.
  const engine::SceneObject* expand = FindNode("SettingsDialog/Root")->Find("Expand");
  ASSERT_TRUE(expand);
  EXPECT_FALSE(expand->ActiveSelf());
}

TEST_F(SettingsTest, AnotherLanguageIsAppliedAndStoredAndTheChosenOneDoesNothing) {
  Open();
  EXPECT_EQ(TextAt("Root/Version"), "Version:1.0.0_1");
  const auto& cells = FindNode("Languages/Content")->Children();
  ASSERT_EQ(cells.size(), 2u);
  Tap("Root/Expand");
  ASSERT_TRUE(Click(cells[0].get()));  // English, the chosen one
  game.Seconds(0.4);
  EXPECT_EQ(shell::LanguageManager::Instance().Language(), "English");
  EXPECT_EQ(data::StorageMgr::GetString("LanguageIdentify"), "");
  ASSERT_TRUE(Click(cells[1].get()));
  game.Seconds(0.4);
  EXPECT_EQ(shell::LanguageManager::Instance().Language(), "Spanish");
  EXPECT_EQ(data::StorageMgr::GetString("LanguageIdentify"), "Spanish");
  // The title of the dialog that is still open changes too; it need not be reopened.
  EXPECT_EQ(TextAt("Root/Banner/Title"), "Ajustes");
}

// The text of the language cell that the closed box shows: the one whose middle lies inside the box.
std::string ClosedBoxShows() {
  // Compares places on the screen, so it does not matter how far the content has been moved. The
  // texts of all matching cells are joined: two cells in view would give "EnglishEspañol" and fail
  // the comparison.
  const engine::Rect box = FindNode("SettingsDialog/Root/Languages")->Rect()->ScreenBounds();
  std::string shown;
  for (const auto& cell : FindNode("Languages/Content")->Children())
    if (box.Contains(cell->Rect()->ScreenBounds().Center()))
      shown += cell->Find("Value")->GetComponent<engine::Text>()->GetText();
  return shown;
}

TEST_F(SettingsTest, TheClosedBoxShowsTheChosenLanguageAndStaysThere) {
  Open();
  EXPECT_EQ(ClosedBoxShows(), "English");
  Tap("Root/Expand");
  ASSERT_TRUE(Click(FindNode("Languages/Content")->Children()[1].get()));
  game.Seconds(1);
  EXPECT_EQ(ClosedBoxShows(), "Español");
  Close();
  // Opening the screen again must bring the list to the chosen language as well, not only the
  // press that chose it.
  Open();
  game.Seconds(1);
  EXPECT_EQ(ClosedBoxShows(), "Español");
}

TEST_F(SettingsTest, TheClosedListIsAWindowOnTheChosenLanguageThatDoesNotScroll) {
  Open();
  engine::SceneObject* content = FindNode("Languages/Content");
  ASSERT_TRUE(content);
  // The closed list rests on the chosen language, and a drag must leave it exactly there.
  const float closedAt = content->Rect()->AnchoredPosition().y;
  ASSERT_TRUE(DragBy("Root/Languages", {0, 120}));
  game.Seconds(0.4);
  EXPECT_EQ(content->Rect()->AnchoredPosition().y, closedAt);
  Tap("Root/Expand");
  ASSERT_TRUE(DragBy("Root/Languages", {0, 120}));
  game.Seconds(0.1);
  EXPECT_NE(content->Rect()->AnchoredPosition().y, 0.f) << "the open list scrolls";
}

// The festival runs from 2026-03-11 00:00 to 2026-03-18 00:00 UTC; the game's clock stands on its first day.
void SetFestival(bool running) {
  auto common = std::make_unique<data::CommonConst>(data::ConfigManager::GetConfigOrEmpty<data::CommonConst>());
  common->SkinSystemTimeOpen = running ? "20260311000000" : "20260401000000";
  common->SkinSystemTimeOut = running ? "20260318000000" : "20260408000000";
  // The name that DB::Settings().Theme() holds once the theme button has been pressed.
  common->ThemeInfo = "Winter";
  data::ConfigManager::Instance().Register(data::CommonConst::ConfigName, std::move(common));
}

struct TabBarSettings : SettingsTest {
  // Under the name the festival window chooses.
  void OpenView() {
    ASSERT_TRUE(Click("Bottom/Setting"));
    game.Seconds(0.4);
    // Decided at the time of opening, so a test must call SetFestival before OpenView.
    dialog = SkinSystemManager::Instance().IsDuringTheFestival() ? "SettingsDialogChristmas" : "SettingsDialog";
    ASSERT_EQ(Dialog(), dialog);
  }
  // False for a missing node as well as for a hidden one. It needs OpenView first, which sets the
  // dialog name that the path begins with.
  bool Shown(const std::string& name) const {
    const engine::SceneObject* node = FindNode(dialog + "/Root/" + name);
    return node && node->ActiveInTree();
  }
  std::string dialog = "SettingsDialog";
};

TEST_F(TabBarSettings, OutsideTheFestivalItHasNoThemeButtonAndOffersSignInAndRename) {
  SetFestival(false);
  OpenView();
  EXPECT_FALSE(Shown("Theme"));
  EXPECT_FALSE(FindNode("SettingsDialog/Root/ClearAccount"));
  EXPECT_FALSE(FindNode("SettingsDialog/Root/UserId"));
  // Opened from the tab bar the version has no suffix; from Top/Settings the same dialog shows
  // 1.0.0_1.
  EXPECT_EQ(TextAt("Root/Version"), "Version:1.0.0");
  EXPECT_TRUE(Shown("Account"));
  EXPECT_TRUE(Shown("Rename"));
  Tap("Root/Account");
  EXPECT_EQ(Dialog(), "UserDetailInfoDialog");
}

TEST_F(TabBarSettings, TheRenameIsOfferedUntilThePlayerChoseANameOfTheirOwn) {
  // The rename is withheld only if the name was edited and does not begin with "Player". "Playe"
  // is too short for that beginning and "player1" differs in case, so both count as the player's
  // own; "Player" by itself does not.
  const struct {
    bool edited;
    const char* name;
    bool offered;
  } cases[] = {{false, "Anna", true}, {true, "Player4711", true}, {true, "Player", true},
               {true, "Anna", false}, {true, "Playe", false},     {true, "player1", false}};
  for (const auto& c : cases) {
    DB::Account().SetIsEditorName(c.edited);
    DB::Account().SetName(c.name);
    EXPECT_EQ(RenameOffered(), c.offered) << c.name;
  }
  // The last case, the edited name "player1", is still in force, so the screen must hide the
  // button.
  OpenView();
  EXPECT_FALSE(Shown("Rename"));
}

TEST_F(TabBarSettings, InTheFestivalTheThemeButtonChangesTheThemeAndSaysSoOnClosing) {
  int changes = 0;
  // The handler refers to a local variable, so it has to be removed by OffAll before the test
  // returns.
  foundation::DispatcherMgr::On("Change_Theme_Event", this, [&] { ++changes; });
  SetFestival(true);
  EXPECT_EQ(SkinSystemManager::Instance().GetSettingsDialog(), SkinSystemManager::kFestivalSettingsDialog);
  // Starts with the theme on, so the first press turns it off.
  DB::Settings().SetUseTheme(true);
  OpenView();
  ASSERT_TRUE(Shown("Theme"));
  EXPECT_TRUE(Shown("Theme/UsingTheme"));
  Tap("Root/Theme");
  EXPECT_FALSE(DB::Settings().UseTheme());
  EXPECT_EQ(DB::Settings().Theme(), "Winter");
  EXPECT_FALSE(Shown("Theme/UsingTheme"));
  // No switch: it stays pressable both ways.
  EXPECT_TRUE(FindNode(dialog + "/Root/Theme")->GetComponent<shell::MButton>()->Interactable());
  // These make three presses: on to off, to on, to off. The theme ends up different from how it
  // was at opening, so closing sends one event, and the presses themselves send none.
  Tap("Root/Theme");
  Tap("Root/Theme");
  EXPECT_EQ(changes, 0);
  // Close() does not fit here: it presses a path under SettingsDialog, and the festival dialog has
  // another name.
  ASSERT_TRUE(Click("Root/Close"));
  game.Seconds(0.4);
  EXPECT_EQ(changes, 1);
  foundation::DispatcherMgr::OffAll(this);
}

TEST_F(TabBarSettings, ClosingWithTheThemeAsItWasSaysNothing) {
  int changes = 0;
  foundation::DispatcherMgr::On("Change_Theme_Event", this, [&] { ++changes; });
  SetFestival(true);
  OpenView();
  // Two presses lead back to the starting state, whichever it was, so closing has nothing to
  // announce.
  Tap("Root/Theme");
  Tap("Root/Theme");
  ASSERT_TRUE(Click("Root/Close"));
  game.Seconds(0.4);
  EXPECT_EQ(changes, 0);
  foundation::DispatcherMgr::OffAll(this);
}

TEST_F(SettingsTest, TheLinksOpenOnlyWebPages) {
  auto& settings = engine::Service<engine::Settings>();
  settings.Set("TermsOfUseUrl", "https://pages.test/terms");
  settings.Set("PrivacyPolicyUrl", "file:///etc/passwd");
  Open();
  Tap("Root/Terms");
  Tap("Root/Privacy");
  // Both buttons were pressed, but only the https address went on to be opened; the file address
  // was dropped.
  EXPECT_EQ(Opened(), std::vector<std::string>{"https://pages.test/terms"});
  // Among these are a script scheme, https without a host, an address with a space and a mail
  // scheme. A refusal shows as a false result.
  for (const char* hostile : {"javascript:alert(1)", "https://", "https://a b", "mailto:x@y", ""}) {
    settings.Set("PrivacyPolicyUrl", hostile);
    EXPECT_FALSE(shell::ClickUrlPrivacyPolicy()) << hostile;
  }
}

TEST_F(SettingsTest, TheMailCarriesTheAccountAndEncodesEverything) {
  engine::Service<engine::Settings>().Set("SupportEmail", "help@trovix.test");
  DB::Account().SetUserid("u-17");
  Open();
  Tap("Root/ContactUs");
  ASSERT_EQ(Opened().size(), 1u);
  const std::string mail = Opened()[0];
  // In percent encoding %20 is a space, %28 and %29 are the brackets around the version, and %27
  // is the apostrophe.
  EXPECT_THAT(mail, testing::StartsWith("mailto:help@trovix.test?subject=Trovix%203D%281.0.0%29%27s%20feedback&body="));
  // %0D%0A is a line break and %3A a colon, so the body holds a line of its own that reads
  // UID:u-17.
  EXPECT_THAT(mail, testing::HasSubstr("%0D%0AUID%3Au-17%0D%0A"));
  EXPECT_THAT(mail, testing::HasSubstr("Platform%3AAndroid%0D%0A"));
  EXPECT_THAT(mail, testing::HasSubstr("%0D%0ARegion%3AEnglish%0D%0A")) << "the system language by its name";
  EXPECT_THAT(ContactMailAddress("help@trovix.test", ""), testing::Not(testing::HasSubstr("UID")));
  // Nothing a player or a device says can add a header or a recipient.
  const std::string hostile = ContactMailAddress("help@trovix.test?cc=x@evil", "a&cc=b@evil\r\nBcc: c");
  // The & turns into %26, the = into %3D and the line break into %0D%0A, which keeps the whole id
  // a piece of body text.
  EXPECT_THAT(hostile, testing::HasSubstr("UID%3Aa%26cc%3Db%40evil%0D%0ABcc%3A%20c"));
  // The first & in the address must be the one that starts the body, so none before it comes from
  // the recipient.
  EXPECT_EQ(hostile.find('&'), hostile.find("&body="));
  // Only the mark that starts the query may remain; the one inside the given recipient must not
  // survive as a question mark.
  EXPECT_EQ(std::count(hostile.begin(), hostile.end(), '?'), 1);
  EXPECT_EQ(hostile.find_first_of(" \r\n"), std::string::npos);
}

// Started before the game, which signs in to it.
struct WithService {
  GameService service;
};

// Base classes are built in the order they are listed, so WithService has its service running when
// the SettingsTest constructor starts the game and calls ApplySettings. As a plain member of this
// struct the service would be built after the game. Destruction runs the other way round, so the
// service also outlives the game.
struct AccountDeletion : WithService, SettingsTest {
  AccountDeletion() : SettingsTest([this] { service.ApplySettings(); }) {}
  // `beforeDeleting` runs just before the press that sends the deletion.
  void ConfirmTwice(const std::function<void()>& beforeDeleting = nullptr) {
    Open();
    Tap("Root/ClearAccount");
    ASSERT_EQ(Dialog(), "MakeSureBox");
    Tap("MakeSureBox/Root/Green");
    // Both questions use the same box, so this shows that the first press led to a second question
    // and did not just close the dialog.
    ASSERT_EQ(Dialog(), "MakeSureBox");
    if (beforeDeleting) beforeDeleting();
    Tap("MakeSureBox/Root/Green");
  }
};

TEST_F(AccountDeletion, AConfirmedDeletionRemovesTheAccountEverywhereAndStartsAnew) {
  // Begins before the deletion, so that a token logged at any step of it is caught.
  LogCapture log;
  // Kept because the deletion replaces it: the old token is needed to ask the service about the
  // account and to compare with the new one.
  const std::string token = DB::Account().Token();
  ASSERT_FALSE(token.empty());
  ConfirmTwice();
  // The wipe follows the service's answer, so the web traffic has to settle before the local data
  // is checked.
  SettleWeb();
  EXPECT_EQ(DB::User().MaxPassedLevel(), 0);
  EXPECT_NE(service.Data("GET", token)["code"], 1);
  // The game starts over after the wipe, and the new token is read once that loading is done.
  game.FinishLoading();
  EXPECT_NE(DB::Account().Token(), token);
  EXPECT_FALSE(log.Contains(token));
}

TEST_F(AccountDeletion, ASuccessAfterTheScreensClosedStillWipes) {
  ConfirmTwice();
  // Closes the box before the web traffic is settled; the wipe must not depend on a screen that is
  // gone.
  shell::LayerManager::Instance().GetLayerController(LayerEnum::Popup)->CloseAll();
  game.Frames(2);
  SettleWeb();
  EXPECT_EQ(DB::User().MaxPassedLevel(), 0);
  game.FinishLoading();
}

TEST_F(AccountDeletion, RefusedUnreachableOrSignedOutDeletionsAreHandled) {
  const std::string token = DB::Account().Token();
  // Refused: nothing changes, and the tip says so.
  ScriptedServer refusing(service.Url());
  engine::Service<engine::Settings>().Set("ServiceUrl", refusing.Url());
  // A code of 3 in the body makes this a refusal; an accepted deletion answers with 1.
  refusing.ReplyOnce(R"({"code":3,"msg":"no"})");
  ConfirmTwice();
  SettleWeb();
  EXPECT_EQ(ContentOn(LayerEnum::Tip), "TipView");
  EXPECT_EQ(TextAt("TipView"), "Your account could not be deleted. Please try again later.");
  // The fixture starts with 6 passed levels, so 6 means that the local progress is untouched.
  EXPECT_EQ(DB::User().MaxPassedLevel(), 6);
  // Asks the service itself rather than the scripted server: the old token still works, so the
  // account is still there.
  EXPECT_EQ(service.Data("GET", token)["code"], 1);
  const ScriptedServer::Request sent = refusing.Requests().back();
  EXPECT_EQ(sent.method, "DELETE");
  EXPECT_EQ(sent.target, "/data");
  EXPECT_EQ(sent.headers.at("Authorization"), "Bearer " + token);
  // Without a DataDebugToken the header is left out altogether.
  EXPECT_EQ(sent.headers.count("debug"), 0u);
  EXPECT_EQ(sent.headers.at("Content-Type"), "application/json");
  EXPECT_EQ(nlohmann::json::parse(sent.body)["GuestDeviceid"], game->GetDevice().UniqueId());
  EXPECT_EQ(foundation::HttpManagerBase::Instance().headers.size(), 2u);

  // Unreachable: the same.
  engine::Service<engine::Settings>().Set("ServiceUrl", "http://127.0.0.1:9");
  // The box stays open after a refusal, so a single press is enough to try again.
  Tap("MakeSureBox/Root/Green");
  SettleWeb();
  EXPECT_EQ(DB::User().MaxPassedLevel(), 6);

  // Signed out: no request, the local account goes.
  DB::Account().SetToken("");
  const std::size_t requests = refusing.Requests().size();
  Tap("MakeSureBox/Root/Green");
  EXPECT_EQ(refusing.Requests().size(), requests);
  // Checked without SettleWeb, because without a token the wipe waits for no answer.
  EXPECT_EQ(DB::User().MaxPassedLevel(), 0);
}

TEST_F(AccountDeletion, TheDebugTokenIsSentWhenSetAndASecondPressIsDropped) {
  LogCapture log;
  engine::Service<engine::Settings>().Set("DataDebugToken", "0123456789abcdef0123456789abcdef");
  ScriptedServer recording(service.Url());
  engine::Service<engine::Settings>().Set("ServiceUrl", recording.Url());
  // The held deletion stays in flight through the second press, and is then answered at once: neither an early
  // answer nor a slow service (the deletion's 5 s time-out frees the second press) decides what this shows.
  recording.ReplyOnce(R"({"code":1,"msg":"ok"})", 200, "/data", "DELETE");
  // The hold begins just before the last press, so the steps that lead up to it run as usual.
  ConfirmTwice([&] { recording.Hold(); });
  // The box still takes the press while the request is under way, but no second deletion may be
  // sent.
  ASSERT_TRUE(Click("MakeSureBox/Root/Green"));
  recording.Release();
  SettleWeb();
  const auto requests = recording.Requests();
  // An ASSERT, because the iterator found below is dereferenced; without a DELETE it would point
  // past the end.
  ASSERT_EQ(std::count_if(requests.begin(), requests.end(), [](const auto& r) { return r.method == "DELETE"; }), 1);
  const auto deletion = std::find_if(requests.begin(), requests.end(), [](const auto& r) { return r.method == "DELETE"; });
  EXPECT_EQ(deletion->headers.at("debug"), "0123456789abcdef0123456789abcdef");
  // The token goes to the service in a header, but it must not appear in the log.
  EXPECT_FALSE(log.Contains("0123456789abcdef0123456789abcdef"));
  EXPECT_EQ(DB::User().MaxPassedLevel(), 0);
}

}  // namespace
}  // namespace screens
