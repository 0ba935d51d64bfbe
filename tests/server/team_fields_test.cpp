// What a team request's texts may hold, and which names the board keeps.
#include <functional>
#include <string>
#include <vector>

#include "server/database.h"
#include "team_service_fixture.h"

namespace server_testing {
namespace {

// Sends team requests with texts at, over and far over their limits and checks the reply as well
// as what the team, board and gifts then hold. The fixture gives each test the same start, a team
// with two members and one pending energy request, whose id later requests refer to. Refusals are
// checked by field name and by an unchanged board. Names are checked by forging one in every
// request and comparing what was kept with the player's save. The last test writes oversized rows
// straight into the database while the service is stopped, to show that reading cuts them too.
const std::string kHuge(1'900'000, 'n');  // fits in a request body

// Ann leads an open team that Bob is in; both have asked for energy.
class TeamFields : public TeamServiceTest {
 protected:
  void SetUp() override {
    TeamServiceTest::SetUp();
    // A required level of 0 lets Bob join whatever his level is.
    teamId = Create(ann, With(kTeam, {{"requiredLevel", 0}}));
    ASSERT_EQ(Join(bob, teamId)["code"], code::kSuccess);
    const json ask = {{"UserName", "x"}, {"Content", ""}, {"Type", "RequestingLife"}};
    // Only Bob asks here. Ann has to stay without a pending request, because the energy request
    // case below lets her ask and a second one would be refused.
    ASSERT_EQ(Post(bob, "AskLive", ask)["code"], code::kSuccess);
    request = LastRequest(bob);
  }
  // The board's newest entry.
  json Newest() { return Board(ann).back(); }

  std::string teamId, request;
};

TEST_F(TeamFields, TextsOverTheirLimitsAreRefusedNamingTheField) {
  struct Case {
    const char* path;
    json body;
    const char* field;  // named in the refusal
  };
  const json team = With(kTeam, {{"requiredLevel", 0}});
  const json leave = {{"AlternateLeaderSort", kByHighest}};
  // The ids are short, so this list can only be refused for its count, and the refusal has to name
  // the list field GUIDS.
  const std::vector<std::string> tooManyGifts(101, "gift");
  // Besides sheer size, the table covers names that are blank or hold control characters, such as
  // the two bytes C2 85, which are U+0085 in UTF-8. The chat content made up of 01, 02 and 7F is
  // refused because nothing is left of it once control characters are dropped, while a chat with
  // other text is merely stripped.
  const Case cases[] = {
      {"CreateTeam", With(team, {{"name", kHuge}}), "name"},
      {"CreateTeam", With(team, {{"name", "   "}}), "name"},
      {"CreateTeam", With(team, {{"name", "Tab\tTeam"}}), "name"},
      {"CreateTeam", With(team, {{"name", "Bell\x07"}}), "name"},
      {"CreateTeam", With(team, {{"name", "C1\xc2\x85"}}), "name"},
      {"CreateTeam", With(team, {{"description", kHuge}}), "description"},
      {"UpdateTeam", With(team, {{"name", kHuge}}), "name"},
      {"JoinTeam", {{"TeamId", teamId}, {"RequiredLevelField", "User.maxlv"}, {"UserName", kHuge}}, "UserName"},
      {"JoinTeam", {{"TeamId", teamId}, {"RequiredLevelField", "User.maxlv"}, {"UserName", " \t "}}, "UserName"},
      {"JoinTeam", {{"TeamId", kHuge}, {"RequiredLevelField", "User.maxlv"}, {"UserName", "cat"}}, "TeamId"},
      {"LeaveTeam", With(leave, {{"UserName", kHuge}}), "UserName"},
      {"LeaveTeam", With(leave, {{"UserName", "new\nline"}}), "UserName"},
      {"KickTeam", With(leave, {{"UserId", bob.userId}, {"UserName", kHuge}}), "UserName"},
      {"KickTeam", With(leave, {{"UserId", kHuge}, {"UserName", "bob"}}), "UserId"},
      {"CreateTeamBoard", {{"UserName", kHuge}, {"Content", "hi"}, {"Type", "Chat"}}, "UserName"},
      {"CreateTeamBoard", {{"UserName", "ann"}, {"Content", kHuge}, {"Type", "Chat"}}, "Content"},
      {"CreateTeamBoard", {{"UserName", "ann"}, {"Content", "\x01\x02\x7f"}, {"Type", "Chat"}}, "Content"},
      {"AskLive", {{"UserName", kHuge}, {"Content", ""}, {"Type", "RequestingLife"}}, "UserName"},
      {"AskLive", {{"UserName", "ann"}, {"Content", kHuge}, {"Type", "RequestingLife"}}, "Content"},
      {"Help", {{"GUID", request}, {"UserName", kHuge}}, "UserName"},
      {"Help", {{"GUID", kHuge}, {"UserName", "ann"}}, "GUID"},
      {"AddTeamBoardReceiver", {{"GUID", kHuge}}, "GUID"},
      {"AgreeJoinTeamApply", {{"GUID", kHuge}}, "GUID"},
      {"RejectJoinTeamApply", {{"GUID", kHuge}}, "GUID"},
      {"ReceiveLive", {{"GUID", kHuge}}, "GUID"},
      {"ReceiveLive", {{"GUIDS", {kHuge}}}, "GUID"},
      {"ReceiveLive", {{"GUIDS", tooManyGifts}}, "GUIDS"},
  };
  const json boardBefore = Board(ann);
  for (const auto& [path, body, field] : cases) {
    // Cat does the founding because Ann already leads a team and would be turned down for that
    // instead of for the text. The std::string makes this a comparison of characters, since two
    // const char pointers would compare addresses.
    const json reply = Post(path == std::string("CreateTeam") ? cat : ann, path, body);
    EXPECT_EQ(reply["code"], code::kBadRequest) << path << " " << field;
    // This looks for the field name anywhere in the message, so a message that says GUIDS also
    // satisfies a case that expects GUID.
    EXPECT_NE(reply.value("msg", "").find(field), std::string::npos) << path << ": " << reply.value("msg", "");
  }
  // A refused request must leave nothing behind: no board entry, no team for Cat, no new name for
  // Ann's team.
  EXPECT_EQ(Board(ann), boardBefore);
  EXPECT_TRUE(MyTeam(cat).is_null());
  EXPECT_EQ(MyTeam(ann)["name"], "Sorters");

  // The search text has the same limit as a team name: 21 characters are refused and 20 are taken.
  EXPECT_EQ(Get(ann, "/team/GetTeams?name=" + std::string(21, 's'))["code"], code::kBadRequest);
  EXPECT_EQ(Get(ann, "/team/GetTeams?name=" + std::string(20, 's'))["code"], code::kSuccess);
}

TEST_F(TeamFields, TextsWithinTheirLimitsAreTakenAndChatsLoseTheirControlCharacters) {
  // Both texts are exactly as long as allowed, 20 for the name and 100 for the description.
  const json team = With(kTeam, {{"name", std::string(20, 'T')}, {"description", std::string(100, 'd')}});
  EXPECT_EQ(Post(ann, "UpdateTeam", team)["code"], code::kSuccess);
  EXPECT_EQ(MyTeam(ann)["name"], std::string(20, 'T'));
  // Blanks around other text are accepted, unlike a name of blanks alone.
  const json named = With(team, {{"name", " Inner blanks "}});
  EXPECT_EQ(Post(ann, "UpdateTeam", named)["code"], code::kSuccess);

  const std::string longestName(32, 'u');
  // The newline, tab, escape (1B) and delete (7F) go, but the printable rest of the colour
  // sequence stays, which is why "[31m" is still in the expected text.
  const json chat = {{"UserName", longestName}, {"Content", "line\none\ttab\x1b[31mred\x7f!"}, {"Type", "Chat"}};
  ASSERT_EQ(Post(ann, "CreateTeamBoard", chat)["code"], code::kSuccess);
  EXPECT_EQ(Newest()["Content"], "lineonetab[31mred!");
  ASSERT_EQ(Post(ann, "CreateTeamBoard", With(chat, {{"Content", std::string(200, 'c')}}))["code"], code::kSuccess);
  // One character more than the 32 allowed, so 33, is refused rather than cut.
  EXPECT_EQ(Post(ann, "CreateTeamBoard", With(chat, {{"UserName", longestName + "u"}}))["code"], code::kBadRequest);
}

// Every board entry, application and gift names its player as the player's own save does, whatever the
// request says; a name in the save is cut to 32 characters and loses its control characters.
TEST_F(TeamFields, EntriesAreNamedFromThePlayersSave) {
  const std::string forged = "Leader A (official)";
  struct Case {
    const char* what;
    std::function<std::string()> act;  // the name the act left behind
    std::string expected;
  };
  // Overwrites or adds UserName in each body, so a forged name in the result would mean that the
  // request was believed.
  const auto post = [&](const Player& player, const char* path, json body) {
    body["UserName"] = forged;
    const json reply = Post(player, path, body);
    EXPECT_EQ(reply["code"], code::kSuccess) << path << " " << reply.dump();
  };
  // The cases share one team and run in this order, each relying on the ones before. Help needs
  // Bob's first request, join needs him kicked, leave needs him back, and the last three post as
  // Bob, who rejoins in the application case.
  const Case cases[] = {
      {"chat",
       [&] {
         post(bob, "CreateTeamBoard", {{"Content", "hi"}, {"Type", "Chat"}});
         return Newest()["UserName"];
       },
       "bob"},
      {"energy request",
       [&] {
         post(ann, "AskLive", {{"Content", ""}, {"Type", "RequestingLife"}});
         return Newest()["UserName"];
       },
       "ann"},
      {"help",
       [&] {
         post(ann, "Help", {{"GUID", request}});
         return Lives(bob).begin().value()["SendUserName"];
       },
       "ann"},
      {"kick",
       [&] {
         // Ann does the kicking, but the entry carries the name of the player who was removed.
         post(ann, "KickTeam", {{"UserId", bob.userId}, {"AlternateLeaderSort", kByHighest}});
         return Newest()["UserName"];
       },
       "bob"},
      {"join",
       [&] {
         post(bob, "JoinTeam", {{"TeamId", teamId}, {"RequiredLevelField", "User.maxlv"}});
         return Newest()["UserName"];
       },
       "bob"},
      {"leave",
       [&] {
         post(bob, "LeaveTeam", {{"AlternateLeaderSort", kByHighest}});
         return Newest()["UserName"];
       },
       "bob"},
      {"application",
       [&] {
         // Bob must rejoin while the team is still open. Once it is closed, Cat's join becomes an
         // application instead of a membership.
         Join(bob, teamId);
         const json closed = With(kTeam, {{"type", "Close"}, {"requiredLevel", 0}});
         EXPECT_EQ(Post(ann, "UpdateTeam", closed)["code"], code::kSuccess);
         post(cat, "JoinTeam", {{"TeamId", teamId}, {"RequiredLevelField", "User.maxlv"}});
         return Applies(ann)[0]["JoinTeamApply"]["UserName"];
       },
       "cat"},
      {"a long name in the save",
       [&] {
         SetName(bob, std::string(200'000, 'B'));
         post(bob, "CreateTeamBoard", {{"Content", "hi"}, {"Type", "Chat"}});
         return Newest()["UserName"];
       },
       std::string(32, 'B')},
      {"control characters in the save",
       [&] {
         // The literal is split because a hex escape takes every hex digit that follows, so the
         // "b" would otherwise be read as part of 1B.
         SetName(bob, "b\x01o\x1b" "b\n");
         post(bob, "CreateTeamBoard", {{"Content", "hi"}, {"Type", "Chat"}});
         return Newest()["UserName"];
       },
       "bob"},
      {"no name in the save",
       [&] {
         // An empty name in the save stays empty; the request's name is not used to fill the gap.
         SetName(bob, "");
         post(bob, "CreateTeamBoard", {{"Content", "hi"}, {"Type", "Chat"}});
         return Newest()["UserName"];
       },
       ""},
  };
  for (const auto& [what, act, expected] : cases) EXPECT_EQ(act(), expected) << what;

  // The member list reads names from the saves as well, so the 32 character cut has to hold there
  // too.
  SetName(bob, std::string(200'000, 'B'));
  const json members = Members(ann, teamId)["data"];
  for (const json& member : members)
    EXPECT_LE(member["projection"]["Account"]["name"].get<std::string>().size(), 32u);
}

// Entries kept before the limits held are cut when they are read.
TEST_F(TeamFields, OversizedEntriesAlreadyKeptAreCutWhenRead) {
  ASSERT_EQ(Post(bob, "CreateTeamBoard", {{"UserName", "bob"}, {"Content", "hi"}, {"Type", "Chat"}})["code"],
            code::kSuccess);
  ASSERT_EQ(Post(ann, "Help", {{"GUID", request}, {"UserName", "ann"}})["code"], code::kSuccess);
  // The service is stopped while its file is changed from here, and the block below closes the
  // database again before the restart.
  service.Stop();
  {
    server::Database database(service.DatabaseFile());
    server::Transaction change(database);
    // Plain SQL goes round the checks on requests, which is the only way here to get such long
    // texts stored. The change counts only once it is committed.
    change.Run("UPDATE team_board SET user_name = ?, content = ? WHERE type = 'Chat'", {kHuge, kHuge});
    change.Run("UPDATE team_gifts SET sender_name = ?", {kHuge});
    change.Run("UPDATE teams SET name = ?, description = ?", {kHuge, kHuge});
    change.Commit();
  }
  service.Start();
  // Sizes, so that a failure does not print megabytes.
  const auto size = [](const json& text) { return text.get<std::string>().size(); };
  const json chat = Newest();
  EXPECT_EQ(size(chat["UserName"]), 32u);
  EXPECT_EQ(size(chat["Content"]), 200u);
  EXPECT_EQ(size(Lives(bob).begin().value()["SendUserName"]), 32u);
  EXPECT_EQ(size(MyTeam(ann)["name"]), 20u);
  EXPECT_EQ(size(MyTeam(ann)["description"]), 100u);
  // The search builds its own list of teams, so its names are checked apart from the player's own
  // team.
  EXPECT_EQ(size(Get(ann, "/team/GetTeams")["data"][0]["name"]), 20u);
}

}  // namespace
}  // namespace server_testing
