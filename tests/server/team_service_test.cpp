/*
 * Checks the team routes through a running service: founding, joining, leading, searching, energy
 * requests, the board and the member query. Each test starts from the fixture's players at levels
 * 120, 60 and 10, and restarts the service with other options where it needs a small team or a
 * movable clock. The players' tokens stay valid over such a restart, as the tests go on using
 * them. Refusals are checked by code or by msg, and are often followed by a read that shows
 * nothing has changed. Two tests send requests from many threads to check that the limits hold
 * under a race.
 */
#include <atomic>
#include <thread>

#include "team_service_fixture.h"

namespace server_testing {
namespace {

// The team asks for level 50, so bob at 60 gets in and cat at 10 does not.
TEST_F(TeamServiceTest, AnOpenTeamTakesPlayersOfItsLevelAndLogsThem) {
  const std::string id = Create(ann);
  EXPECT_EQ(MyTeam(ann)["name"], "Sorters");
  EXPECT_TRUE(MyTeam(bob).is_null());
  EXPECT_EQ(Join(cat, id)["msg"], "RequiredLevel");
  EXPECT_EQ(Join(bob, id)["code"], code::kSuccess);
  EXPECT_EQ(Join(bob, id)["msg"], "AlreadyInTeam");
  EXPECT_EQ(Post(bob, "CreateTeam", kTeam)["msg"], "AlreadyInTeam");
  EXPECT_EQ(MyTeam(bob)["members"], 2);
  EXPECT_TRUE(MyTeam(bob)["created"].get<std::string>().ends_with("Z"));

  // The request names the save field to compare, and a name other than the expected User.maxlv is
  // refused as malformed.
  const json badField = Post(cat, "JoinTeam", {{"TeamId", id}, {"RequiredLevelField", "User.level"}});
  EXPECT_EQ(badField["code"], code::kBadRequest);
  EXPECT_EQ(Join(cat, "no such team")["msg"], "NoTeam");

  const json board = Board(bob);
  // The founding of the team and bob's join. The board is an object keyed by entry id and nlohmann
  // keeps keys sorted, so begin() is the oldest entry as long as ids sort in the order they were
  // made.
  ASSERT_EQ(board.size(), 2u);
  EXPECT_EQ(board.begin().value()["UserName"], "ann");
  EXPECT_EQ(std::next(board.begin()).value()["Type"], "JoinTeam");
  EXPECT_EQ(Board(cat), json());

  const json members = Members(cat, id)["data"];
  ASSERT_EQ(members.size(), 2u);
  // Members sorts by level downwards, so ann at 120 comes before bob at 60.
  EXPECT_EQ(members[0]["userId"], ann.userId);
  EXPECT_EQ(members[0]["projection"]["User"]["maxlv"], 120);
  EXPECT_EQ(members[1]["projection"]["Account"]["name"], "bob");
  EXPECT_EQ(members[0]["projection"]["_id"]["pid"], 0);
}

TEST_F(TeamServiceTest, TeamFieldsOutsideTheRulesAreRefused) {
  // Each case spoils one field of the otherwise valid kTeam, so the refusal must come from that
  // field. They cover lengths, the badge's number and spelling, the letter case of the type, and
  // the level's step, range and JSON type.
  const std::pair<const char*, json> cases[] = {{"name", ""},
                                                {"name", std::string(21, 'a')},
                                                {"description", std::string(101, 'd')},
                                                {"badge", "team-icon-0"},
                                                {"badge", "team-icon-69"},
                                                {"badge", "team-icon-01"},
                                                {"badge", "icon-3"},
                                                {"type", "open"},
                                                {"requiredLevel", 25},
                                                {"requiredLevel", 10050},
                                                {"requiredLevel", -50},
                                                {"requiredLevel", "50"}};
  for (const auto& [field, value] : cases) {
    json fields = kTeam;
    fields[field] = value;
    EXPECT_EQ(Post(ann, "CreateTeam", fields)["code"], code::kBadRequest) << field << " " << value.dump();
  }
  // The byte 0xff cannot occur in UTF-8. The body is written by hand because json::dump would
  // throw on such a string, and the byte has its own literal because raw strings don't process
  // escapes.
  const std::string notUtf8 = R"({"name": ")"
                              "\xff"
                              R"(", "badge": "team-icon-3", "description": "", "type": "Open", "requiredLevel": 0})";
  EXPECT_EQ(service.Call("POST", "/team/CreateTeam", "Bearer " + ann.token, notUtf8)["code"], code::kBadRequest);
  // The largest values that still pass. The length of the name is counted in code points, since
  // its 40 bytes would break a limit of 20 bytes.
  json twenty = kTeam;
  twenty["name"] = "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ";  // 20 code points, 40 bytes
  twenty["requiredLevel"] = 10000;
  Create(ann, twenty);
  EXPECT_EQ(MyTeam(ann)["name"], twenty["name"]);
}

// First the refusals while ann leads, then ann leaves, and bob must hold the leader's rights until
// he is the last to go.
TEST_F(TeamServiceTest, OnlyTheLeaderRulesTheTeamAndLeadershipPassesToTheHighestLevel) {
  const std::string id = Create(ann);
  Join(bob, id);
  // Lifts cat over the required 50 and level with bob, which sets up the tie decided below.
  SetLevel(cat, 60);
  Join(cat, id);

  json renamed = kTeam;
  renamed["name"] = "Bob's";
  EXPECT_EQ(Post(bob, "UpdateTeam", renamed)["msg"], "NotLeader");
  EXPECT_EQ(
      Post(bob, "KickTeam", {{"UserId", cat.userId}, {"UserName", "cat"}, {"AlternateLeaderSort", kByHighest}})["msg"],
      "NotLeader");
  // A leader can't kick itself. It gives up its place through LeaveTeam, which picks a successor.
  EXPECT_EQ(
      Post(ann, "KickTeam", {{"UserId", ann.userId}, {"UserName", "ann"}, {"AlternateLeaderSort", kByHighest}})["msg"],
      "IsLeader");
  // The sort must be valid even when the member to be kicked is not the leader.
  EXPECT_EQ(Post(ann, "KickTeam",
                 {{"UserId", cat.userId}, {"UserName", "cat"}, {"AlternateLeaderSort", "{'User.maxlv':0}"}})["code"],
            code::kBadRequest);
  // None of the refused kicks took cat out of the team.
  EXPECT_EQ(MyTeam(cat)["id"], id);
  // The apostrophe in the name comes back unchanged.
  EXPECT_EQ(Post(ann, "UpdateTeam", renamed)["data"]["name"], "Bob's");

  // bob and cat tie at 60: the earlier joiner leads.
  EXPECT_EQ(Leave(ann, "{'User.maxlv': -1}")["code"], code::kBadRequest);
  EXPECT_EQ(Leave(ann)["code"], code::kSuccess);
  EXPECT_EQ(LeaderOf(id), bob.userId);
  EXPECT_EQ(Board(bob).back()["Type"], "LeaveTeam");
  EXPECT_EQ(
      Post(bob, "KickTeam", {{"UserId", cat.userId}, {"UserName", "cat"}, {"AlternateLeaderSort", kByHighest}})["code"],
      code::kSuccess);
  EXPECT_TRUE(MyTeam(cat).is_null());
  // Ann left earlier, so even the new leader can't kick her.
  EXPECT_EQ(
      Post(bob, "KickTeam", {{"UserId", ann.userId}, {"UserName", "ann"}, {"AlternateLeaderSort", kByHighest}})["msg"],
      "NotInTeam");

  // Bob is the last member, and the team disappears from the list with him.
  EXPECT_EQ(Leave(bob)["code"], code::kSuccess);
  EXPECT_EQ(Leave(bob)["msg"], "NotInTeam");
  EXPECT_EQ(Get(ann, "/team/GetTeams")["data"], json::array());
}

// Joining a closed team leaves an application, and the player becomes a member when the leader
// agrees to it.
TEST_F(TeamServiceTest, AClosedTeamTakesPlayersThroughItsLeadersAgreement) {
  json closed = kTeam;
  closed["type"] = "Close";
  closed["requiredLevel"] = 0;
  const std::string id = Create(ann, closed);
  // Signed in without a saved level or name, which is enough for a team that requires level 0.
  const auto other = service.SignInGuest("dan's device");
  const std::string otherId = Create(other, closed);

  EXPECT_EQ(Join(bob, id)["code"], code::kSuccess);
  // Applying twice succeeds both times but leaves a single application, as the size of 1 below
  // shows.
  EXPECT_EQ(Join(bob, id)["code"], code::kSuccess);
  // A player may have applications waiting at several teams at once.
  EXPECT_EQ(Join(bob, otherId)["code"], code::kSuccess);
  EXPECT_TRUE(MyTeam(bob).is_null());
  EXPECT_EQ(Get(bob, "/team/GetJoinTeamApplies")["msg"], "NotLeader");
  const json applies = Get(ann, "/team/GetJoinTeamApplies")["data"];
  ASSERT_EQ(applies.size(), 1u);
  const std::string guid = applies[0]["JoinTeamApply"]["GUID"];
  EXPECT_EQ(applies[0]["JoinTeamApply"]["UserName"], "bob");  // as its save names it

  // An application answers to the leader of its own team. To another leader it looks the same as
  // one that doesn't exist.
  EXPECT_EQ(Post(other, "AgreeJoinTeamApply", {{"GUID", guid}})["msg"], "NoApply");
  EXPECT_EQ(Post(bob, "AgreeJoinTeamApply", {{"GUID", guid}})["msg"], "NotLeader");
  EXPECT_EQ(Post(ann, "AgreeJoinTeamApply", {{"GUID", guid}})["code"], code::kSuccess);
  EXPECT_EQ(MyTeam(bob)["id"], id);
  // An application is used up by the agreement, so the same GUID can't be agreed to twice.
  EXPECT_EQ(Post(ann, "AgreeJoinTeamApply", {{"GUID", guid}})["msg"], "NoApply");
  // Bob's application here went away when he was admitted to ann's team.
  EXPECT_EQ(Get(other, "/team/GetJoinTeamApplies")["data"], json::array());

  Join(cat, id);
  Join(cat, otherId);
  const std::string catInOther = Get(other, "/team/GetJoinTeamApplies")["data"][0]["JoinTeamApply"]["GUID"];
  EXPECT_EQ(Post(other, "AgreeJoinTeamApply", {{"GUID", catInOther}})["code"], code::kSuccess);
  EXPECT_EQ(Get(ann, "/team/GetJoinTeamApplies")["data"].size(), 0u);  // agreeing dropped cat's other application
  // Other leads a team already, so it is refused at once instead of leaving an application.
  EXPECT_EQ(Join(other, id)["msg"], "AlreadyInTeam");

  const auto eve = service.SignInGuest("eve's device");
  Join(eve, id);
  const std::string eveInAnn = Get(ann, "/team/GetJoinTeamApplies")["data"][0]["JoinTeamApply"]["GUID"];
  // Rejecting follows the same rule as agreeing: another team's leader finds no such application,
  // and it stays for ann to reject.
  EXPECT_EQ(Post(other, "RejectJoinTeamApply", {{"GUID", eveInAnn}})["msg"], "NoApply");
  EXPECT_EQ(Post(ann, "RejectJoinTeamApply", {{"GUID", eveInAnn}})["code"], code::kSuccess);
  EXPECT_EQ(Post(ann, "RejectJoinTeamApply", {{"GUID", eveInAnn}})["msg"], "NoApply");
  EXPECT_TRUE(MyTeam(eve).is_null());
}

// With two places and ann in one of them, five simultaneous joins compete for a single place.
TEST_F(TeamServiceTest, AFullTeamAdmitsOneOfFiveJoinersForItsLastPlace) {
  service.Start({"--team-size", "2"});
  const std::string id = Create(ann, With(kTeam, {{"requiredLevel", 0}}));
  std::vector<Player> joiners;
  // The players are made one after another beforehand, so that the joins alone run in parallel.
  for (int i = 0; i < 5; ++i) joiners.push_back(NewPlayer("joiner" + std::to_string(i), 1));
  std::atomic<int> admitted = 0, full = 0;
  {
    // A jthread joins when it is destroyed, so this block ends after all replies have been counted
    // and the totals below are final.
    std::vector<std::jthread> threads;
    for (const auto& joiner : joiners)
      threads.emplace_back([&, joiner] {
        const json reply = Join(joiner, id);
        // The two counters are atomic because the threads share them. 1 admitted and 4 full make
        // 5, so no joiner got some other answer.
        if (reply["code"] == code::kSuccess) ++admitted;
        if (reply["msg"] == "Full") ++full;
      });
  }
  EXPECT_EQ(admitted, 1);
  EXPECT_EQ(full, 4);
  // The stored count must agree with the replies: ann and one joiner.
  EXPECT_EQ(MyTeam(ann)["members"], 2);
  EXPECT_EQ(Get(cat, "/team/GetTeams")["data"][0]["limit"], 2);
}

TEST_F(TeamServiceTest, GetTeamsListsTeamsWithRoomFirstAndSearchesNamesInAnyCase) {
  service.Start({"--team-size", "2", "--time-offset-file", offsetFile});
  const std::string full = Create(ann, With(kTeam, {{"name", "Full House"}}));
  Join(bob, full);
  // Founded after the full team but expected before it. Cat is at level 10, and the signs in the
  // name have a meaning in URLs, so they test the escaping as well.
  const std::string open = Create(cat, With(kTeam, {{"name", "a+b & c=d #1 Ü"}, {"requiredLevel", 0}}));
  const json listed = Get(cat, "/team/GetTeams")["data"];
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0]["id"], open);
  // The search ignores case for ASCII letters: HOUSE finds "Full House", but ü doesn't find Ü. A
  // percent sign is an ordinary character and matches nothing here, while an empty name lists both
  // teams.
  const std::pair<std::string, std::size_t> searches[] = {
      {"HOUSE", 1}, {"a+b & c=d #1", 1}, {"Ü", 1}, {"ü", 0}, {"%", 0}, {"", 2}};
  for (const auto& [name, count] : searches)
    EXPECT_EQ(Get(cat, "/team/GetTeams?name=" + engine::url::Escape(name))["data"].size(), count) << name;
}

// Follows one request from asking through helping to the gift it leaves, and then past its end.
TEST_F(TeamServiceTest, EnergyRequestsTakeFiveHelpsOncePerTeammateAndBecomeGifts) {
  service.Start({"--time-offset-file", offsetFile});
  const std::string id = Create(ann);
  Join(bob, id);
  const json ask = {{"UserName", "bob"}, {"Content", ""}, {"Type", "RequestingLife"}};
  EXPECT_TRUE(Get(bob, "/team/GetLastRequestingLift")["data"].is_null());
  EXPECT_EQ(Post(cat, "AskLive", ask)["msg"], "NotInTeam");
  EXPECT_EQ(Post(bob, "AskLive", With(ask, {{"Type", "Chat"}}))["code"], code::kBadRequest);
  EXPECT_EQ(Post(bob, "AskLive", ask)["code"], code::kSuccess);
  // While a request is running, its owner can't open another.
  EXPECT_EQ(Post(bob, "AskLive", ask)["msg"], "Requesting");
  const json last = Get(bob, "/team/GetLastRequestingLift")["data"];
  // 14400 seconds at 10,000,000 units each make 144,000,000,000, which is too large for 32 bits;
  // hence the int64_t.
  const int64_t fourHours = int64_t{4 * 3600} * 10'000'000;
  EXPECT_LE(last["endTimeSpan"].get<int64_t>(), fourHours);
  // Some time passes between asking and reading, so the rest may be up to a minute short of four
  // hours.
  EXPECT_GT(last["endTimeSpan"].get<int64_t>(), fourHours - int64_t{60} * 10'000'000);
  const std::string guid = last["guid"];

  const json help = {{"GUID", guid}, {"UserName", "ann"}};
  EXPECT_EQ(Post(bob, "Help", help)["msg"], "OwnRequest");
  EXPECT_EQ(Post(cat, "Help", help)["msg"], "NotInTeam");
  EXPECT_EQ(Post(ann, "Help", json{{"GUID", "nothing"}, {"UserName", "ann"}})["msg"], "NoRequest");
  EXPECT_EQ(Post(ann, "Help", help)["code"], code::kSuccess);
  // A teammate can help a request once, and the list of senders below still holds ann a single
  // time.
  EXPECT_EQ(Post(ann, "Help", help)["msg"], "Helped");
  EXPECT_EQ(Board(ann)[guid]["LifeSenders"], json::array({ann.userId}));
  // Ann has the highest level, so she is the first member in the list.
  EXPECT_EQ(Members(ann, id)["data"][0]["projection"]["Team"]["Helps"], 1);

  const json lives = Get(bob, "/team/GetLives")["data"][0]["Lives"];
  ASSERT_EQ(lives.size(), 1u);
  const std::string gift = lives.begin().value()["GUID"];
  EXPECT_EQ(lives.begin().value()["SendUserName"], "ann");
  // A gift can be claimed by the player it was sent to. Others are told that it doesn't exist.
  EXPECT_EQ(Post(ann, "ReceiveLive", {{"GUID", gift}})["msg"], "TeamGift_NotFound");
  // One gift goes in GUID and several in GUIDS; a request with both is malformed.
  EXPECT_EQ(Post(bob, "ReceiveLive", {{"GUID", gift}, {"GUIDS", {gift}}})["code"], code::kBadRequest);
  // One unknown id refuses the whole list, and the gift that does exist stays unclaimed, or the
  // next line would fail.
  EXPECT_EQ(Post(bob, "ReceiveLive", {{"GUIDS", {gift, "other"}}})["msg"], "TeamGift_NotFound");
  EXPECT_EQ(Post(bob, "ReceiveLive", {{"GUIDS", {gift}}})["code"], code::kSuccess);
  EXPECT_EQ(Post(bob, "ReceiveLive", {{"GUID", gift}})["msg"], "TeamGift_NotFound");

  // Moves the clock by exactly the four hours a request lasts, so this also pins the boundary: at
  // that moment it has ended.
  MoveClock(4 * 3600);
  SetLevel(cat, 60);
  Join(cat, id);
  // Cat is a member by now and hasn't helped yet, so the end of the request is what refuses her.
  EXPECT_EQ(Post(cat, "Help", help)["msg"], "Ended");
  // The remaining time stops at zero instead of turning negative.
  EXPECT_EQ(Get(bob, "/team/GetLastRequestingLift")["data"]["endTimeSpan"], 0);
  EXPECT_EQ(Post(bob, "AskLive", ask)["code"], code::kSuccess);
}

// The limit of five helps must hold when thirty teammates help at the same moment.
TEST_F(TeamServiceTest, ThirtyHelpersAtOnceFillARequestWithFive) {
  // Ann and thirty helpers are 31 members, so the team size of 40 refuses nobody.
  service.Start({"--team-size", "40", "--address-accounts", "0"});
  const std::string id = Create(ann, With(kTeam, {{"requiredLevel", 0}}));
  Post(ann, "AskLive", {{"UserName", "ann"}, {"Content", ""}, {"Type", "RequestingLife"}});
  const std::string guid = Get(ann, "/team/GetLastRequestingLift")["data"]["guid"];
  std::vector<Player> helpers;
  for (int i = 0; i < 30; ++i) {
    helpers.push_back(service.SignInGuest("helper " + std::to_string(i)));
    Join(helpers.back(), id);
  }
  std::atomic<int> accepted = 0;
  {
    std::vector<std::jthread> threads;
    for (const auto& helper : helpers)
      threads.emplace_back([&, helper] {
        if (Post(helper, "Help", {{"GUID", guid}, {"UserName", "h"}})["code"] == code::kSuccess) ++accepted;
      });
  }
  EXPECT_EQ(accepted, 5);
  // The accepted replies, the count on the board, the gifts and the members' helps must all come
  // to five. If a help were stored in part, or two overwrote each other, the totals would differ.
  EXPECT_EQ(Board(ann)[guid]["LifeReceived"], 5);
  EXPECT_EQ(Get(ann, "/team/GetLives")["data"][0]["Lives"].size(), 5u);
  int helps = 0;
  const json members = Members(ann, id)["data"];
  for (const json& member : members) helps += member["projection"]["Team"]["Helps"].get<int>();
  EXPECT_EQ(helps, 5);
}

TEST_F(TeamServiceTest, ChatsAreTextsOfUpTo200CharactersAndTheBoardKeepsTheNewest100) {
  Create(ann);
  // Content and type are json values so that a number can be sent where a text belongs.
  const auto chat = [&](const json& content, const json& type = "Chat") {
    return Post(ann, "CreateTeamBoard", {{"UserName", "ann"}, {"Content", content}, {"Type", type}})["code"];
  };
  EXPECT_EQ(chat(""), code::kBadRequest);
  EXPECT_EQ(chat(std::string(201, 'c')), code::kBadRequest);
  EXPECT_EQ(chat(5), code::kBadRequest);
  // An energy request has its own route, AskLive, and can't be posted as a chat.
  EXPECT_EQ(chat("hi", "RequestingLife"), code::kBadRequest);
  EXPECT_EQ(chat("hi", "Battle"), code::kBadRequest);
  // With the entry for founding the team, 105 chats make 106 entries. The oldest six go, which are
  // the founding and chats 0 to 4, so the board runs from 5 to 104.
  for (int i = 0; i < 105; ++i) ASSERT_EQ(chat(std::to_string(i)), code::kSuccess);
  const json board = Board(ann);
  ASSERT_EQ(board.size(), 100u);
  EXPECT_EQ(board.begin().value()["Content"], "5");
  EXPECT_EQ(board.back()["Content"], "104");
  const std::string last = board.back()["GUID"];
  EXPECT_EQ(Post(ann, "AddTeamBoardReceiver", {{"GUID", last}})["code"], code::kSuccess);
  EXPECT_EQ(Post(bob, "AddTeamBoardReceiver", {{"GUID", last}})["msg"], "NotInTeam");
  // The receiver is recorded by user id, taken from the token, as the request carries the entry's
  // GUID alone.
  EXPECT_EQ(Board(ann)[last]["Receivers"], json::array({ann.userId}));
}

// However many chats follow it, an energy request stays on the board and helpable until it ends.
TEST_F(TeamServiceTest, AnEnergyRequestOutlivesAHundredChatsUntilItEnds) {
  service.Start({"--time-offset-file", offsetFile});
  const std::string id = Create(ann);
  Join(bob, id);
  ASSERT_EQ(Post(bob, "AskLive", {{"UserName", "bob"}, {"Content", ""}, {"Type", "RequestingLife"}})["code"],
            code::kSuccess);
  const std::string guid = LastRequest(bob);
  // ASSERT_EQ needs a function returning void, which this lambda is. A failure leaves the lambda
  // but not the test around it.
  const auto chats = [&](int count) {
    for (int i = 0; i < count; ++i)
      ASSERT_EQ(Post(ann, "CreateTeamBoard", {{"UserName", "ann"}, {"Content", "hi"}, {"Type", "Chat"}})["code"],
                code::kSuccess);
  };
  chats(150);
  EXPECT_EQ(LastRequest(bob), guid);
  json board = Board(ann);
  // The newest 100 entries and the request, which is older than all of them.
  EXPECT_EQ(board.size(), 101u);
  EXPECT_EQ(board[guid]["Type"], "RequestingLife");
  EXPECT_EQ(Get(bob, "/team/GetLastRequestingLift")["data"]["canHelp"], true);
  EXPECT_EQ(Post(ann, "Help", {{"GUID", guid}, {"UserName", "ann"}})["code"], code::kSuccess);
  EXPECT_EQ(Board(bob)[guid]["LifeReceived"], 1);

  // Once it has ended it goes with the next entry, as any entry beyond the newest 100.
  MoveClock(4 * 3600);
  // Moving the clock removes nothing by itself. The request goes when this chat is added.
  chats(1);
  board = Board(ann);
  EXPECT_EQ(board.size(), 100u);
  EXPECT_FALSE(board.contains(guid));
  // With the ended request gone from the board, bob can still ask anew.
  EXPECT_EQ(Post(bob, "AskLive", {{"UserName", "bob"}, {"Content", ""}, {"Type", "RequestingLife"}})["code"],
            code::kSuccess);
}

// The query looks like a free database query but is accepted in one form, with the team id as its
// variable part.
TEST_F(TeamServiceTest, TheMemberQueryHasOneShapeAndBindsTheTeamId) {
  const std::string id = Create(ann);
  const std::string projection = R"({"Account.name":1,"Account.photoUrl":1,"User.sumStar":1,"User.maxlv":1,"Team":1})";
  const auto query = [&](const std::string& q, const std::string& p, const std::string& s, const std::string& l) {
    return Get(bob, "/ranking/get?query=" + engine::url::Escape(q) + "&projection=" + engine::url::Escape(p) +
                        "&sort=" + engine::url::Escape(s) + "&limit=" + engine::url::Escape(l));
  };
  // Ascending order is accepted here, as descending order is in the fixture's Members.
  const std::string q = json{{"Team.TeamId", id}}.dump(), s = R"({"User.maxlv":1})";
  EXPECT_EQ(query(q, projection, s, "50")["data"].size(), 1u);
  // Each row changes one of the four arguments and keeps the others valid: operators, extra or
  // missing keys, a field switched off, another sort and a limit outside 1 to 50.
  const std::string refused[][4] = {
      {R"({"Team.TeamId":{"$ne":""}})", projection, s, "50"},
      {R"({"Team.TeamId":")" + id + R"(","Account.name":"ann"})", projection, s, "50"},
      {"{}", projection, s, "50"},
      {q, R"({"Account.name":1,"Account.photoUrl":1,"User.sumStar":1,"User.maxlv":1})", s, "50"},
      {q, R"({"Account.name":1,"Account.photoUrl":1,"User.sumStar":1,"User.maxlv":1,"Team":1,"Account.email":1})", s,
       "50"},
      {q, R"({"Account.name":0,"Account.photoUrl":1,"User.sumStar":1,"User.maxlv":1,"Team":1})", s, "50"},
      {q, projection, R"({"User.maxlv":2})", "50"},
      {q, projection, R"({"Account.name":1})", "50"},
      {q, projection, s, "0"},
      {q, projection, s, "51"},
      {q, projection, s, "5; DROP TABLE teams"}};
  for (const auto& [qq, pp, ss, ll] : refused)
    EXPECT_EQ(query(qq, pp, ss, ll)["code"], code::kBadRequest) << qq << " " << pp << " " << ss << " " << ll;
  // The quote is escaped by dump, so the query keeps its shape and the whole text is compared as
  // an id. No team has it, so the list is empty and the call is not refused.
  EXPECT_EQ(query(json{{"Team.TeamId", id + "\" OR 1=1 --"}}.dump(), projection, s, "50")["data"], json::array());
  EXPECT_EQ(MyTeam(ann)["id"], id);
}

TEST_F(TeamServiceTest, EveryTeamRouteNeedsAToken) {
  for (const char* path : {"/team/GetMyTeam", "/team/GetTeams", "/team/GetBoards", "/team/GetLives"})
    EXPECT_EQ(service.Call("GET", path, "Bearer nobody")["code"], code::kTokenInvalid) << path;
  EXPECT_EQ(service.Call("POST", "/team/CreateTeam", "Bearer nobody", kTeam.dump())["code"], code::kTokenInvalid);
  // With a valid token the body is judged next: it must be a JSON object, so both an array and
  // broken JSON are refused.
  EXPECT_EQ(Post(ann, "CreateTeam", json::array())["code"], code::kBadRequest);
  EXPECT_EQ(service.Call("POST", "/team/CreateTeam", "Bearer " + ann.token, "{broken")["code"], code::kBadRequest);
}

// Deleting an account works like leaving: the leadership passes on, and the team ends with its
// last member.
TEST_F(TeamServiceTest, AnAccountThatGoesTakesItsTeamPlaceWithIt) {
  const std::string id = Create(ann);
  Join(bob, id);
  service.Data("DELETE", ann.token);
  EXPECT_EQ(LeaderOf(id), bob.userId);
  service.Data("DELETE", bob.token);
  EXPECT_EQ(Get(cat, "/team/GetTeams")["data"], json::array());
}

}  // namespace
}  // namespace server_testing
