#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/game_clients.h"
#include "support/headless_engine.h"

namespace online {
namespace {

using testing_support::GameClient;

void OpenTeamTab(GameClient& player) {
  ASSERT_TRUE(player.Click("Bottom/Team"));
  player.Run(1);
}

TEST(TeamPlayers, ThreePlayersFoundJoinHelpApplyAndLeave) {
  testing_support::GameClients players({{.name = "Ann", .passedLevel = 119, .gold = 1000},
                                        {.name = "Bob", .passedLevel = 25, .energy = 2},
                                        {.name = "Cid", .passedLevel = 30}});
  GameClient& a = players[0];
  GameClient& b = players[1];
  GameClient& c = players[2];
  ASSERT_EQ(a.booted.value("ok", false), true) << a.booted.dump();

  // A founds an open team.
  OpenTeamTab(a);
  nlohmann::json state = a.State();
  EXPECT_EQ(state["page"], "TeamList");
  const int gold = state["gold"];
  ASSERT_TRUE(a.Taps({"Buttons/Create"}));
  ASSERT_TRUE(a.Type("TeamCreate/Form/Base/Name", "Sorters"));
  ASSERT_TRUE(a.Click("TeamCreate/Create"));
  a.Run(0.5);
  state = a.State();
  EXPECT_EQ(state["gold"], gold - 300);
  EXPECT_EQ(state["page"], "TeamBoard");
  EXPECT_NE(state["AddTeamTime"], 0);

  // B joins it from the list; both boards show the entry after a poll.
  OpenTeamTab(b);
  ASSERT_TRUE(b.Taps({"TeamItem/Root/Card/Join", "TeamJoinDialog/Root/Join"}));
  state = b.State();
  EXPECT_EQ(state["team"], "Member");
  EXPECT_EQ(state["page"], "TeamBoard");
  a.Run(21);
  b.Run(21);
  EXPECT_EQ(a.Text("BoardJoinOrLeaveItem/Root/Bg/Msg"), "Bob joined the team");
  EXPECT_EQ(b.Text("BoardJoinOrLeaveItem/Root/Bg/Msg"), "Bob joined the team");

  // B asks, A helps: a coin at once, and the help is spent.
  ASSERT_TRUE(b.Click("Header/Ask/AskBtn"));
  b.Run(0.5);
  a.Run(21);
  ASSERT_TRUE(a.Click("BoardRequestItem/Root/Help"));
  EXPECT_EQ(a.State()["gold"], gold - 299);
  EXPECT_FALSE(a.Click("BoardRequestItem/Root/Help"));

  // B collects the gift on the energy tab.
  const int energy = b.State()["energy"];
  ASSERT_TRUE(b.Click("Bottom/GetEnergy"));
  b.Run(1);
  ASSERT_TRUE(b.Click("GetEnergyCellItem/Root/Card/Get"));
  b.Run(2);
  EXPECT_EQ(b.State()["energy"], energy + 1);
  EXPECT_EQ(b.Text("GetEnergyLayer/Tips/Text"), "No gifts yet. Ask your team for energy!");

  // A closes the team to level 50: C is refused.
  const auto edit = [&a](const std::vector<std::string>& presses) {
    ASSERT_TRUE(a.Taps({"Buttons/MyTeam", "Header/Info", "MyTeamInfoDialog/Root/Update"}));
    for (const std::string& press : presses) ASSERT_TRUE(a.Click("ModifyTeamDialog/Root/Limit/" + press));
    ASSERT_TRUE(a.Taps({"ModifyTeamDialog/Root/Save", "Buttons/Board"}));
  };
  edit({"TypeRight", "LevelRight"});
  OpenTeamTab(c);
  ASSERT_TRUE(c.Taps({"TeamItem/Root/Card/Join"}));
  ASSERT_TRUE(c.Taps({"TeamJoinDialog/Root/Join"}, 0.2));
  EXPECT_EQ(c.Text("MsgTip"), "Your level is too low for this team.");

  // A lowers it to 0: C applies, A agrees, and C's tab follows within a poll.
  edit({"LevelLeft"});
  c.Run(3);
  ASSERT_TRUE(c.Click("TeamJoinDialog/Root/Join"));
  c.Run(0.2);
  EXPECT_EQ(c.Text("MsgTip"), "Your request was sent to the team leader.");
  state = c.State();
  EXPECT_NE(state["AddTeamTime"], 0);
  EXPECT_EQ(state["team"], "NoTeam");
  ASSERT_TRUE(a.Taps({"Buttons/JoinRequests", "TeamJoinRequestItem/Root/Card/Yes"}));
  c.Run(11);
  state = c.State();
  EXPECT_EQ(state["page"], "TeamBoard");
  EXPECT_EQ(state["team"], "Member");

  // A removes C (listed from the page's next poll): C is back on the list.
  ASSERT_TRUE(a.Click("Buttons/MyTeam"));
  a.Run(16);
  EXPECT_EQ(a.Text("MyTeamMemberItem/Root/Bg/Name[1]"), "Cid");
  ASSERT_TRUE(a.Taps({"MyTeamMemberItem/Root/Bg{Cid}", "TeamMemberKick/Bg/Kick", "MsgBoxDialog/Root/Yes"}));
  c.Run(11);
  state = c.State();
  EXPECT_EQ(state["page"], "TeamList");
  EXPECT_EQ(state["team"], "NoTeam");

  // A leaves: B, on the team tab, leads and sees the join requests within a poll, without reopening it.
  OpenTeamTab(b);
  EXPECT_EQ(b.State()["team"], "Member");
  ASSERT_TRUE(a.Taps({"Header/Info", "MyTeamInfoDialog/Root/Leave"}));
  EXPECT_EQ(a.State()["page"], "TeamList");
  b.Run(11);
  EXPECT_EQ(b.State()["team"], "Leader");
  EXPECT_TRUE(b.Click("Buttons/JoinRequests"));
}

// The game ends after the service made its team but before the game read the reply; the team may be renamed (with
// the player's own token) before the game starts again: the next start pays for it, once.
void FoundThenKill(bool renamed) {
  testing_support::GameClients players({});
  const testing_support::GameService& service = players.service;
  testing_support::TempDir dir;
  const testing_support::ClientOptions ann{.name = "Ann", .passedLevel = 119, .gold = 1000, .dataDir = dir.Path()};
  const auto teamsNamed = [&, watcher = service.SignInGuest("watcher")](const std::string& name) {
    const nlohmann::json teams = service.Call("GET", "/team/GetTeams?name=" + name, "Bearer " + watcher.token)["data"];
    return teams.size();
  };
  std::string deviceId;
  {
    GameClient a(service, ann);
    deviceId = a.booted["deviceId"];
    OpenTeamTab(a);
    ASSERT_TRUE(a.Taps({"Buttons/Create"}));
    ASSERT_TRUE(a.Type("TeamCreate/Form/Base/Name", "Sorters"));
    ASSERT_TRUE(a.Press("TeamCreate/Create"));
    for (int wait = 0; wait < 200 && teamsNamed("Sorters") == 0; ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(teamsNamed("Sorters"), 1u);
    EXPECT_EQ(a.State()["gold"], 1000);  // the reply is still unread
    a.Kill();
  }
  if (renamed) {
    const std::string bearer = "Bearer " + service.SignInGuest(deviceId).token;
    nlohmann::json team = service.Call("GET", "/team/GetMyTeam", bearer)["data"];
    ASSERT_TRUE(team.is_object());
    team["name"] = "Packers";
    ASSERT_EQ(service.Call("POST", "/team/UpdateTeam", bearer, team.dump())["code"], 1);
    ASSERT_EQ(teamsNamed("Sorters"), 0u);
  }
  GameClient again(service, {.name = "Ann", .dataDir = dir.Path(), .startAgain = true});
  ASSERT_EQ(again.booted.value("ok", false), true) << again.booted.dump();
  again.Run(2);
  EXPECT_EQ(again.State()["gold"], 700);
  OpenTeamTab(again);
  again.Run(11);
  const nlohmann::json state = again.State();
  EXPECT_EQ(state["team"], "Leader");
  EXPECT_EQ(state["page"], "TeamBoard");
  EXPECT_NE(state["AddTeamTime"], 0);
  EXPECT_EQ(state["gold"], 700);
  EXPECT_EQ(teamsNamed(renamed ? "Packers" : "Sorters"), 1u);
}

TEST(TeamPlayers, ATeamFoundedJustBeforeTheGameIsKilledIsPaidForAtTheNextStart) { FoundThenKill(false); }

TEST(TeamPlayers, ATeamFoundedJustBeforeTheGameIsKilledAndRenamedIsStillPaidFor) { FoundThenKill(true); }

// A service too full for newcomers turns a fresh player's sign-in away: the game plays on offline with its own
// records, and signs in with them once there is room.
TEST(TeamPlayers, AFreshPlayerThatAFullServiceTurnsAwayPlaysOfflineAndSignsInOnceThereIsRoom) {
  const testing_support::GameService service({"--storage-mb", "1", "--disk-reserve-mb", "0"});
  const auto hog = service.SignInGuest("hog");
  nlohmann::json big = nlohmann::json::object();  // 1.2 MB in values and records within their limits
  for (const char* field : {"Big0.a", "Big0.b", "Big0.c", "Big1.a", "Big1.b", "Big1.c"})
    big[field] = std::string(200'000, 'x');
  ASSERT_EQ(service.Data("POST", hog.token, big.dump())["code"], 1);
  testing_support::TempDir dir;
  {
    GameClient a(service, {.name = "Ann", .gold = 900, .dataDir = dir.Path()});
    ASSERT_EQ(a.booted.value("ok", false), true) << a.booted.dump();
    a.Run(2);
    const nlohmann::json state = a.State();
    EXPECT_EQ(state["userId"], "");
    EXPECT_EQ(state["gold"], 900);
  }
  ASSERT_EQ(service.Data("DELETE", hog.token)["code"], 1);
  GameClient again(service, {.name = "Ann", .dataDir = dir.Path(), .startAgain = true});
  ASSERT_EQ(again.booted.value("ok", false), true) << again.booted.dump();
  again.Run(2);
  const nlohmann::json state = again.State();
  EXPECT_NE(state["userId"], "");
  EXPECT_EQ(state["gold"], 900);
}

}  // namespace
}  // namespace online
