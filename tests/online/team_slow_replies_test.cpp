// The team tab's page buttons pressed as a player presses them, with fingers on the screen, while the service
// answers slowly: the service is held still, so that it takes the requests and answers them when it goes on.
// With TROVIX_SHOTS_DIR set, the clients keep pictures of what they show as "slow_<player>_<moment>.png".
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/game_clients.h"

namespace online {
namespace {

using testing_support::ClientOptions;
using testing_support::GameClient;
using testing_support::GameClients;

constexpr const char* kMask = "TeamLayer/Mask";
constexpr const char* kSpinner = "TeamLayer/Mask/Icon";
constexpr const char* kNetworkTip = "TeamLayer/NetworkTip";

ClientOptions Player(const std::string& name) { return {.name = name, .seenGuides = true}; }

std::string Page(GameClient& player) { return player.State()["page"]; }

// Taps away what the home screen shows over itself; replies are taken as they come.
void CloseBoxes(GameClient& player) {
  for (int box = 0; box < 10 && player.Tap("Close"); ++box) player.Frames(1);
}

void OpenTeamTab(GameClient& player) {
  player.Run(1);
  CloseBoxes(player);
  ASSERT_TRUE(player.Tap("Bottom/Team"));
  player.Run(1);
}

void Found(GameClient& player, const std::string& team) {
  ASSERT_NO_FATAL_FAILURE(OpenTeamTab(player));
  ASSERT_TRUE(player.Tap("Buttons/Create"));
  player.Run(0.5);
  ASSERT_TRUE(player.Type("TeamCreate/Form/Base/Name", team));
  ASSERT_TRUE(player.Tap("TeamCreate/Create"));
  player.Run(1);
  ASSERT_EQ(Page(player), "TeamBoard");
}

void Join(GameClient& player) {
  ASSERT_NO_FATAL_FAILURE(OpenTeamTab(player));
  ASSERT_TRUE(player.Tap("TeamItem/Root/Card/Join"));
  player.Run(1);
  ASSERT_TRUE(player.Tap("TeamJoinDialog/Root/Join"));
  player.Run(1);
  ASSERT_EQ(Page(player), "TeamBoard");
}

// The tab waits for nothing: no mask, no spinner, no network tip.
void ExpectSettled(GameClient& player) {
  EXPECT_FALSE(player.Shown(kMask));
  EXPECT_FALSE(player.Shown(kNetworkTip));
}

// The page button takes the finger and its page opens, with nothing of an earlier wait over it.
void ExpectOpens(GameClient& player, const std::string& button, const std::string& page) {
  EXPECT_TRUE(player.Tap("Buttons/" + button));
  player.Run(1);
  EXPECT_EQ(Page(player), page);
  ExpectSettled(player);
}

// A founder on the members' page presses Board while the service is still: the board's wait covers the tab.
void AwaitTheBoard(GameClients& players) {
  GameClient& player = players[0];
  ASSERT_NO_FATAL_FAILURE(Found(player, "Sorters"));
  ASSERT_TRUE(player.Tap("Buttons/MyTeam"));
  player.Run(0.5);
  players.service.SetFrozen(true);
  ASSERT_TRUE(player.Tap("Buttons/Board"));
  player.Frames(1.5);
  ASSERT_TRUE(player.Shown(kSpinner));
}

// A leader (board, my team, requests) and a member (board, my team, search) press page after page while the
// service is still; the board's wait covers the tab and its buttons, and once the service answers each ends on the
// page last chosen with its own list.
TEST(TeamSlowReplies, PagesPressedOneAfterAnotherEndOnTheLastChosenWithItsOwnReply) {
  GameClients players({Player("Ann"), Player("Bob")});
  GameClient& leader = players[0];
  GameClient& member = players[1];
  ASSERT_NO_FATAL_FAILURE(Found(leader, "Sorters"));
  ASSERT_NO_FATAL_FAILURE(Join(member));
  member.Run(0.5);

  players.service.SetFrozen(true);
  EXPECT_TRUE(leader.Tap("Buttons/JoinRequests"));  // its list is not waited for
  leader.Frames(0.2);
  EXPECT_EQ(Page(leader), "TeamJoinRequest");
  EXPECT_FALSE(leader.Shown(kMask));
  EXPECT_TRUE(leader.Tap("Buttons/Board"));
  EXPECT_TRUE(member.Tap("Buttons/MyTeam"));
  member.Frames(0.2);
  EXPECT_TRUE(member.Tap("Buttons/Search"));
  member.Frames(0.2);
  EXPECT_TRUE(member.Tap("Buttons/Board"));
  for (GameClient* player : {&leader, &member}) {
    player->Frames(1.5);
    EXPECT_EQ(Page(*player), "TeamBoard");
    EXPECT_TRUE(player->Shown(kSpinner));
    // The mask takes the touches of the page and its buttons.
    EXPECT_FALSE(player->Tap("Buttons/MyTeam"));
    EXPECT_EQ(Page(*player), "TeamBoard");
  }
  leader.Shot("slow_leader_waiting");

  players.service.SetFrozen(false);
  for (GameClient* player : {&leader, &member}) {
    player->Run(1);
    EXPECT_EQ(Page(*player), "TeamBoard");
    ExpectSettled(*player);
    EXPECT_EQ(player->Text("BoardJoinOrLeaveItem/Root/Bg/Msg"), "Bob joined the team");
  }
  leader.Shot("slow_leader_answered");
  ExpectOpens(leader, "JoinRequests", "TeamJoinRequest");
  ExpectOpens(member, "MyTeam", "MyTeam");
  EXPECT_TRUE(member.Shown("MyTeamMemberItem/Root/Bg{Ann}"));
}

// The player leaves the tab while its board is awaited and comes back before the service answers: the new tab
// waits for its own reads only, and the late replies leave it on its board with nothing of the old wait.
TEST(TeamSlowReplies, ATabLeftWhileItWaitsOpensAgainWithoutTheOldWait) {
  GameClients players({Player("Ann")});
  GameClient& player = players[0];
  ASSERT_NO_FATAL_FAILURE(AwaitTheBoard(players));
  EXPECT_TRUE(player.Tap("Bottom/HomeTab"));  // the bar below the tab is not under its mask
  player.Frames(1);
  EXPECT_EQ(Page(player), "");
  EXPECT_FALSE(player.Shown(kMask));
  CloseBoxes(player);
  EXPECT_TRUE(player.Tap("Bottom/Team"));
  player.Frames(1.5);
  EXPECT_FALSE(player.Shown(kMask));  // a signed-in player's team is read without a mask

  players.service.SetFrozen(false);
  player.Run(1);
  EXPECT_EQ(Page(player), "TeamBoard");
  ExpectSettled(player);
  player.Shot("slow_back_on_the_tab");
  ExpectOpens(player, "MyTeam", "MyTeam");
}

// A board that the service never answers ends its wait when the game stops waiting, with the network tip; the tip
// is the board's, and goes when the player chooses another page or the board again.
TEST(TeamSlowReplies, TheNetworkTipOfAFailedPageGoesWithThePage) {
  GameClients players({Player("Ann")});
  GameClient& player = players[0];
  ASSERT_NO_FATAL_FAILURE(AwaitTheBoard(players));
  // Longer than the game waits for the team service.
  std::this_thread::sleep_for(std::chrono::seconds(6));
  player.Frames(0.5);
  EXPECT_FALSE(player.Shown(kMask));
  EXPECT_TRUE(player.Shown(kNetworkTip));
  player.Shot("slow_board_failed");
  players.service.SetFrozen(false);

  ExpectOpens(player, "MyTeam", "MyTeam");
  player.Shot("slow_my_team_after_the_failed_board");
  ExpectOpens(player, "Board", "TeamBoard");
}

}  // namespace
}  // namespace online
