/*
 * Fills a local game service with teams, chats, requests and ranks, then plays the other players
 * while the sweep runs. The constructor founds and fills the teams with the service's clock set
 * back, moves the clock to the sweep's time and uploads the ranks. Requests carry a player's token
 * and their replies go through Expect, which throws on a refusal; the pass purchase is instead
 * written straight into the database. SetClock keeps one offset that is written to a file for the
 * service and also stamps what is sent from here, so the two must stay equal. Later methods pick
 * members by fixed index, so kMembers and those indexes belong together.
 */
#include "layout/service_rows.h"

#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <stdexcept>

#include "layout/player_at_limits.h"
#include "online/rank/rank_signature.h"

namespace layout {
namespace {

using nlohmann::json;

// Members of the team the player joins, besides the players of the settings; a full team has as many as the
// service lets in.
constexpr int kMembers = 20;
constexpr int kFullTeam = 30;
// Energy requests of the fill that have ended by the time the player comes.
constexpr int kEndedRequests = 2;
constexpr int64_t kHour = 3600;

// The other teams, named as long as the service lets them be.
constexpr const char* kOtherTeams[] = {"Shelf Wizards Wanted", "Worldwide Shelf Mobs", "Maximum Shelf Mayhem",
                                       "Shelf Masters Of Wow"};

// Founded by the player, made 20 characters by a number.
constexpr const char* kLedTeam = "Midnight Shelf Lead";
// The players who ask to join a team the player leads.
constexpr int kFirstApplicant = 1'000;

// 30 characters of names as players choose them, made 32 by a number.
constexpr const char* kNames[] = {"Wilhelmina M. Montgomery-Wolf ", "María José Ñúñez de Wolfsburg "};

// Adding 100 and dropping the first digit keeps a leading zero: 7 becomes 107, then "07". Names
// repeat every hundred numbers, so 1,000 is named like 0; names do not identify a player.
std::string NameOf(int number) {
  const std::string digits = std::to_string(100 + number % 100).substr(1);
  return kNames[number % 2] + digits;
}

void Expect(const json& reply, const std::string& what) {
  // A reply without a code counts as a refusal too.
  if (reply.value("code", 0) != 1) throw std::runtime_error(what + " was refused: " + reply.dump());
}

}  // namespace

ServiceRows& ServiceRows::Shared() {
  // Built once, at the first call. If the filling throws, the static stays unbuilt and the next
  // call starts over.
  static ServiceRows rows;
  return rows;
}

// A service of many players, from one address: no limit on new accounts and teams.
ServiceRows::ServiceRows()
    : service_({"--time-offset-file", (dir_.Path() / "offset").string(), "--address-accounts", "0", "--account-teams",
                "0", "--address-teams", "0"}) {
  // Five hours before the sweep: the teams are founded, joined and talked in, and two requests run out.
  SetClock(5 * kHour);
  // Index and player number are the same here, which PostPassPurchase relies on to find a member's
  // name.
  for (int i = 0; i < kMembers; ++i) members_.push_back(NewPlayer(i));
  teamId_ = FoundTeam(members_[0], kTeamName, "Open", 0);
  for (std::size_t i = 1; i < members_.size(); ++i) Join(members_[i], teamId_);
  // Members 19 and 18 ask while the clock is set back. StirTheTeam asks only for members 2 to 9,
  // so these two requests are not replaced by newer ones.
  for (int i = 0; i < kEndedRequests; ++i) Ask(members_[kMembers - 1 - i]);
  Chat(members_[1]);

  // The first of the other teams is full, the others take none but the highest levels.
  std::vector<Player> others;
  // The number is taken before the new player is appended, so it goes on from 20 without a gap: 30
  // players of the full team and 3 founders make 20 to 52.
  const auto another = [&] { return NewPlayer(kMembers + static_cast<int>(others.size())); };
  for (const char* name : kOtherTeams) {
    const bool full = others.empty();
    others.push_back(another());
    const std::string id = FoundTeam(others.back(), name, full ? "Open" : "Close", full ? 0 : 9'950);
    // Starts at 1 because the founder already holds a place; 29 joins make 30.
    for (int i = 1; full && i < kFullTeam; ++i) {
      others.push_back(another());
      Join(others.back(), id);
    }
  }

  // The sweep's own time: the ranks of every player, and what each setting's player does next.
  SetClock(0);
  // Comes after SetClock(0), since an upload is stamped with ServiceNow().
  for (std::size_t i = 0; i < members_.size(); ++i) UploadRank(members_[i], static_cast<int>(i));
  for (std::size_t i = 0; i < others.size(); ++i) UploadRank(others[i], kMembers + static_cast<int>(i));
}

void ServiceRows::Connect() {
  // An earlier setting may have moved the clock on through FollowClock.
  SetClock(0);
  service_.ApplySettings();
}

// The sweep's time cancels out in SetClock, leaving an offset of utcSeconds less the real time. A
// game time 90 seconds past the sweep passes -90, which sets the clock 90 seconds after it.
void ServiceRows::FollowClock(int64_t utcSeconds) { SetClock(kSweepUtcMillis / 1000 - utcSeconds); }

void ServiceRows::SetClock(int64_t secondsBeforeTheSweep) {
  // With the real time 1,000 seconds past the sweep's and 18,000 asked for, the offset is -19,000.
  // From then on the clock runs with real time.
  offset_ = kSweepUtcMillis / 1000 - secondsBeforeTheSweep - static_cast<int64_t>(std::time(nullptr));
  // The stream is a temporary, so the file is written and closed by the end of this statement,
  // before any later request.
  std::ofstream(dir_.Path() / "offset") << offset_;
}

int64_t ServiceRows::ServiceNow() const { return static_cast<int64_t>(std::time(nullptr)) + offset_; }

// Callers give each player a number of its own: members from 0, the other teams from 20,
// applicants from 1,000.
ServiceRows::Player ServiceRows::NewPlayer(int number) {
  const Player player = service_.SignInGuest("layout player " + std::to_string(number));
  Expect(service_.Data("POST", player.token,
                       json{{"Account.name", NameOf(number)}, {"User.maxPassedLevel", 9'999}}.dump()),
         "a save");
  return player;
}

// Returns the reply unjudged; the caller has to pass it to Expect.
json ServiceRows::Post(const Player& player, const std::string& path, const json& body) const {
  return service_.Call("POST", "/team/" + path, "Bearer " + player.token, body.dump());
}

std::string ServiceRows::FoundTeam(const Player& founder, const char* name, const char* type, int requiredLevel) {
  const json reply = Post(founder, "CreateTeam",
                          {{"name", name},
                           {"badge", "team-icon-68"},
                           {"description", kLongestTeamDescription},
                           {"type", type},
                           {"requiredLevel", requiredLevel}});
  Expect(reply, std::string("the team ") + name);
  return reply["data"].value("id", "");
}

void ServiceRows::Join(const Player& player, const std::string& teamId) const {
  Expect(Post(player, "JoinTeam", {{"TeamId", teamId}, {"RequiredLevelField", "User.maxlv"}, {"UserName", "Player"}}),
         "a join");
}

void ServiceRows::Ask(const Player& player) const {
  Expect(Post(player, "AskLive", {{"Type", "RequestingLife"}, {"UserName", "Player"}, {"Content", ""}}),
         "an energy request");
}

void ServiceRows::Chat(const Player& player) const {
  Expect(Post(player, "CreateTeamBoard", {{"Type", "Chat"}, {"UserName", "Player"}, {"Content", kLongestChat}}),
         "a chat");
}

std::string ServiceRows::RequestOf(const std::string& userId) const {
  // Read as the leader, who stays in the team throughout, while member 1 leaves and returns.
  const json reply = service_.Call("GET", "/team/GetBoards", "Bearer " + members_[0].token);
  Expect(reply, "the board");
  std::string guid;
  for (const auto& [id, entry] : reply["data"][0]["Boards"].items())
    if (entry.value("Type", "") == "RequestingLife" && entry.value("UserId", "") == userId) guid = id;
  // Throws rather than let Help post an empty GUID.
  if (guid.empty()) throw std::runtime_error("no energy request of " + userId);
  return guid;
}

void ServiceRows::Help(const std::vector<Player>& helpers, const std::string& guid) const {
  for (const Player& helper : helpers) Expect(Post(helper, "Help", {{"GUID", guid}, {"UserName", "Player"}}), "a help");
}

void ServiceRows::PostPassPurchase(int member) const {
  // An index out of range throws here, before a database handle is open.
  const Player& player = members_.at(static_cast<std::size_t>(member));
  sqlite3* db = nullptr;
  // Without the create flag a wrong path fails instead of making an empty database. From here
  // posted carries the first failure past the remaining steps to the clean-up.
  bool posted = sqlite3_open_v2(service_.DatabaseFile().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
  sqlite3_stmt* statement = nullptr;
  // The service has the same database in use, so a lock is waited out for up to five seconds.
  posted = posted && sqlite3_busy_timeout(db, 5'000) == SQLITE_OK &&
           sqlite3_prepare_v2(db,
                              "INSERT INTO team_board (guid, team_id, user_id, user_name, type, content, created,"
                              " life_received, life_max, end_time, senders, receivers)"
                              " VALUES (lower(hex(randomblob(12))), ?, ?, ?, 'BattlePassActivity', ?, ?, 0, 0, 0,"
                              " '[]', '[]')",
                              -1, &statement, nullptr) == SQLITE_OK;
  const std::string name = NameOf(member);
  if (posted) {
    sqlite3_bind_text(statement, 1, teamId_.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, player.userId.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 3, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 4, kLongestChat, -1, SQLITE_STATIC);
    // The service's shifted time, not the real one, so that the entry falls in line with the rest
    // of the board.
    sqlite3_bind_int64(statement, 5, ServiceNow());
    posted = sqlite3_step(statement) == SQLITE_DONE;
  }
  // Read before the handle is closed, as the message belongs to it. Finalizing and closing accept
  // null, so this clean-up serves every failure, and the throw comes after it.
  const std::string error = db ? sqlite3_errmsg(db) : "no database";
  sqlite3_finalize(statement);
  sqlite3_close(db);
  if (!posted) throw std::runtime_error("the pass purchase could not be posted: " + error);
}

// One digit keeps the name at 20 characters: the first call ends in 1, the tenth in 0, and the
// eleventh repeats the first.
std::string ServiceRows::NewTeamName() { return kLedTeam + std::to_string(++foundings_ % 10); }

void ServiceRows::AskToJoin(const std::string& teamId, int players) {
  // The count runs on across calls, so a second team's applicants are new accounts: 1,000 to
  // 1,007, then 1,008 onwards.
  for (int i = 0; i < players; ++i) Join(NewPlayer(kFirstApplicant + applicants_++), teamId);
}

void ServiceRows::StirTheTeam() {
  const int stir = stirs_++;
  const Player& leaving = members_[1];
  Expect(Post(leaving, "LeaveTeam", {{"AlternateLeaderSort", "{'User.maxlv':-1}"}, {"UserName", "Player"}}), "a leave");
  Join(leaving, teamId_);
  // A request each time, of a member whose last one has run out or who never asked.
  const Player& asking = members_[2 + stir % 8];
  Ask(asking);
  // RequestOf looks the request up on the board, so Ask must have gone through first.
  Help({members_[12], members_[13], members_[14]}, RequestOf(asking.userId));
  PostPassPurchase(4);
  Chat(members_[3]);
}

void ServiceRows::HelpTheRequestOf(const std::string& userId) {
  Help({members_[5], members_[6], members_[7], members_[8], members_[9]}, RequestOf(userId));
}

void ServiceRows::UploadRank(const Player& player, int number) const {
  online::RankUpload body;
  body.addition = json{{"isBoughtBattlePass", number % 3 == 0}}.dump();
  body.name = NameOf(number);
  // A higher number ranks lower and no two weights are equal. At 52, the last one, the total is
  // 9,942,227 and the month 9,848,051, both still seven digits.
  body.totalWeight = 9'999'999 - number * 1'111;
  body.monthWeight = 9'899'999 - number * 999;
  body.uid = player.userId;
  // The id and the timestamp are taken once, because the signature covers them and the headers
  // must repeat the same values.
  const std::string requestId = online::NewRequestId();
  const int64_t timestamp = ServiceNow();
  const json request = {{"addition", body.addition},
                        {"head", nullptr},
                        {"monthWeight", body.monthWeight},
                        {"name", body.name},
                        {"needRank", body.needRank},
                        {"totalWeight", body.totalWeight},
                        {"uid", body.uid},
                        {"weekWeight", body.weekWeight}};
  // Signed from body, the same fields the request was built from; a field changed in only one of
  // them would no longer match the signature.
  const std::string sign = online::Sha256Hex(
      online::UploadSignText(testing_support::GameService::kClientSecret, body, requestId, timestamp));
  const json reply = service_.Call("POST", "/rank/api/v1/app/upRank", "Bearer " + player.token, request.dump(),
                                   {{"clientId", online::kRankProduct},
                                    {"requestId", requestId},
                                    {"timestamp", std::to_string(timestamp)},
                                    {"solt", online::kRankProduct},
                                    {"sign", sign}});
  Expect(reply, "a rank upload");
}

}  // namespace layout
