/*
 * Drives the team tab of a running game whose requests pass through the proxy, where a test can
 * queue a reply for a path and count what was asked. A test calls Start first, queues its replies,
 * opens the tab and then reads the page, the buttons and the request counts. Settle moves game
 * time on and takes in web replies before and after it. Team data sits in a singleton that
 * outlives one test, so the fixture empties it when it is destroyed.
 */
#pragma once
// The home screen over the local service, with a scripting proxy in front, and the team tab's parts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/account.h"
#include "data/records/bag.h"
#include "data/prop_id.h"
#include "engine/engine.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "engine/ui/text.h"
#include "online/team/team_data_mgr.h"
#include "online/team_screens/team_layer.h"
#include "screens/home/scene_main_bottom.h"
#include "shell/language/language_manager.h"
#include "shell/ui/scene_mgr.h"
#include "support/game_service.h"
#include "support/log_capture.h"
#include "support/running_game.h"
#include "support/scripted_server.h"
#include "support/web_wait.h"

namespace online::TradeUnion {

// A text key in the player's language.
inline std::string Text(const std::string& key) { return shell::LanguageManager::Instance().Translate(key); }

// Remembers the team statuses sent.
class StatusAnalytics final : public data::AnalyticsPort {
 public:
  // Kept in sending order with repeats, so a test can also see that a status was not sent twice.
  void setTeamStatus(TeamStatus status) override { statuses.push_back(status); }
  std::vector<TeamStatus> statuses;
};

class TeamTabTest : public testing::Test {
 protected:
  using Json = nlohmann::json;

  // The body runs before the members are destroyed, so the shared team data is emptied while the
  // game, proxy and service still exist. Without it the next test in the process would begin with
  // this test's team.
  ~TeamTabTest() override {
    TeamDataMgr::I().MyTeamInfo.reset();
    TeamDataMgr::I().MyTeamMemberInfos.reset();
    TeamDataMgr::I().MyBoardsInfos.clear();
  }

  // On the home screen at the level; a chosen name unless `named` is off.
  void Start(int passedLevel, bool named = true, int gold = 1000) {
    game.emplace(testing_support::GameOptions{
        .passedLevel = passedLevel,
        .preset =
            [named, gold] {
              data::DB::Account().SetIsEditorName(named);
              data::DB::Bag().SetProp(data::ToString(data::PropID::Money), gold);
            },
        .prepare =
            [this] {
              service.ApplySettings();
              // Comes after ApplySettings so that the proxy's address is the one that stands;
              // otherwise replies could be neither scripted nor counted.
              engine::Service<engine::Settings>().Set("ServiceUrl", proxy.Url());
              engine::Provide<data::AnalyticsPort>(std::make_unique<StatusAnalytics>());
            }});
    Settle(1);
  }
  // The cast is unchecked and relies on Start having installed the recorder.
  StatusAnalytics& Analytics() { return static_cast<StatusAnalytics&>(engine::Service<data::AnalyticsPort>()); }
  // The first wait delivers replies to requests already sent, the second those to requests sent
  // while the seconds ran, such as a poll's.
  void Settle(double seconds = 0.5) {
    testing_support::SettleWeb();
    game->Seconds(seconds);
    testing_support::SettleWeb();
  }
  TeamLayer* OpenTeamTab() {
    screens::SceneMainBottom* bar = screens::SceneMainBottom::instance();
    if (!bar || !bar->ClickBtnTeam()) return nullptr;
    Settle();
    return Layer();
  }
  // Null while the bar is missing, has no content, or shows another tab's content.
  TeamLayer* Layer() {
    screens::SceneMainBottom* bar = screens::SceneMainBottom::instance();
    engine::SceneObject* content = bar ? bar->CurrentContent() : nullptr;
    return content ? content->GetComponent<TeamLayer>() : nullptr;
  }
  // The names of the visible page buttons, in the tab's order.
  std::vector<std::string> Buttons() {
    std::vector<std::string> shown;
    // Needs the team tab to be open, as Layer() is not tested for null here.
    const TeamLayer::Parts& parts = Layer()->Nodes();
    for (auto* button : {parts.teamsBtn.Get(), parts.createTeamBtn.Get(), parts.searchBtn.Get(),
                         parts.boardBtn.Get(), parts.myTeamBtn.Get(), parts.joinRequestBtn.Get()})
      if (button->Object().ActiveSelf()) shown.push_back(button->Object().Name());
    return shown;
  }
  std::string Page() {
    TeamLayer* layer = Layer();
    // An empty string stands for both no team tab and a tab without a page yet.
    return layer && layer->lastPage ? layer->lastPage->Name() : std::string();
  }
  int Requests(const std::string& path) {
    int count = 0;
    // Matches by prefix and adds 0 or 1: "/team/GetMyTeam" also counts targets with a query behind
    // it, and "/team/" counts all requests below that path.
    for (const auto& request : proxy.Requests()) count += request.target.rfind(path, 0) == 0;
    return count;
  }
  // The dialog on top of the pop-up layer, of that kind, or null.
  template <class T>
  static T* TopDialog() {
    const shell::LayerControllerBase* popups =
        shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup);
    const shell::LayerContent* top = popups ? popups->CurrentContent() : nullptr;
    return top ? top->Object().GetComponent<T>() : nullptr;
  }
  std::string MyId() { return data::DB::Account().Userid(); }

  // A `data` of nullptr becomes a JSON null, which tests use for a player without a team.
  static Json Envelope(const Json& data, int code = 1, const std::string& msg = "") {
    return {{"code", code}, {"msg", msg}, {"data", data}};
  }
  static Json Team(const std::string& id, const std::string& type = "Open", int members = 1, int required = 0) {
    return {{"id", id},        {"name", "Team " + id}, {"badge", "team-icon-3"}, {"description", "Hi"},
            {"type", type},    {"requiredLevel", required}, {"members", members}};
  }
  static Json Member(const std::string& userId, const std::string& teamId, bool leader, int level = 30) {
    return {{"userId", userId},
            {"projection",
             {{"User", {{"maxlv", level}}},
              {"Account", {{"name", "N" + userId}}},
              {"Team", {{"TeamId", teamId}, {"Helps", 2}, {"IsLeader", leader}}}}}};
  }
  // The player's own team, as the service reports it.
  void ScriptMyTeam(const std::string& teamId, bool leader) {
    // Both replies serve a single request, so a test that needs the same answer at a later poll
    // has to queue it again.
    proxy.ReplyOnce(Envelope(Team(teamId)).dump(), 200, "/team/GetMyTeam");
    proxy.ReplyOnce(Envelope(Json::array({Member(MyId(), teamId, leader)})).dump(), 200, "/ranking/get");
  }

  // The order matters: the proxy is built from the service's address, and the game, declared last,
  // is destroyed before the two it talks to.
  testing_support::GameService service;
  testing_support::ScriptedServer proxy{service.Url()};
  std::optional<testing_support::RunningGame> game;
};

}  // namespace online::TradeUnion
