/*
 * Runs the team and energy HTTP components in a headless engine and checks both what they send and
 * what they make of the replies. Requests go to a scripted proxy, which records them and passes
 * them on to a game service unless a test has set a reply for it. Replies come back as envelopes
 * through the dispatcher, so a test subscribes to a key, sends, and lets the web traffic settle
 * before it looks. The later tests skip the network and feed reply bodies straight to the envelope
 * readers. Sign-in state and settings live in shared singletons, which the fixture sets up before
 * each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "data/db.h"
#include "data/records/account.h"
#include "engine/engine.h"
#include "engine/settings.h"
#include "engine/web/url.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/helpers/g_utils.h"
#include "foundation/http/own_http_mgr.h"
#include "online/home_hooks.h"
#include "online/team/energy_http_mgr.h"
#include "online/team/team_http_mgr.h"
#include "support/game_service.h"
#include "support/headless_engine.h"
#include "support/log_capture.h"
#include "support/scripted_server.h"
#include "support/web_wait.h"

namespace online {
namespace {

using namespace testing_support;
using namespace TradeUnion;
using data::DB;
using foundation::DispatcherMgr;
using nlohmann::json;

class TeamClientTest : public testing::Test {
 protected:
  // Runs after the members below are built, so the engine, the proxy and Ann's sign-in exist by
  // now. ServiceUrl must name the proxy, or Requests() would stay empty. The account name "Ann" is
  // what the expected bodies carry as UserName.
  TeamClientTest() {
    DB::Init();
    data::DataManager::I().LoadLocalData();
    engine::Service<engine::Settings>().Set("ServiceUrl", proxy.Url());
    SignIn(ann);
    DB::Account().SetName("Ann");
    DB::Account().SetUserid(ann.userId);
    team = foundation::GUtils::GetPersistentObject("TeamScreen").AddComponent<TeamHttpMgr>();
    energy = foundation::GUtils::GetPersistentObject("HomeScreen").AddComponent<EnergyHttpMgr>();
  }
  // Drops handlers still owned by this fixture, for instance when an exception left Await before
  // its own clean-up. Such a handler would refer to a local variable that is gone.
  ~TeamClientTest() override { DispatcherMgr::OffAll(this); }

  // Sets the token that the managers then send as the Bearer header; a test may sign in again to
  // change it.
  void SignIn(const GameService::Player& player) { data::DataManager::I().Logined(player.token, player.userId); }
  // The envelope that arrives under the key after `send`.
  template <class Envelope>
  std::optional<Envelope> Await(const std::string& key, const std::function<void()>& send) {
    // Stays empty if nothing arrives under the key, which callers can assert on; if several
    // envelopes arrive, the last one wins.
    std::optional<Envelope> received;
    // Subscribes before sending so that an envelope dispatched during send() is caught as well.
    // The handler writes to a local by reference, so it has to be removed before this method
    // returns.
    DispatcherMgr::On(key, this, [&received](const Envelope& envelope) { received = envelope; });
    send();
    SettleWeb();
    DispatcherMgr::OffOwner(key, this);
    return received;
  }
  // Talks to the service directly, past the proxy, so preparing data this way adds nothing to
  // Requests().
  json ServiceCall(const GameService::Player& player, const std::string& path, const json& body) {
    return service.Call("POST", path, "Bearer " + player.token, body.dump());
  }

  // The order of these members matters: the proxy needs the service's address and Ann is signed in
  // by the service, so the service is built first and destroyed last.
  GameService service;
  ScriptedServer proxy{service.Url()};
  HeadlessEngine game;
  LogCapture log;
  GameService::Player ann = service.SignInGuest("ann's device");
  // Both components belong to game objects in the engine; the fixture does not delete them, and a
  // test that destroys their objects must stop using these pointers.
  TeamHttpMgr* team = nullptr;
  EnergyHttpMgr* energy = nullptr;
};

// Escapes a whole JSON text for use as one query value, so the expected targets below can be
// written readably.
std::string Q(const std::string& text) { return engine::url::Escape(text); }

// Sends one request per row and compares it as exact text, so a change in key order or spacing of
// a body fails here too.
TEST_F(TeamClientTest, EachOperationSendsItsRequestUnderItsKey) {
  struct Row {
    const char* key;
    std::function<void()> send;
    const char* method;
    std::string target;
    std::string body;
  };
  // The id t"1 is escaped twice: first as JSON, giving t\"1 inside the query object, then for the
  // URL together with the rest. The arguments -1 and 50 turn up as the sort direction and the
  // limit.
  const std::string members = "/ranking/get?query=" + Q(R"({"Team.TeamId":"t\"1"})") + "&projection=" +
                              Q(R"({"Account.name":1,"Account.photoUrl":1,"User.sumStar":1,"User.maxlv":1,"Team":1})") +
                              "&sort=" + Q(R"({"User.maxlv":-1})") + "&limit=50";
  // Creating and editing a team share this body; only the path differs.
  const std::string fields = R"({"name":"N","badge":"team-icon-2","description":"D","type":"Open","requiredLevel":50})";
  // Some keys occur twice, which works because each row settles before the next one is sent.
  // AlternateLeaderSort is a string that holds single-quoted text, not a nested object, so it is
  // compared with those quotes.
  const Row rows[] = {
      {"Home_MyTeam", [&] { team->GetMyTeam("Home_MyTeam"); }, "GET", "/team/GetMyTeam", ""},
      {"GetEnergyLayer_GetEnergy", [&] { energy->GetEnergy("GetEnergyLayer_GetEnergy"); }, "GET", "/team/GetLives", ""},
      {"GetEnergyLayer_GetEnergy", [] { RequestHomeInbox(); }, "GET", "/team/GetLives", ""},
      {"TeamHttp_GetTeams", [&] { team->GetTeams(); }, "GET", "/team/GetTeams", ""},
      {"TeamHttp_Search", [&] { team->VagueSearch("a+b"); }, "GET", "/team/GetTeams?name=a%2Bb", ""},
      {"Members", [&] { team->GetTeamMembers("t\"1", "Members", -1, 50); }, "GET", members, ""},
      {"TeamHttp_CreateTeam", [&] { team->CreateTeam("N", "team-icon-2", "D", "Open", 50); }, "POST",
       "/team/CreateTeam", fields},
      {"TeamHttp_EditTeam", [&] { team->EditTeam("N", "team-icon-2", "D", "Open", 50); }, "POST", "/team/UpdateTeam",
       fields},
      {"TeamHttp_JoinTeam", [&] { team->JoinTeam("T"); }, "POST", "/team/JoinTeam",
       R"({"TeamId":"T","RequiredLevelField":"User.maxlv","UserName":"Ann"})"},
      {"TeamHttp_LeaveTeam", [&] { team->LeaveTeam(-1); }, "POST", "/team/LeaveTeam",
       R"({"AlternateLeaderSort":"{'User.maxlv':-1}","UserName":"Ann"})"},
      {"TeamHttp_KickTeam", [&] { team->KickTeam("u", "Bo", -1); }, "POST", "/team/KickTeam",
       R"({"UserId":"u","UserName":"Bo","AlternateLeaderSort":"{'User.maxlv':-1}"})"},
      {"TeamHttp_GetJoinTeamApplies", [&] { team->GetJoinTeamApplies(); }, "GET", "/team/GetJoinTeamApplies", ""},
      {"TeamHttp_AgreeJoinTeamApply", [&] { team->AgreeJoinTeamApply("g"); }, "POST", "/team/AgreeJoinTeamApply",
       R"({"GUID":"g"})"},
      {"TeamHttp_RejectJoinTeamApply", [&] { team->RejectJoinTeamApply("g"); }, "POST", "/team/RejectJoinTeamApply",
       R"({"GUID":"g"})"},
      {"TeamHttp_GetBoards", [&] { team->GetBoards("TeamHttp_GetBoards"); }, "GET", "/team/GetBoards", ""},
      {"TeamHttp_Chat", [&] { team->Chat("hi \"you\""); }, "POST", "/team/CreateTeamBoard",
       R"({"UserName":"Ann","Content":"hi \"you\"","Type":"Chat"})"},
      {"TeamHttp_AskEnergy", [&] { team->AskEnergy(); }, "POST", "/team/AskLive",
       R"({"UserName":"Ann","Content":"","Type":"RequestingLife"})"},
      {"TeamHttp_EnergyHelp", [&] { team->EnergyHelp("g"); }, "POST", "/team/Help", R"({"GUID":"g","UserName":"Ann"})"},
      {"TeamHttp_GetLastRequestingEnergy", [&] { team->GetLastRequestingEnergy(); }, "GET",
       "/team/GetLastRequestingLift", ""},
      {"TeamHttp_AddTeamBoardReceiver", [&] { team->AddReceiversInfo("g"); }, "POST", "/team/AddTeamBoardReceiver",
       R"({"GUID":"g"})"},
      {"TeamHttp_ReceiveEnergy", [&] { energy->ReceiveEnergy("g"); }, "POST", "/team/ReceiveLive", R"({"GUID":"g"})"},
      {"TeamHttp_ReceiveEnergy",
       [&] {
         // Several ids go out as one request with a GUIDS list, not as one request per id; the
         // count after the loop would show the difference.
         energy->ReceiveAllEnergy({"a", "b"});
       },
       "POST", "/team/ReceiveLive", R"({"GUIDS":["a","b"]})"},
  };
  auto& http = foundation::OwnHttpMgr::For("team");
  for (const Row& row : rows) {
    row.send();
    // Has to be checked before SettleWeb, which lets the request finish.
    EXPECT_TRUE(http.IsInFlight(row.key)) << row.target;
    SettleWeb();
    // Takes a copy because looking up a header with [] needs a map that can be changed.
    ScriptedServer::Request sent = proxy.Requests().back();
    EXPECT_EQ(sent.method, row.method) << row.target;
    EXPECT_EQ(sent.target, row.target);
    EXPECT_EQ(sent.body, row.body) << row.target;
    EXPECT_EQ(sent.headers["client-version"], "1.0.0") << row.target;
    EXPECT_EQ(sent.headers["Authorization"], "Bearer " + ann.token) << row.target;
    // The ranking query is a GET without a body and still declares JSON, unlike the other GETs,
    // which carry no content type. A missing header counts as the empty string here.
    const bool json = std::string(row.method) == "POST" || row.target.starts_with("/ranking/");
    EXPECT_EQ(sent.headers.contains("Content-Type") ? sent.headers["Content-Type"] : "", json ? "application/json" : "")
        << row.target;
  }
  // Proves that each row caused exactly one request and that setting up the fixture sent none
  // through the proxy.
  EXPECT_EQ(proxy.Requests().size(), std::size(rows));
}

TEST_F(TeamClientTest, ASearchArrivesAsOneNameAndAQuotedTeamIdStaysAText) {
  // Unescaped, this name would fall apart in a URL: the & would end the value after "a" and start
  // a second parameter b, the # would cut off the rest, and a + may be read as a space.
  const std::string name = "a&b=c #1+Ü";
  // Ann creates the team, which makes her its single member and its leader, as checked further
  // down.
  ServiceCall(ann, "/team/CreateTeam",
              {{"name", name}, {"badge", "team-icon-1"}, {"description", ""}, {"type", "Open"}, {"requiredLevel", 0}});
  const auto found = Await<ServerDataListRoot<TeamInfo>>(TeamHttpMgr::SEARCHKEY, [&] { team->VagueSearch(name); });
  ASSERT_TRUE(found);
  ASSERT_EQ(found->data.size(), 1u);
  EXPECT_EQ(found->data[0].name, name);
  EXPECT_EQ(found->data[0].members, 1);

  // Pasted in unescaped, this id would close its string early and give
  // {"Team.TeamId":"<id>","x":""}, a query with two conditions. Kept as one text it matches no
  // team, so the call succeeds with an empty list.
  const auto quoted = Await<ServerDataListRoot<MemberInfo>>(
      "Members", [&] { team->GetTeamMembers(found->data[0].id + "\",\"x\":\"", "Members", -1, 50); });
  ASSERT_TRUE(quoted);
  EXPECT_EQ(quoted->code, 1);
  EXPECT_TRUE(quoted->data.empty());
  // The same call with the plain id finds Ann, which shows that the empty list above came from the
  // added text and not from a query that fails anyway.
  const auto members = Await<ServerDataListRoot<MemberInfo>>(
      "Members", [&] { team->GetTeamMembers(found->data[0].id, "Members", -1, 50); });
  ASSERT_EQ(members->data.size(), 1u);
  EXPECT_EQ(members->data[0].userId, ann.userId);
  EXPECT_TRUE(members->data[0].projection.Team.IsLeader);

  // An empty name is turned away before any request is made, so the count must not move and only
  // the log tells of it.
  const std::size_t sent = proxy.Requests().size();
  team->VagueSearch("");
  SettleWeb();
  EXPECT_EQ(proxy.Requests().size(), sent);
  EXPECT_TRUE(log.Contains("vague search name cannot empty!"));
  EXPECT_FALSE(log.Contains(name));  // bodies are logged by size only
  EXPECT_TRUE(log.Contains("resp.DataAsText :<redacted"));
}

// Three unusable replies, a server error, a body that is not JSON and JSON that is not an object,
// must look the same to the game: code -1 and no data, in the single, list and plain envelopes
// alike.
TEST_F(TeamClientTest, NoReplyGivesTheNetworkEnvelope) {
  for (const auto& [status, body] :
       std::vector<std::pair<int, std::string>>{{500, ""}, {200, "<html>"}, {200, "[1]"}}) {
    // A scripted reply serves one request, so it is set again before each of the three calls;
    // otherwise the next call would reach the real service.
    proxy.ReplyOnce(body, status);
    const auto mine = Await<ServerDataRoot<TeamInfo>>("Mine", [&] { team->GetMyTeam("Mine"); });
    ASSERT_TRUE(mine) << body;
    EXPECT_EQ(mine->code, -1);
    EXPECT_EQ(mine->msg, "Please check the network！");
    EXPECT_FALSE(mine->data);
    proxy.ReplyOnce(body, status);
    const auto teams = Await<ServerDataListRoot<TeamInfo>>(TeamHttpMgr::GETTEAMSKEY, [&] { team->GetTeams(); });
    EXPECT_EQ(teams->code, -1);
    EXPECT_TRUE(teams->data.empty());
    proxy.ReplyOnce(body, status);
    const auto joined = Await<ServerDataRootBase>(TeamHttpMgr::JOINTEAMKEY, [&] { team->JoinTeam("x"); });
    EXPECT_EQ(joined->code, -1);
  }
}

// What a team reply may bring into the game: a reply beyond any the service sends is refused, and a text beyond
// its limit is cut there; both are logged, and neither is laid out whole.
TEST_F(TeamClientTest, OversizedRepliesAreRefusedAndLongTextsCut) {
  // At 1,900,000 characters the name alone takes the reply over the limit of 1,048,576 bytes, so
  // the whole reply is refused and not merely shortened.
  const std::string huge(1'900'000, 'n');
  const json entry = {{"GUID", "e1"}, {"Type", "Chat"}, {"UserId", "u1"}, {"UserName", huge}, {"Content", "hi"}};
  proxy.ReplyOnce(json{{"code", 1}, {"msg", ""}, {"data", {{{"Boards", {{"e1", entry}}}}}}}.dump(), 200,
                  "/team/GetBoards");
  const auto refused = Await<ServerDataListRoot<BoardsInfo>>("Board", [&] { team->GetBoards("Board"); });
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->code, -1);
  EXPECT_TRUE(refused->data.empty());
  EXPECT_TRUE(log.Contains("The reply to /team/GetBoards is refused: the reply is larger than 1048576 bytes"));

  // About 100 KB stays under the reply limit, so this one is accepted with code 1 and only the
  // long fields are cut: UserName to 32 characters, Content from 300 to 200.
  json cut = entry;
  cut["UserName"] = std::string(100'000, 'u') + "ü";
  cut["Content"] = std::string(300, 'c');
  proxy.ReplyOnce(json{{"code", 1}, {"msg", ""}, {"data", {{{"Boards", {{"e1", cut}}}}}}}.dump(), 200,
                  "/team/GetBoards");
  const auto board = Await<ServerDataListRoot<BoardsInfo>>("Board", [&] { team->GetBoards("Board"); });
  ASSERT_TRUE(board);
  ASSERT_EQ(board->code, 1);
  const BoardsInfo::BoardInfo& kept = board->data.at(0).Boards->at(0).second;
  EXPECT_EQ(kept.UserName, std::string(32, 'u'));
  EXPECT_EQ(kept.Content, std::string(200, 'c'));
  EXPECT_TRUE(log.Contains("cut to 32 characters: data[0].Boards.e1.UserName"));
  EXPECT_TRUE(log.Contains("cut to 200 characters: data[0].Boards.e1.Content"));

  // The limits belong to the field: a team name is cut from 25 to 20 characters and a description
  // from 150 to 100, where a board's UserName may have 32.
  const json longTeam = {{"id", "t1"}, {"name", std::string(25, 'T')}, {"description", std::string(150, 'd')}};
  proxy.ReplyOnce(json{{"code", 1}, {"msg", ""}, {"data", longTeam}}.dump(), 200, "/team/GetMyTeam");
  const auto mine = Await<ServerDataRoot<TeamInfo>>("Mine", [&] { team->GetMyTeam("Mine"); });
  ASSERT_TRUE(mine && mine->data);
  EXPECT_EQ(mine->data->name, std::string(20, 'T'));
  EXPECT_EQ(mine->data->description, std::string(100, 'd'));
}

// A 401 keeps its own code in the envelope, unlike the 500 above that becomes -1, and it also
// marks the token as expired for the rest of the game.
TEST_F(TeamClientTest, ARefusedTokenIsReportedToTheDataManager) {
  data::DataManager::I().Logined("not a token", ann.userId);
  const auto mine = Await<ServerDataRoot<TeamInfo>>("Mine", [&] { team->GetMyTeam("Mine"); });
  EXPECT_EQ(mine->code, 401);
  EXPECT_TRUE(data::DataManager::I().TokenExpired());
}

// The "team" manager has shorter timeouts of its own. Setting them on the shared instance instead
// would shorten the requests of its other users too.
TEST_F(TeamClientTest, TeamTimeoutsStayWithTheTeamManager) {
  EXPECT_EQ(foundation::OwnHttpMgr::For("team").Timeout(), 5);
  EXPECT_EQ(foundation::OwnHttpMgr::For("team").ConnectTimeout(), 2);
  EXPECT_EQ(foundation::OwnHttpMgr::I().Timeout(), 60);
  EXPECT_EQ(foundation::OwnHttpMgr::I().ConnectTimeout(), 20);
}

// Walks through the choice I() makes: the newest component, then the older one once the newer is
// destroyed, and with none left a new one on an object named after the class.
TEST_F(TeamClientTest, TheStaticInstanceIsTheNewestAliveAndNeverADestroyedOne) {
  EXPECT_EQ(&TeamHttpMgr::I(), team);
  auto* newer = foundation::GUtils::GetPersistentObject("OtherScreen").AddComponent<TeamHttpMgr>();
  EXPECT_EQ(&TeamHttpMgr::I(), newer);
  game->Destroy(&newer->Object());
  game.Frames(1);
  EXPECT_EQ(&TeamHttpMgr::I(), team);
  // From here on the fixture's team pointer refers to a destroyed component, so the test goes on
  // with the reference I() returns.
  game->Destroy(&team->Object());
  game.Frames(1);
  TeamHttpMgr& fallback = TeamHttpMgr::I();
  EXPECT_EQ(fallback.Object().Name(), "TeamHttpMgr");
  const auto teams = Await<ServerDataListRoot<TeamInfo>>(TeamHttpMgr::GETTEAMSKEY, [&] { fallback.GetTeams(); });
  EXPECT_EQ(teams->code, 1);

  // The energy manager keeps an instance of its own, which destroying the team components has left
  // alone.
  EXPECT_EQ(&EnergyHttpMgr::I(), energy);
  game->Destroy(&energy->Object());
  game.Frames(1);
  EXPECT_EQ(EnergyHttpMgr::I().Object().Name(), "EnergyHttpMgr");
}

// Read a reply body as the readers do.
template <class T>
ServerDataRoot<T> ReadOne(const std::string& body) {
  // A hand-made successful response lets a test check parsing alone, since SendInfo returns the
  // envelope it built from the body.
  const engine::WebResponse response{200, "OK", body};
  return HttpMgrBase::SendInfo<T>("Read", &response);
}
template <class T>
ServerDataListRoot<T> ReadList(const std::string& body) {
  const engine::WebResponse response{200, "OK", body};
  return HttpMgrBase::SendListInfo<T>("Read", &response);
}

// A member of the wrong type does not spoil the record: the text "3" leaves the number members at
// 0, and the number 5 leaves type empty, while the other members are read.
TEST_F(TeamClientTest, RecordsReadMembersInAnyCaseAndKeepDefaultsForTheRest) {
  const auto reply = ReadOne<TeamInfo>(
      R"({"code": 1, "data": {"ID": "t1", "Name": "Sorters", "REQUIREDLEVEL": 50, "members": "3", "type": 5}})");
  ASSERT_TRUE(reply.data);
  EXPECT_EQ(reply.data->id, "t1");
  EXPECT_EQ(reply.data->name, "Sorters");
  EXPECT_EQ(reply.data->requiredLevel, 50);
  EXPECT_EQ(reply.data->members, 0);
  EXPECT_EQ(reply.data->type, "");
  EXPECT_EQ(log.Count("data.members"), 1);

  // List entries that are not objects are dropped, so four entries give two records and "b" moves
  // to index 1.
  const auto list = ReadList<TeamInfo>(R"({"code": 1, "data": [1, {"id": "a"}, null, {"id": "b"}]})");
  ASSERT_EQ(list.data.size(), 2u);
  EXPECT_EQ(list.data[1].id, "b");

  // This value does not fit in 32 bits, so the field has to be read as a 64-bit number.
  const auto lift = ReadOne<ApplyEnergyInfo>(R"({"code": 1, "data": {"endTimeSpan": 144000000000}})");
  EXPECT_EQ(lift.data->endTimeSpan, 144'000'000'000);
}

// The offsets are taken off to reach UTC: 15:30 at +05:30 and 05:00 at -05:00 both give 10:00. A
// time without any offset is taken as UTC already.
TEST_F(TeamClientTest, TimesOfEveryIsoFormBecomeUtcInstants) {
  const foundation::DateTime expected(2024, 3, 5, 10, 0, 0, foundation::DateTimeKind::Utc);
  for (const char* text : {"2024-03-05T10:00:00Z", "2024-03-05T15:30:00+05:30", "2024-03-05T05:00:00-05:00",
                           "2024-03-05T10:00:00.000Z", "2024-03-05T10:00:00.0000000Z", "2024-03-05T10:00:00"}) {
    const auto reply = ReadOne<TeamInfo>(json{{"code", 1}, {"data", {{"created", text}}}}.dump());
    EXPECT_EQ(reply.data->created, expected) << text;
  }
  const auto fraction = ReadOne<TeamInfo>(R"({"code": 1, "data": {"created": "2024-03-05T10:00:00.25Z"}})");
  EXPECT_EQ(fraction.data->created - expected, foundation::TimeSpan::FromSeconds(0.25));
  // An unreadable time leaves the default DateTime, and the members after it are still read.
  const auto bad = ReadOne<TeamInfo>(R"({"code": 1, "data": {"created": "yesterday", "id": "x"}})");
  EXPECT_EQ(bad.data->created, foundation::DateTime());
  EXPECT_EQ(bad.data->id, "x");
}

// The type must match in exact case, unlike member names, so "joinTeam" is a chat, as are a
// missing type, null and the unknown "Gift".
TEST_F(TeamClientTest, BoardsKeepTheServicesOrderAndUnknownTypesAreChats) {
  const auto boards = ReadList<BoardsInfo>(R"({"code": 1, "data": [{"Boards": {
      "z": {"GUID": "z", "Type": "JoinTeam"}, "a": {"GUID": "a", "Type": "Chat"}, "m": {"GUID": "m"},
      "b": {"GUID": "b", "Type": "joinTeam"}, "c": {"GUID": "c", "Type": "RequestingLife", "LifeSenders": ["u"]},
      "d": {"GUID": "d", "Type": "BattlePassActivity", "Extension": "x"}, "e": {"GUID": "e", "Type": "LeaveTeam"},
      "f": {"GUID": "f", "Type": null}, "g": {"GUID": "g", "Type": "Gift"}, "bad": 7}}]})");
  ASSERT_EQ(boards.data.size(), 1u);
  ASSERT_TRUE(boards.data[0].Boards);
  const auto& entries = *boards.data[0].Boards;
  std::string order;
  std::vector<BoardInfoType> types;
  for (const auto& [id, entry] : entries) {
    order += id;
    types.push_back(entry.GetInfoType());
  }
  // The entries keep the order of the reply; a sorted map would give "abcdefgmz". The entry "bad"
  // is missing because its value is not an object.
  EXPECT_EQ(order, "zambcdefg");
  using enum BoardInfoType;
  EXPECT_EQ(types, (std::vector{Join, Chat, Chat, Chat, RequestingEnergy, BattlePass, Leave, Chat, Chat}));
  // Indexes follow the reply's order: 4 is "c", 5 is "d" and 0 is "z", which has no Extension and
  // so leaves it unset.
  EXPECT_EQ(entries[4].second.LifeSenders, std::vector<std::string>{"u"});
  EXPECT_EQ(entries[5].second.Extension, "x");
  EXPECT_FALSE(entries[0].second.Extension);
  // A board that is null, missing or not a map is told apart from an empty one.
  for (const char* board : {R"("Boards": null)", R"("Other": 1)", R"("Boards": [])"})
    EXPECT_FALSE(ReadList<BoardsInfo>(std::string(R"({"code": 1, "data": [{)") + board + "}]}").data.at(0).Boards)
        << board;
  const auto empty = ReadList<BoardsInfo>(R"({"code": 1, "data": [{"Boards": {}}]})");
  ASSERT_TRUE(empty.data.at(0).Boards);
  EXPECT_TRUE(empty.data[0].Boards->empty());

  // Lives are read in the reply's order as well, so "9" comes before "1", and the keys "lives" and
  // "guid" match in any case.
  const auto lives = ReadList<EnergysInfo>(
      R"({"code": 1, "data": [{"lives": {"9": {"guid": "9", "SendUserName": "Bo"}, "1": {"GUID": "1"}}}]})");
  ASSERT_EQ(lives.data[0].Lives.size(), 2u);
  EXPECT_EQ(lives.data[0].Lives[0].second.SendUserName, "Bo");
  EXPECT_EQ(lives.data[0].Lives[1].first, "1");
}

}  // namespace
}  // namespace online
