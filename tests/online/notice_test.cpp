/*
 * Follows a notice from the service's list to the dialog on the home screen. The fixture writes
 * the list to a file the game service reads, routes the game's requests through a scripted proxy
 * and records analytics events as plain strings. Tests publish notices, show or hide the home
 * layer and call Ask, then look at the held notice, the popup layer and the events. The last tests
 * open NoticeDialog directly and measure its box and its scrolling.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "data/ports/analytics_port.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/settings.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/time/time_manager.h"
#include "online/install.h"
#include "online/notice/notice_dialog.h"
#include "online/notice/notice_http_mgr.h"
#include "play/ports/progress_port.h"
#include "shell/install.h"
#include "shell/ui/layer_content.h"
#include "shell/ui/pop_dialog_manager.h"
#include "support/config_fixture.h"
#include "support/game_service.h"
#include "support/player_data_fixture.h"
#include "support/scripted_server.h"
#include "support/ui_layers.h"
#include "support/web_wait.h"

namespace online {
namespace {

using namespace testing_support;
using nlohmann::json;

// Flattens an event into one string, the name followed by its values, so a test can compare it
// whole: "Announcement_Show", "T7" and "Home" become "Announcement_Show T7 Home". Keys are
// dropped, so the order of the AddValue calls matters. A value that is not a string makes std::get
// throw.
struct Analytics : data::AnalyticsPort {
  AnalyticsPort& Track(const std::string& name) override {
    pending = name;
    return *this;
  }
  AnalyticsPort& AddValue(const std::string& /*key*/, Value value) override {
    pending += " " + std::get<std::string>(value);
    return *this;
  }
  void Send(bool) override { events.push_back(pending); }
  std::string pending;
  std::vector<std::string> events;
};

class NoticeTest : public PlayerDataTest {
 protected:
  NoticeTest() {
    service.Start({"--notices", notices});
    OpenShippedBundles();
    shell::Install();
    Install();
    SetUpLayers().CreateLayer(shell::LayerEnum::Main, std::make_unique<shell::DefaultLayerController>());
    engine::Service<engine::Resources>().RegisterTemplate(
        "Prefabs/Scenes/Home", [](engine::SceneObject& root) { root.AddComponent<shell::LayerContent>(); });
    auto& settings = engine::Service<engine::Settings>();
    // The game talks to the proxy and not to the service itself; this is what lets a test read the
    // requests and replace a reply.
    settings.Set("ServiceUrl", proxy.Url());
    settings.Set("NoticeToken", GameService::kNoticeToken);
    settings.Set("NoticeProjectId", GameService::kNoticeProjectId);
  }

  // Replaces the whole list: {3, 7} writes the notices T3 and T7. The stream is a temporary, so
  // the file is closed when the statement ends and the next request reads the full list.
  void Publish(const std::vector<int>& ids) {
    json list = json::array();
    for (const int id : ids) list.push_back({{"id", id}, {"title", "T" + std::to_string(id)}, {"content", "Notice"}});
    std::ofstream(notices) << list.dump();
  }
  void ShowHome(bool shown) {
    auto& layers = shell::LayerManager::Instance();
    // The scene is loaded when Home is first shown. Hiding it, or showing it again, changes only
    // the layer's visibility, and ShowHome(false) at the start of a test loads nothing.
    if (shown && !layers.GetLayerController(shell::LayerEnum::Main)->CurrentContent())
      shell::SceneMgr::LoadScene("Home", shell::LayerEnum::Main);
    layers.SetLayerVisible(shell::LayerEnum::Main, shown);
  }
  // Asks as the game manager does after a level has loaded.
  void Ask() {
    engine::Service<play::ProgressPort>().GetNotice();
    // The reply must be in before the frames run, since the dialog opens during them.
    SettleWeb();
    app.Seconds(0.5);
  }
  bool DialogOpen() { return ContentOn(shell::LayerEnum::Popup) == "NoticeDialog"; }

  GameService service;
  // The members depend on their order: the proxy needs the service's address and the notices path
  // its database folder, so the service comes first.
  ScriptedServer proxy{service.Url()};
  std::string notices = (service.DatabaseFile().parent_path() / "notices.json").string();
  Analytics& analytics = engine::Provide<data::AnalyticsPort>(std::make_unique<Analytics>());
};

TEST_F(NoticeTest, TheNewestNoticeShowsOnceOnTheHomeScreen) {
  ShowHome(true);
  Publish({3, 7});
  Ask();
  EXPECT_TRUE(DialogOpen());
  // Of 3 and 7 the notice with the larger id is held.
  EXPECT_EQ(NoticeHttpMgr::Instance().HeldNotice()->id, 7);
  EXPECT_EQ(analytics.events, std::vector<std::string>{"Announcement_Show T7 Home"});
  EXPECT_FALSE(log.Contains("code:0"));  // code 0 is this service's success

  auto requests = proxy.Requests();
  // Other requests pass through the proxy too, so they are removed before the notice request is
  // counted.
  std::erase_if(requests, [](const auto& request) { return request.target != "/notice/api/v1/app/appGetNotice"; });
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].headers["Authorization"], GameService::kNoticeToken);
  const json sent = json::parse(requests[0].body);
  // The raw text is compared because json sorts its keys when it parses and would hide the order
  // sent. The 12 characters are the brace, the quoted name of 10 and the colon.
  EXPECT_EQ(requests[0].body.substr(0, 12), R"({"fromTime":)");
  // The clock is refused here, so it never syncs: the device's UTC clock stands in.
  ASSERT_FALSE(foundation::TimeManager::Instance().IsServerTimeSynced());
  EXPECT_EQ(sent["fromTime"], engine::Engine::Current().Clock().UtcSeconds());
  EXPECT_EQ(sent["system"], "android");

  // The list is unchanged, so T7 must not be announced again; a new id, 9, must be.
  Ask();
  EXPECT_EQ(analytics.events.size(), 1u);
  Publish({9});
  Ask();
  EXPECT_EQ(analytics.events.back(), "Announcement_Show T9 Home");
  // Each published notice has the content "Notice", so finding it in quotes would mean that the
  // notice's body was written to the log.
  EXPECT_FALSE(log.Contains("\"Notice\""));
}

TEST_F(NoticeTest, ANoticeThatArrivesInALevelOpensFirstInTheHomeQueue) {
  ShowHome(false);
  Publish({4});
  Ask();
  EXPECT_FALSE(DialogOpen());
  EXPECT_TRUE(NoticeHttpMgr::Instance().ReadyToShow());

  ShowHome(true);
  // Another entry is queued before the notice. The single Pop below opens the notice all the same,
  // which shows that it was placed ahead.
  shell::PopDialogManager::Push({this, [] {}, "other"});
  NoticeHttpMgr::Instance().CanShowNotice("Home");
  EXPECT_FALSE(NoticeHttpMgr::Instance().ReadyToShow());
  ASSERT_TRUE(shell::PopDialogManager::Pop());
  app.Seconds(0.5);
  EXPECT_TRUE(DialogOpen());
  EXPECT_EQ(analytics.events, std::vector<std::string>{"Announcement_Show T4 Home"});
  NoticeHttpMgr::Instance().CanShowNotice("Home");  // shown: nothing is queued again
  // Takes the other entry, if it is still queued; the event count shows that the notice was not
  // queued a second time.
  shell::PopDialogManager::Pop();
  EXPECT_EQ(analytics.events.size(), 1u);
}

TEST_F(NoticeTest, AWrongTokenOrNoReplyShowsNothing) {
  ShowHome(true);
  Publish({5});
  engine::Service<engine::Settings>().Set("NoticeToken", "wrong");
  Ask();
  EXPECT_FALSE(NoticeHttpMgr::Instance().HeldNotice());
  // Answers the next request in the service's place, so this Ask meets a failed reply and not a
  // refused token.
  proxy.ReplyOnce("", 503);
  Ask();
  EXPECT_FALSE(NoticeHttpMgr::Instance().HeldNotice());
  EXPECT_FALSE(DialogOpen());
}

TEST_F(NoticeTest, TheBoxGrowsWithTheTextWithinTheScreensShare) {
  app.backend->SetWindowSize(405, 720);
  auto* dialog = shell::SceneMgr::AddTopNode<NoticeDialog>(NoticeDialog::kPath);
  ASSERT_TRUE(dialog);
  // The limit is known as soon as the dialog is open, before Show, and depends on the window size
  // set above.
  EXPECT_FLOAT_EQ(dialog->bgMaxHeight, 587.25f);
  dialog->Show("Short", nullptr);
  EXPECT_FLOAT_EQ(dialog->bgHeight, dialog->contens->PreferredHeight() + 324);
  EXPECT_FLOAT_EQ(dialog->tfRoot->Rect()->Size().y, dialog->bgHeight);
  std::string longText;
  // 200 times 20 characters make 4000, enough to pass the limit, so the height stops at 587.25 and
  // no longer follows the text.
  for (int i = 0; i < 200; ++i) longText += "A long notice line. ";
  dialog->Show(longText, nullptr);
  EXPECT_FLOAT_EQ(dialog->bgHeight, 587.25f);

  // So small a screen brings the largest height below the smallest: the smallest holds.
  app.backend->SetWindowSize(200, 300);
  // Opened anew after the resize so that its limit comes from the small window. 324 is also what
  // the box adds around its text, so the floor equals a box with no text height.
  auto* small = shell::SceneMgr::AddTopNode<NoticeDialog>(NoticeDialog::kPath);
  small->Show(longText, nullptr);
  EXPECT_FLOAT_EQ(small->bgHeight, 324);
}

// What shows of a node: its rectangle within the masks over it.
engine::Rect Shown(engine::SceneObject& node) {
  // Starts from the node's full rectangle and cuts it with each masked ancestor. A text from -500
  // to 300 under a mask from 100 to 300 shows from 100 to 300. The walk begins at the parent, so a
  // mask on the node itself does not count.
  engine::Rect shown = node.Rect()->ScreenBounds();
  for (engine::SceneObject* up = node.Parent(); up; up = up->Parent())
    if (up->GetComponent<engine::RectMask>()) shown = shown.Intersection(up->Rect()->ScreenBounds());
  return shown;
}

TEST_F(NoticeTest, ALongNoticeScrollsInsideItsBoxAboveTheButton) {
  app.backend->SetWindowSize(720, 1280);
  auto* dialog = shell::SceneMgr::AddTopNode<NoticeDialog>(NoticeDialog::kPath);
  ASSERT_TRUE(dialog);
  std::string sixtyLines;
  for (int i = 1; i <= 60; ++i) sixtyLines += "Line " + std::to_string(i) + "\n";
  dialog->Show(sixtyLines, nullptr);
  app.Seconds(1);
  engine::SceneObject& text = dialog->contens->Object();
  const engine::Rect panel = dialog->tfRoot->Rect()->ScreenBounds();
  const engine::Rect button = dialog->yesBtn->Object().Rect()->ScreenBounds();
  const engine::Rect shown = Shown(text);
  // Screen y grows upwards: the lower edge of the visible text must not lie below the button's
  // upper edge.
  EXPECT_GE(shown.y, button.YMax()) << "the text shows above the button";
  EXPECT_GE(shown.y, panel.y);
  EXPECT_LE(shown.YMax(), panel.YMax());
  // The whole text's top edge and the visible part's top edge coincide only when the first line is
  // in view.
  EXPECT_NEAR(text.Rect()->ScreenBounds().YMax(), shown.YMax(), 0.5f) << "from its first line";
  auto* scroll = text.Parent()->Parent()->GetComponent<engine::ScrollRect>();
  ASSERT_TRUE(scroll) << "the text scrolls";
  // 0 is the bottom of the content, 1 the top. After the frames below, the lower edges must
  // coincide instead.
  scroll->SetVerticalNormalizedPosition(0);
  app.Frames(2);
  EXPECT_NEAR(text.Rect()->ScreenBounds().y, Shown(text).y, 0.5f) << "to its last line";
}

}  // namespace
}  // namespace online
