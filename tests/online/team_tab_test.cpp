/*
 * Checks which page, buttons and dialogs the team tab shows for a player's level, name and
 * membership, and how its poll follows changes on the service. Replies are queued on the proxy
 * before the step that requests them, because opening the tab already sends the first reads. Waits
 * of 10.2 seconds let one poll of the 10 second interval pass, so each change of the team takes
 * effect in its own step. Request counts show that a step asked for nothing, or just once.
 */
#include "data/data_manager.h"
#include "data/records/tmp.h"
#include "online/rank/rank_name_dialog.h"
#include "online/team_screens/team_board.h"
#include "online/team_screens/team_lists.h"
#include "support/ui_layers.h"
#include "team_tab_fixture.h"

namespace online::TradeUnion {
namespace {

using Status = data::AnalyticsPort::TeamStatus;
using Names = std::vector<std::string>;

TEST_F(TeamTabTest, BelowTheUnlockLevelOnlyTheTipShowsAndNothingIsAsked) {
  Start(10);
  TeamLayer* layer = OpenTeamTab();
  ASSERT_TRUE(layer);
  // Eleven seconds outlast the 10 second poll, so a poll started below the unlock level would show
  // up in the counts.
  Settle(11);
  EXPECT_TRUE(layer->Nodes().unlockTipObj->ActiveSelf());
  EXPECT_EQ(layer->Nodes().unlockTipObj->GetComponent<engine::Text>()->GetText(), "Teams open at level 20!");
  // The "/team/" prefix includes GetLives, so equal counts mean that no other team path was asked.
  EXPECT_EQ(Buttons(), Names{});
  // The home screen's gift request is the only team request.
  EXPECT_EQ(Requests("/team/"), Requests("/team/GetLives"));
  EXPECT_EQ(Page(), "");
}

// Pressing the open page's button must neither rebuild the page nor read the list again, while
// another button replaces the page and moves the disabled state to itself.
TEST_F(TeamTabTest, WithoutATeamTheListOpensAndTheCurrentPageButtonDoesNothing) {
  Start(25);
  TeamLayer* layer = OpenTeamTab();
  ASSERT_TRUE(layer);
  EXPECT_FALSE(layer->Nodes().unlockTipObj->ActiveSelf());
  EXPECT_EQ(Buttons(), (Names{"Teams", "Create", "Search"}));
  EXPECT_EQ(Page(), "TeamList");
  EXPECT_TRUE(layer->teamList);
  EXPECT_EQ(Requests("/team/GetMyTeam"), 1);
  EXPECT_EQ(Requests("/team/GetTeams"), 1);

  engine::SceneObject* page = layer->lastPage.Get();
  layer->Nodes().teamsBtn->ClickSelf();
  Settle();
  // The same object, not just the same name: a rebuilt TeamList would pass a check of Page().
  EXPECT_EQ(layer->lastPage.Get(), page);
  EXPECT_EQ(Requests("/team/GetTeams"), 1);

  layer->Nodes().createTeamBtn->ClickSelf();
  Settle();
  EXPECT_EQ(Page(), "TeamCreate");
  EXPECT_FALSE(layer->teamList);
  EXPECT_TRUE(layer->teamCreate);
  EXPECT_TRUE(layer->Nodes().teamsBtn->Interactable());
  EXPECT_FALSE(layer->Nodes().createTeamBtn->Interactable());

  // The poll runs every 10 seconds once the team is known.
  const int polls = Requests("/team/GetMyTeam");
  Settle(10.2);
  EXPECT_EQ(Requests("/team/GetMyTeam"), polls + 1);
}

// The name dialog holds back the first team read. Closing it without a choice stores the name that
// was displayed, and the tab then goes on as for a named player.
TEST_F(TeamTabTest, APlayerWithoutANameNamesFirstAndClosingKeepsTheDisplayName) {
  Start(25, false);
  const std::string shown = data::DB::Account().GetName();
  ASSERT_TRUE(OpenTeamTab());
  EXPECT_EQ(testing_support::ContentOn(shell::LayerEnum::Popup), "RankNameDialog");
  EXPECT_EQ(Requests("/team/GetMyTeam"), 0);
  auto* dialog = TopDialog<RankNameDialog>();
  ASSERT_TRUE(dialog);
  dialog->OnCloseButtonClick();
  Settle(1);
  EXPECT_EQ(data::DB::Account().Name(), shown);
  EXPECT_EQ(Requests("/team/GetMyTeam"), 1);
  EXPECT_EQ(Page(), "TeamList");
}

// The parameter is whether the player leads the team.
class TeamTabRoleTest : public TeamTabTest, public testing::WithParamInterface<bool> {};

TEST_P(TeamTabRoleTest, AMemberSeesTheBoardAndSearchTheLeaderTheRequests) {
  const bool leader = GetParam();
  Start(25);
  ScriptMyTeam("t1", leader);
  ASSERT_TRUE(OpenTeamTab());
  // Both roles get Board and MyTeam; Search is the member's and JoinRequests the leader's. The
  // order is that of Buttons(), which puts Search first and JoinRequests last.
  EXPECT_EQ(Buttons(), leader ? (Names{"Board", "MyTeam", "JoinRequests"}) : (Names{"Search", "Board", "MyTeam"}));
  EXPECT_EQ(Page(), "TeamBoard");
  // Compares the whole list, so a status sent twice on opening fails too.
  EXPECT_EQ(Analytics().statuses, std::vector<Status>{leader ? Status::Leader : Status::Member});
  EXPECT_EQ(TeamDataMgr::I().IsLeader(), leader);
  EXPECT_EQ(Layer()->teamBoard->TeamName->GetText(), "Team t1");
  EXPECT_EQ(Layer()->teamBoard->OnlineMemberCount->GetText(), "1/30");
}

INSTANTIATE_TEST_SUITE_P(Roles, TeamTabRoleTest, testing::Bool());

TEST_F(TeamTabTest, AFailedGuestSignInShowsTheNetworkTip) {
  Start(25);
  // The service refuses the guest's token, and then the new sign-in.
  data::DataManager::I().Logined("expired", data::DB::Account().Userid());
  // This request carries the expired token, and its refusal is what makes a guest sign-in
  // necessary. It has to be settled before the tab opens, as the assertion below confirms.
  data::DataManager::I().HttpGet(nullptr);
  testing_support::SettleWeb();
  ASSERT_TRUE(data::DataManager::I().NeedsGuestSignIn());
  // Fails the sign-in that opening the tab starts, so the team is never asked for and no page
  // opens.
  proxy.ReplyOnce("", 500, "/connect/token");
  ASSERT_TRUE(OpenTeamTab());
  Settle(1);
  EXPECT_TRUE(TeamNetworkTip::I()->Object().ActiveSelf());
  EXPECT_FALSE(TeamMaskCtl::I()->Object().ActiveSelf());
  EXPECT_EQ(Requests("/team/GetMyTeam"), 0);
  EXPECT_EQ(Page(), "");
}

// Here the sign-in is not at fault but the team read itself. The mask must go as the tip appears,
// or it would stay over the tab.
TEST_F(TeamTabTest, TheFirstReadFailingShowsTheNetworkTip) {
  Start(25);
  proxy.ReplyOnce("", 500, "/team/GetMyTeam");
  TeamLayer* layer = OpenTeamTab();
  ASSERT_TRUE(layer);
  EXPECT_TRUE(TeamNetworkTip::I()->Object().ActiveSelf());
  EXPECT_FALSE(TeamMaskCtl::I()->Object().ActiveSelf());
  EXPECT_EQ(Page(), "");
}

// One tab goes through three polls: no team to member of "t2", the same team renamed, then no team
// again.
TEST_F(TeamTabTest, ThePollFindsAnAcceptanceARemovalAndAChangedTeam) {
  Start(25);
  ASSERT_TRUE(OpenTeamTab());
  ASSERT_EQ(Page(), "TeamList");

  // Queued after the tab has opened without a team, so it is the poll that receives it.
  ScriptMyTeam("t2", false);
  Settle(10.2);
  EXPECT_EQ(Page(), "TeamBoard");
  EXPECT_EQ(Buttons(), (Names{"Search", "Board", "MyTeam"}));
  EXPECT_EQ(Analytics().statuses, std::vector<Status>{Status::Member});

  // The same membership under a new name only refreshes the header.
  Json renamed = Team("t2");
  renamed["name"] = "Renamed";
  proxy.ReplyOnce(Envelope(renamed).dump(), 200, "/team/GetMyTeam");
  Settle(10.2);
  EXPECT_EQ(Layer()->teamBoard->TeamName->GetText(), "Renamed");

  // A null team is how the service reports that the player belongs to none; the tab must then drop
  // the stored team and members as well.
  proxy.ReplyOnce(Envelope(nullptr).dump(), 200, "/team/GetMyTeam");
  Settle(10.2);
  EXPECT_EQ(Page(), "TeamList");
  EXPECT_EQ(Buttons(), (Names{"Teams", "Create", "Search"}));
  // Member appears once although the poll with the new name came in between: an unchanged role is
  // not reported again.
  EXPECT_EQ(Analytics().statuses, (std::vector<Status>{Status::Member, Status::Player}));
  EXPECT_FALSE(TeamDataMgr::I().MyTeamInfo);
  EXPECT_FALSE(TeamDataMgr::I().MyTeamMemberInfos);
}

// The leader leaves: the member who takes over sees the requests within a poll, on the page they are on.
TEST_F(TeamTabTest, AMemberWhoTakesTheLeadSeesTheRequestsWithinAPoll) {
  Start(25);
  Json team = Team("t4", "Close", 2);
  proxy.ReplyOnce(Envelope(team).dump(), 200, "/team/GetMyTeam");
  proxy.ReplyOnce(Envelope(Json::array({Member("u1", "t4", true), Member(MyId(), "t4", false)})).dump(), 200,
                  "/ranking/get");
  // The second team reply is for the first poll. It equals the first one, so the buttons must stay
  // as they are.
  proxy.ReplyOnce(Envelope(team).dump(), 200, "/team/GetMyTeam");
  ASSERT_TRUE(OpenTeamTab());
  ASSERT_EQ(Page(), "TeamBoard");
  ASSERT_EQ(Buttons(), (Names{"Search", "Board", "MyTeam"}));
  Settle(10.2);
  EXPECT_EQ(Buttons(), (Names{"Search", "Board", "MyTeam"}));

  // The team's answer names no leader; it differs just in the count, from 2 to 1. The new role is
  // found in the member list queued below, where the player is now the leader.
  team["members"] = 1;
  for (int poll = 0; poll < 3; ++poll) proxy.ReplyOnce(Envelope(team).dump(), 200, "/team/GetMyTeam");
  proxy.ReplyOnce(Envelope(Json::array({Member(MyId(), "t4", true)})).dump(), 200, "/ranking/get");
  Settle(10.2);
  EXPECT_EQ(Buttons(), (Names{"Board", "MyTeam", "JoinRequests"}));
  EXPECT_EQ(Page(), "TeamBoard");
  EXPECT_EQ(Analytics().statuses, (std::vector<Status>{Status::Member, Status::Leader}));
}

TEST_F(TeamTabTest, ANameChosenInTheDialogGoesOnToTheTeam) {
  Start(25, false);
  ASSERT_TRUE(OpenTeamTab());
  auto* dialog = TopDialog<RankNameDialog>();
  ASSERT_TRUE(dialog);
  dialog->nameInputField->SetText("Sorter");
  // Setting the text is followed by the end-of-edit call that a player's typing would cause,
  // before OK is pressed.
  dialog->End_Value("Sorter");
  dialog->OnOkButtonClick();
  Settle();
  auto* confirm = TopDialog<MakeSureRenameDialog>();
  ASSERT_TRUE(confirm);
  // OK merely opens the confirmation, so the team is still not asked for until that is accepted.
  EXPECT_EQ(Requests("/team/GetMyTeam"), 0);
  confirm->OkButtonClick();
  Settle(1);
  EXPECT_EQ(data::DB::Account().Name(), "Sorter");
  EXPECT_EQ(Requests("/team/GetMyTeam"), 1);
  EXPECT_EQ(Page(), "TeamList");
}

// A name that the service refuses would fail every team request: the tab asks for another first, for free.
TEST_F(TeamTabTest, APlayerWithARefusedNameIsAskedForAnotherForFree) {
  Start(25);
  // Two ideographic spaces: not empty, yet blank to the eye, so a check for an empty name would
  // let them through.
  data::DB::Account().SetName("\u3000\u3000");
  // With renames already counted, the zero cost below cannot come from this being the first one.
  data::DB::Tmp().SetRenameCount(3);
  const int gold = data::DB::Bag().GetProp(data::PropID::Money);
  ASSERT_TRUE(OpenTeamTab());
  auto* dialog = TopDialog<RankNameDialog>();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->renameCostGold, 0);
  EXPECT_EQ(Requests("/team/GetMyTeam"), 0);
  dialog->End_Value("Sorter");
  dialog->OnOkButtonClick();
  Settle();
  auto* confirm = TopDialog<MakeSureRenameDialog>();
  ASSERT_TRUE(confirm);
  confirm->OkButtonClick();
  Settle(1);
  EXPECT_EQ(data::DB::Account().Name(), "Sorter");
  // The cost shown is 0, and the gold read before the tab opened confirms that nothing was taken.
  EXPECT_EQ(data::DB::Bag().GetProp(data::PropID::Money), gold);
  EXPECT_EQ(Requests("/team/GetMyTeam"), 1);
}

TEST_F(TeamTabTest, AMemberListOfAnotherTeamIsNotKept) {
  Start(25);
  testing_support::LogCapture log;
  // Scripted by hand because ScriptMyTeam gives both replies the same team, while here the team is
  // "t3" and the member list belongs to "other". The list must be dropped, logged and shown as a
  // failed read, even though both requests succeeded.
  proxy.ReplyOnce(Envelope(Team("t3")).dump(), 200, "/team/GetMyTeam");
  proxy.ReplyOnce(Envelope(Json::array({Member(MyId(), "other", true)})).dump(), 200, "/ranking/get");
  ASSERT_TRUE(OpenTeamTab());
  EXPECT_FALSE(TeamDataMgr::I().MyTeamMemberInfos);
  EXPECT_TRUE(log.Contains("not of the player's"));
  EXPECT_TRUE(TeamNetworkTip::I()->Object().ActiveSelf());
}

}  // namespace
}  // namespace online::TradeUnion
