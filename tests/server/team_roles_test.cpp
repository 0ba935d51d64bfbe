// Every team route tried by each role: the leader and a member of a closed team, an outsider who applied
// to it, and the leader of another team. A refusal names its rule and leaves the team as it was.
#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <ostream>
#include <vector>

#include "team_service_fixture.h"

namespace server_testing {
namespace {

// Tries a table of routes once per role and compares each answer with the rule the table gives.
// The fixture builds two teams and the pending things that routes act on: an application, two
// energy requests, a gift and a board entry. The table's routes and roles are flattened into
// single test parameters, so each pair runs on a freshly built fixture and no act affects the
// next. A refusal is also checked by comparing a snapshot of both teams from before and after. Two
// further tests check what each role reads and that allowed acts stay within the actor's team.
enum class Role { Leader, Member, Outsider, OtherTeam };

// Indexes by the enum's value, so the names must stay in the order of Role. They end up in test
// names and failure messages.
const char* NameOf(Role role) {
  static const char* const kNames[] = {"leader", "member", "outsider", "other team"};
  return kNames[static_cast<int>(role)];
}

// Team "A" (closed): leader `leader`, member `member`; `outsider` has applied to it; `other` leads team "B".
// The leader and the member have each asked for energy; the member helped the leader's request.
class TeamRoles : public TeamServiceTest {
 public:
  using TeamServiceTest::Get;
  using TeamServiceTest::Join;
  using TeamServiceTest::Leave;
  using TeamServiceTest::Members;
  using TeamServiceTest::Post;

  void SetUp() override {
    TeamServiceTest::SetUp();
    leader = NewPlayer("leader", 100);
    member = NewPlayer("member", 90);
    outsider = NewPlayer("outsider", 80);
    other = NewPlayer("other", 70);
    // The team starts open so that the member gets in directly. It is closed afterwards, which
    // turns the outsider's join into an application.
    teamA = Create(leader, With(kTeam, {{"name", "A"}, {"type", "Open"}, {"requiredLevel", 0}}));
    ASSERT_EQ(Join(member, teamA)["code"], code::kSuccess);
    ASSERT_EQ(Post(leader, "UpdateTeam", With(kTeam, {{"name", "A"}, {"type", "Close"}, {"requiredLevel", 0}}))["code"],
              code::kSuccess);
    // The reply is a success here too, although the outsider has only applied and is in no team
    // yet.
    ASSERT_EQ(Join(outsider, teamA)["code"], code::kSuccess);
    teamB = Create(other, With(kTeam, {{"name", "B"}, {"requiredLevel", 0}}));
    // The outsider's is the only application, so the first element is the right one.
    application = Applies(leader)[0]["JoinTeamApply"]["GUID"];
    const json ask = {{"UserName", "x"}, {"Content", ""}, {"Type", "RequestingLife"}};
    ASSERT_EQ(Post(leader, "AskLive", ask)["code"], code::kSuccess);
    ASSERT_EQ(Post(member, "AskLive", ask)["code"], code::kSuccess);
    leadersRequest = LastRequest(leader);
    membersRequest = LastRequest(member);
    // The help must come before the next line, because it creates the gift whose id is read there.
    ASSERT_EQ(Post(member, "Help", {{"GUID", leadersRequest}, {"UserName", "x"}})["code"], code::kSuccess);
    leadersGift = Lives(leader).begin().value()["GUID"];
    boardEntry = Board(leader).back()["GUID"];
  }

  // The array has to follow the order of Role, as the role's value is the index. It holds pointers
  // because C++ has no arrays of references.
  const Player& Actor(Role role) const {
    const Player* players[] = {&leader, &member, &outsider, &other};
    return *players[static_cast<int>(role)];
  }

  // What a refusal must leave alone: team A's members and leader, its applications, its board, the energy
  // requests and the leader's gifts; and team B's members.
  json StateOfTeams() {
    // Cat, who is in neither team here, reads the member lists, which the route allows to any
    // player. The team names are included because a refused update must not rename anything.
    return {{"A", Members(cat, teamA)["data"]}, {"B", Members(cat, teamB)["data"]},
            {"applies", Applies(leader)},       {"board", Board(leader)},
            {"gifts", Lives(leader)},           {"nameA", MyTeam(leader)["name"]},
            {"nameB", MyTeam(other)["name"]}};
  }

  Player leader, member, outsider, other;
  std::string teamA, teamB, application, leadersRequest, membersRequest, leadersGift, boardEntry;
};

// The table is built before any fixture exists, so a request takes the fixture as an argument and
// looks up ids such as the application's only when it is sent.
struct RouteCase {
  const char* route;
  // The request, made by `actor` in the fixture.
  std::function<json(TeamRoles&, const Player& actor)> send;
  // What each role is told: "" is a success, any other text the refusal's `msg`.
  std::map<Role, std::string> expected;
};

const std::vector<RouteCase>& Cases() {
  using enum Role;
  // The table is static because test parameters keep pointers to its elements. It must therefore
  // not be copied for them or changed after the first call.
  static const std::vector<RouteCase> cases = {
      {"GetMyTeam", [](TeamRoles& t, const Player& a) { return t.Get(a, "/team/GetMyTeam"); },
       {{Leader, ""}, {Member, ""}, {Outsider, ""}, {OtherTeam, ""}}},
      {"GetTeams", [](TeamRoles& t, const Player& a) { return t.Get(a, "/team/GetTeams"); },
       {{Leader, ""}, {Member, ""}, {Outsider, ""}, {OtherTeam, ""}}},
      {"GetJoinTeamApplies", [](TeamRoles& t, const Player& a) { return t.Get(a, "/team/GetJoinTeamApplies"); },
       {{Leader, ""}, {Member, "NotLeader"}, {Outsider, "NotLeader"}, {OtherTeam, ""}}},
      {"GetBoards", [](TeamRoles& t, const Player& a) { return t.Get(a, "/team/GetBoards"); },
       {{Leader, ""}, {Member, ""}, {Outsider, "NotInTeam"}, {OtherTeam, ""}}},
      {"GetLastRequestingLift",
       [](TeamRoles& t, const Player& a) { return t.Get(a, "/team/GetLastRequestingLift"); },
       {{Leader, ""}, {Member, ""}, {Outsider, ""}, {OtherTeam, ""}}},
      {"GetLives", [](TeamRoles& t, const Player& a) { return t.Get(a, "/team/GetLives"); },
       {{Leader, ""}, {Member, ""}, {Outsider, ""}, {OtherTeam, ""}}},
      {"ranking/get", [](TeamRoles& t, const Player& a) { return t.Members(a, t.teamA); },
       {{Leader, ""}, {Member, ""}, {Outsider, ""}, {OtherTeam, ""}}},
      {"CreateTeam",
       [](TeamRoles& t, const Player& a) { return t.Post(a, "CreateTeam", With(kTeam, {{"name", "C"}})); },
       {{Leader, "AlreadyInTeam"}, {Member, "AlreadyInTeam"}, {Outsider, ""}, {OtherTeam, "AlreadyInTeam"}}},
      {"UpdateTeam",
       [](TeamRoles& t, const Player& a) { return t.Post(a, "UpdateTeam", With(kTeam, {{"name", "Renamed"}})); },
       {{Leader, ""}, {Member, "NotLeader"}, {Outsider, "NotInTeam"}, {OtherTeam, ""}}},
      {"JoinTeam", [](TeamRoles& t, const Player& a) { return t.Join(a, t.teamA); },
       {{Leader, "AlreadyInTeam"}, {Member, "AlreadyInTeam"}, {Outsider, ""}, {OtherTeam, "AlreadyInTeam"}}},
      {"LeaveTeam", [](TeamRoles& t, const Player& a) { return t.Leave(a); },
       {{Leader, ""}, {Member, ""}, {Outsider, "NotInTeam"}, {OtherTeam, ""}}},
      {"KickTeam",
       [](TeamRoles& t, const Player& a) {
         // The target is always team A's member. The other leader may kick in general, so the
         // refusal for that role is about the target, who is not in team B.
         return t.Post(a, "KickTeam",
                     {{"UserId", t.member.userId}, {"UserName", "member"}, {"AlternateLeaderSort", kByHighest}});
       },
       {{Leader, ""}, {Member, "NotLeader"}, {Outsider, "NotLeader"}, {OtherTeam, "NotInTeam"}}},
      {"AgreeJoinTeamApply",
       [](TeamRoles& t, const Player& a) { return t.Post(a, "AgreeJoinTeamApply", {{"GUID", t.application}}); },
       {{Leader, ""}, {Member, "NotLeader"}, {Outsider, "NotLeader"}, {OtherTeam, "NoApply"}}},
      {"RejectJoinTeamApply",
       [](TeamRoles& t, const Player& a) { return t.Post(a, "RejectJoinTeamApply", {{"GUID", t.application}}); },
       {{Leader, ""}, {Member, "NotLeader"}, {Outsider, "NotLeader"}, {OtherTeam, "NoApply"}}},
      {"CreateTeamBoard",
       [](TeamRoles& t, const Player& a) {
         // The outsider's application does not count as membership, so posting is refused with
         // NotInTeam.
         return t.Post(a, "CreateTeamBoard", {{"UserName", "x"}, {"Content", "hello"}, {"Type", "Chat"}});
       },
       {{Leader, ""}, {Member, ""}, {Outsider, "NotInTeam"}, {OtherTeam, ""}}},
      {"AskLive",
       [](TeamRoles& t, const Player& a) {
         // Leader and member are refused because each already has a request pending from SetUp,
         // while the other leader has none and succeeds.
         return t.Post(a, "AskLive", {{"UserName", "x"}, {"Content", ""}, {"Type", "RequestingLife"}});
       },
       {{Leader, "Requesting"}, {Member, "Requesting"}, {Outsider, "NotInTeam"}, {OtherTeam, ""}}},
      {"Help",
       [](TeamRoles& t, const Player& a) {
         // The request belongs to the member, which makes it OwnRequest for that role. The other
         // leader gets NoRequest because it was made in team A, not in team B.
         return t.Post(a, "Help", {{"GUID", t.membersRequest}, {"UserName", "x"}});
       },
       {{Leader, ""}, {Member, "OwnRequest"}, {Outsider, "NotInTeam"}, {OtherTeam, "NoRequest"}}},
      {"AddTeamBoardReceiver",
       [](TeamRoles& t, const Player& a) { return t.Post(a, "AddTeamBoardReceiver", {{"GUID", t.boardEntry}}); },
       {{Leader, ""}, {Member, ""}, {Outsider, "NotInTeam"}, {OtherTeam, "NoEntry"}}},
      {"ReceiveLive",
       [](TeamRoles& t, const Player& a) { return t.Post(a, "ReceiveLive", {{"GUIDS", {t.leadersGift}}}); },
       {{Leader, ""},
        {Member, "TeamGift_NotFound"},
        {Outsider, "TeamGift_NotFound"},
        {OtherTeam, "TeamGift_NotFound"}}},
  };
  return cases;
}

struct RoleCase {
  const RouteCase* route;
  Role role;
};

// Makes one parameter for each route and role, 19 routes times 4 roles, so 76 tests.
std::vector<RoleCase> RoleCases() {
  std::vector<RoleCase> all;
  // Iterating by reference matters: the address stored is that of the table's element, whereas
  // that of a loop copy would dangle.
  for (const RouteCase& route : Cases())
    for (const auto& [role, expected] : route.expected) all.push_back({&route, role});
  return all;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RoleCase. Without it a failure would print the parameter's raw bytes.
void PrintTo(const RoleCase& c, std::ostream* out) { *out << c.route->route << " by the " << NameOf(c.role); }

class TeamRouteByRole : public TeamRoles, public testing::WithParamInterface<RoleCase> {};

TEST_P(TeamRouteByRole, ServesTheRoleByTheTeamsRules) {
  const auto [route, role] = GetParam();
  const std::string& expected = route->expected.at(role);
  // Taken before the request is sent, so that a refusal can be compared with the state it started
  // from.
  const json before = StateOfTeams();
  const json reply = route->send(*this, Actor(role));
  // For a success only the code is checked here, since the effect differs by route.
  if (expected.empty()) {
    EXPECT_EQ(reply["code"], code::kSuccess) << reply.dump();
  } else {
    EXPECT_EQ(reply["code"], code::kRuleRefused) << reply.dump();
    EXPECT_EQ(reply["msg"], expected);
    EXPECT_EQ(StateOfTeams(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryRoute, TeamRouteByRole, testing::ValuesIn(RoleCases()),
                         [](const testing::TestParamInfo<RoleCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and they must be unique. For example, "ranking/get" by "other
                           // team" becomes "ranking_get_by_other_team".
                           std::string name = std::string(info.param.route->route) + "_by_" + NameOf(info.param.role);
                           std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });

// What each role reads of the teams: only its own team's board, applications, requests and gifts.
TEST_F(TeamRoles, EachRoleReadsOnlyItsOwnTeam) {
  EXPECT_EQ(MyTeam(leader)["id"], teamA);
  EXPECT_EQ(MyTeam(member)["id"], teamA);
  EXPECT_TRUE(MyTeam(outsider).is_null());
  EXPECT_EQ(MyTeam(other)["id"], teamB);

  EXPECT_EQ(Applies(leader).size(), 1u);
  EXPECT_EQ(Applies(other), json::array());

  // An energy request is itself a board entry, stored under the same id, so it can be looked up on
  // the board directly.
  EXPECT_TRUE(Board(leader).contains(membersRequest));
  EXPECT_EQ(Board(member), Board(leader));
  EXPECT_FALSE(Board(other).contains(membersRequest));
  EXPECT_FALSE(Board(other).contains(boardEntry));

  EXPECT_EQ(LastRequest(member), membersRequest);
  EXPECT_EQ(LastRequest(other), "");
  EXPECT_EQ(Lives(leader).size(), 1u);
  // The member helped the leader but holds no gift, because a gift goes to the player who asked
  // and not to the one who gave.
  for (const Player* player : {&member, &outsider, &other}) EXPECT_EQ(Lives(*player), json::object());
}

// The effects of what each role may do land on its own team only.
TEST_F(TeamRoles, AllowedActsChangeOnlyTheActorsTeam) {
  // Both teams have a leader who may rename, so checking both names shows which team the update
  // reached.
  ASSERT_EQ(Post(other, "UpdateTeam", With(kTeam, {{"name", "Renamed"}}))["code"], code::kSuccess);
  EXPECT_EQ(MyTeam(leader)["name"], "A");
  EXPECT_EQ(MyTeam(other)["name"], "Renamed");

  ASSERT_EQ(Post(other, "CreateTeamBoard", {{"UserName", "x"}, {"Content", "from B"}, {"Type", "Chat"}})["code"],
            code::kSuccess);
  const json board = Board(leader);
  for (const json& entry : board) EXPECT_NE(entry["Content"], "from B");

  // The leader helps the member, which must raise the count on the request and also leave one gift
  // with the member.
  ASSERT_EQ(Post(leader, "Help", {{"GUID", membersRequest}, {"UserName", "x"}})["code"], code::kSuccess);
  EXPECT_EQ(Board(member)[membersRequest]["LifeReceived"], 1);
  EXPECT_EQ(Lives(member).size(), 1u);

  // Accepting the application puts the outsider into team A, and team B must still count only its
  // leader.
  ASSERT_EQ(Post(leader, "AgreeJoinTeamApply", {{"GUID", application}})["code"], code::kSuccess);
  EXPECT_EQ(MyTeam(outsider)["id"], teamA);
  EXPECT_EQ(MyTeam(other)["members"], 1);
}

}  // namespace
}  // namespace server_testing
