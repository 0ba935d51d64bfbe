/*
 * Tests the star boards over HTTP: uploading weights, reading the all-time and monthly pages, and
 * refusing requests that are badly signed, repeated, stale or out of range. Each request is built
 * as a JSON body together with a text of the same values, whose digest goes into the headers, so
 * body, text and headers must agree on id and time. A request id is good for one accepted upload
 * until its window ends, so tests number their requests. Most tests share the players ann and bob,
 * whose tokens prove who may upload.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <ctime>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "foundation/http/service_code.h"
#include "server/secrets.h"
#include "server/seen_requests.h"
#include "support/game_service.h"

namespace server {
namespace {

using nlohmann::json;
using testing_support::GameService;
namespace code = foundation::service_code;
// Taken from the service's own constant, so the replay test follows if the window changes.
constexpr int64_t kIdWindow = SeenRequests::kWindowSeconds;

// Builds the signing text by hand, apart from the game's client.
struct Signed {
  std::string requestId = "0123456789abcdef0123456789abcdef";
  int64_t timestamp = std::time(nullptr);
  // Without a bearer no Authorization header is sent. The board queries work that way: they are
  // signed but need no player token.
  httplib::Headers Headers(const std::string& text, const std::string& bearer = "") const {
    httplib::Headers headers = {{"clientId", "trovix3d"},
                                {"requestId", requestId},
                                {"timestamp", std::to_string(timestamp)},
                                {"solt", "trovix3d"},
                                {"sign", Digest(text)}};
    if (!bearer.empty()) headers.emplace("Authorization", "Bearer " + bearer);
    return headers;
  }
};

class RankRoutes : public testing::Test {
 protected:
  // An empty bearer means the player's own token. A signedName goes into the signing text while
  // name goes into the body, which imitates a field changed after signing.
  json Up(const GameService::Player& player, const std::string& name, int month, int total, Signed s = {},
          const std::string& bearer = "", std::optional<std::string> signedName = std::nullopt) {
    const std::string addition = R"({"isBoughtBattlePass":false})";
    const json body = {{"addition", addition}, {"head", nullptr}, {"monthWeight", month}, {"name", name},
                       {"needRank", 1},        {"totalWeight", total}, {"uid", player.userId}, {"weekWeight", 0}};
    // After the secret and the first constant the values follow in the order of their names:
    // addition, clientId, monthWeight, name, needRank, requestId, timestamp, totalWeight, uid,
    // weekWeight. The null head is left out. A value out of place changes the digest and the
    // request is refused.
    const std::string text = std::string(GameService::kClientSecret) + "|trovix3d|" + addition + "|trovix3d|" +
                             std::to_string(month) + "|" + signedName.value_or(name) + "|1|" + s.requestId + "|" +
                             std::to_string(s.timestamp) + "|" + std::to_string(total) + "|" + player.userId + "|0";
    return Post("/rank/api/v1/app/upRank", body, s.Headers(text, bearer.empty() ? player.token : bearer));
  }
  json Total(const GameService::Player& player, int page, int size, Signed s = {}) {
    const json body = {{"needSelfRank", true}, {"page", page}, {"size", size}, {"uid", player.userId}};
    const std::string text = std::string(GameService::kClientSecret) + "|trovix3d|trovix3d|true|" +
                             std::to_string(page) + "|" + s.requestId + "|" + std::to_string(size) + "|" +
                             std::to_string(s.timestamp) + "|" + player.userId;
    return Post("/rank/api/v1/app/findTotalRank", body, s.Headers(text));
  }
  json Month(const GameService::Player& player, int page, int size, int recent, Signed s = {}) {
    const json body = {{"needSelfRank", true}, {"page", page}, {"recent", recent}, {"size", size},
                       {"uid", player.userId}};
    // The same order by name as in an upload: recent comes between page and requestId, which is
    // the one difference from the text of the all-time query.
    const std::string text = std::string(GameService::kClientSecret) + "|trovix3d|trovix3d|true|" +
                             std::to_string(page) + "|" + std::to_string(recent) + "|" + s.requestId + "|" +
                             std::to_string(size) + "|" + std::to_string(s.timestamp) + "|" + player.userId;
    return Post("/rank/api/v1/app/findRank", body, s.Headers(text));
  }
  json Post(const std::string& path, const json& body, const httplib::Headers& headers) {
    const auto reply = client.Post(path, headers, body.dump(), "application/json");
    EXPECT_TRUE(reply);
    // A request without an answer fails the check above and gives null, so the caller's comparison
    // fails too instead of reading an empty result.
    return reply ? json::parse(reply->body) : json();
  }
  // Turns n into an id of 32 hex digits, so 10 ends in "0a". The same n gives the same id with a
  // new timestamp, which is how a test repeats a request.
  static Signed Fresh(int n) {
    Signed s;
    char id[40];
    std::snprintf(id, sizeof id, "%032x", static_cast<unsigned>(n));
    s.requestId = id;
    return s;
  }

  GameService service;
  httplib::Client client{service.Url()};
  GameService::Player ann = service.SignInGuest("ann's device");
  GameService::Player bob = service.SignInGuest("bob's device");
};

TEST_F(RankRoutes, UploadsRankByWeightThenEarlierReach) {
  // The name contains the separator of the signing text and letters outside ASCII; both must
  // survive signing and storing.
  EXPECT_EQ(Up(ann, "Ann | Ñandú", 5, 30, Fresh(1))["code"], 1);
  const json bobs = Up(bob, "Bob", 5, 40, Fresh(2));
  ASSERT_EQ(bobs["code"], 1);
  EXPECT_EQ(bobs["data"]["selfTotalRank"], 1);
  EXPECT_EQ(bobs["data"]["selfMonthRank"], 2);  // same weight, Ann reached it first
  // A smaller upload keeps the stored weight.
  EXPECT_EQ(Up(ann, "Ann | Ñandú", 1, 10, Fresh(3))["data"]["selfTotalRank"], 2);

  const json total = Total(ann, 1, 20, Fresh(4));
  ASSERT_EQ(total["code"], 1);
  EXPECT_EQ(total["data"]["selfTotalRank"], 2);
  ASSERT_EQ(total["data"]["list"].size(), 2u);
  EXPECT_EQ(total["data"]["list"][0]["uid"], bob.userId);
  EXPECT_EQ(total["data"]["list"][1]["weight"], 30);
  EXPECT_EQ(total["data"]["list"][1]["name"], "Ann | Ñandú");
  // Two rows fit on the first page, so the second is empty but still a success.
  EXPECT_EQ(Total(ann, 2, 20, Fresh(5))["data"]["list"].size(), 0u);

  const json month = Month(ann, 1, 20, 2, Fresh(6));
  ASSERT_EQ(month["code"], 1);
  ASSERT_EQ(month["data"]["list"].size(), 2u);
  EXPECT_EQ(month["data"]["list"][0]["selfMonthRank"], 1);
  // The first row is ann, who asks, and recent is 2, so hers lists two months; bob's row gets no
  // history.
  EXPECT_EQ(month["data"]["list"][0]["monthList"].size(), 2u);
  EXPECT_EQ(month["data"]["list"][1]["monthList"].size(), 0u);
  EXPECT_EQ(month["data"]["list"][0]["weekList"], json::array());
}

TEST_F(RankRoutes, APageBelowTheRowsTheGameShowsIsRefused) {
  ASSERT_EQ(Up(ann, "Ann", 5, 30, Fresh(1))["code"], 1);
  // Page 50 of 20 skips 980 rows and so starts within the first 1000. Page 51 skips exactly 1000
  // and is refused, as is page 11 of 100.
  EXPECT_EQ(Total(ann, 50, 20, Fresh(2))["code"], 1) << "the last page the game asks for";
  EXPECT_EQ(Month(ann, 10, 100, 1, Fresh(3))["code"], 1);
  for (const auto& [page, size] : {std::pair(51, 20), std::pair(11, 100), std::pair(1'000'000, 100)}) {
    // Adding page and size keeps the ids apart: 71 and 72, then 111 and 112, then 1000100 and
    // 1000101. A repeated id would be refused for that reason instead.
    const json total = Total(ann, page, size, Fresh(page + size));
    EXPECT_EQ(total["code"], code::kBadRequest) << page;
    EXPECT_EQ(total["msg"], "the page starts below the first 1000 rows of the board");
    EXPECT_EQ(Month(ann, page, size, 1, Fresh(page + size + 1))["code"], code::kBadRequest) << page;
  }
}

TEST_F(RankRoutes, ADeletedPlayerLeavesTheBoards) {
  ASSERT_EQ(Up(bob, "Bob", 9, 90, Fresh(1))["code"], 1);
  ASSERT_EQ(Up(ann, "Ann", 5, 50, Fresh(2))["data"]["selfTotalRank"], 2);
  ASSERT_EQ(service.Data("DELETE", bob.token)["code"], 1);
  // The same weights are sent again under a new id, since the places in an upload's reply are
  // worked out at that moment: ann moves up from second once bob's rows are gone.
  const json up = Up(ann, "Ann", 5, 50, Fresh(3));
  EXPECT_EQ(up["data"]["selfTotalRank"], 1);
  EXPECT_EQ(up["data"]["selfMonthRank"], 1);
  const json total = Total(ann, 1, 20, Fresh(4));
  EXPECT_EQ(total["data"]["total"], 1);
  EXPECT_EQ(total["data"]["list"].size(), 1u);
}

TEST_F(RankRoutes, RefusesWhatIsNotSignedFreshOrOwned) {
  ASSERT_EQ(Up(ann, "Ann", 1, 1, Fresh(1))["code"], 1);
  EXPECT_EQ(Up(ann, "Ann", 1, 1, Fresh(1))["code"], code::kClientRefused);  // repeated requestId
  Signed stale = Fresh(2);
  // The text is signed with this older time too, so the signature is right and only the age can be
  // the reason for the refusal.
  stale.timestamp -= 301;
  EXPECT_EQ(Up(ann, "Ann", 1, 1, stale)["code"], code::kClientRefused);
  EXPECT_EQ(Up(ann, "Anna", 1, 1, Fresh(3), "", "Ann")["code"], code::kClientRefused);  // a changed signed field
  EXPECT_EQ(Up(ann, "Ann", 1, 1, Fresh(4), bob.token)["code"], code::kTokenInvalid);    // another player's token
  EXPECT_EQ(Up(ann, std::string(33, 'x'), 1, 1, Fresh(5))["code"], code::kBadRequest);
  EXPECT_EQ(Up(ann, "A\tb", 1, 1, Fresh(6))["code"], code::kBadRequest);
  // One more than the largest page size, 100.
  EXPECT_EQ(Total(ann, 1, 101, Fresh(7))["code"], code::kBadRequest);
  EXPECT_EQ(Total(ann, 0, 20, Fresh(8))["code"], code::kBadRequest);
  EXPECT_EQ(Month(ann, 1, 20, 13, Fresh(9))["code"], code::kBadRequest);
  // A player without a row still gets a successful answer, with 0 for no place.
  EXPECT_EQ(Total(bob, 1, 20, Fresh(10))["data"]["selfTotalRank"], 0);  // no row yet
  // There are no signing headers either, so the shape of the body is judged before the signature.
  EXPECT_EQ(Post("/rank/api/v1/app/findTotalRank", json::array(), {})["code"], code::kBadRequest);
}

// The ids are kept in the database: a restart forgets none of them before their ten minutes are over.
TEST_F(RankRoutes, AnUploadReplayedAfterARestartIsRefusedUntilItsIdExpires) {
  ASSERT_EQ(Up(ann, "Ann", 3, 30, Fresh(1))["code"], 1);
  service.Start();
  const json replayed = Up(ann, "Ann", 3, 30, Fresh(1));
  EXPECT_EQ(replayed["code"], code::kClientRefused);
  EXPECT_EQ(replayed["msg"], "repeated requestId");
  EXPECT_EQ(Up(ann, "Ann", 3, 30, Fresh(2))["code"], 1);

  const auto offset = service.DatabaseFile().parent_path() / "offset";
  // Moves the service's clock one second past the window, so the test need not wait for the id to
  // expire.
  std::ofstream(offset) << kIdWindow + 1;
  service.Start({"--time-offset-file", offset.string()});
  Signed later = Fresh(1);
  // The request's own time has to move with the service's clock, or it would be refused as stale
  // and say nothing about the id.
  later.timestamp += kIdWindow + 1;
  EXPECT_EQ(Up(ann, "Ann", 3, 30, later)["code"], 1);
  // The accepted upload stored the id anew, so it is taken again at once.
  EXPECT_EQ(Up(ann, "Ann", 3, 30, later)["code"], code::kClientRefused);
}

// The signing text of an upload body as the game writes it: texts as they are, numbers in decimal.
std::string SignedText(const json& value) {
  // A text goes in without quotes, which dump would add.
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  return value.dump();
}

TEST_F(RankRoutes, UploadsOutsideWhatTheGameCanEarnOrWriteAreRefused) {
  // Changes are laid over a valid body and the result is signed as sent. The signature therefore
  // fits even for a number in uid, and a refusal can only come from the values.
  const auto up = [&](json changes, int n) {
    json body = {{"addition", R"({"isBoughtBattlePass":false})"},
                 {"head", nullptr},
                 {"monthWeight", 5},
                 {"name", "Ann"},
                 {"needRank", 1},
                 {"totalWeight", 30},
                 {"uid", ann.userId},
                 {"weekWeight", 0}};
    body.update(changes);
    const Signed s = Fresh(n);
    std::string text = std::string(GameService::kClientSecret) + "|trovix3d|" + SignedText(body["addition"]) + "|trovix3d";
    for (const char* key : {"monthWeight", "name", "needRank"}) text += "|" + SignedText(body[key]);
    text += "|" + s.requestId + "|" + std::to_string(s.timestamp);
    for (const char* key : {"totalWeight", "uid", "weekWeight"}) text += "|" + SignedText(body[key]);
    return Post("/rank/api/v1/app/upRank", body, s.Headers(text, ann.token));
  };
  const int64_t most = 2'147'483'647;  // the most stars a save can count
  // The limit is tested from both sides: 2147483648 is refused and 2147483647 is accepted for both
  // weights. The accepted case comes last and is the only one that may leave a row.
  const std::pair<json, int> cases[] = {
      {{{"totalWeight", int64_t{1} << 40}}, code::kBadRequest},
      {{{"monthWeight", int64_t{1} << 40}}, code::kBadRequest},
      {{{"totalWeight", std::numeric_limits<int64_t>::max()}}, code::kBadRequest},
      {{{"totalWeight", most + 1}}, code::kBadRequest},
      {{{"monthWeight", -1}}, code::kBadRequest},
      {{{"addition", std::string(1'500'000, 'a')}}, code::kBadRequest},
      {{{"addition", 7}}, code::kBadRequest},
      {{{"name", "   "}}, code::kBadRequest},
      {{{"uid", 12345}}, code::kBadRequest},
      {{{"totalWeight", most}, {"monthWeight", most}}, code::kSuccess},
  };
  // The cases use ids 101 to 110, clear of the 200 of the query below.
  int n = 100;
  for (const auto& [changes, expected] : cases) {
    const json reply = up(changes, ++n);
    EXPECT_EQ(reply["code"], expected) << changes.dump().substr(0, 80) << " " << reply.dump().substr(0, 200);
  }
  const json total = Total(ann, 1, 20, Fresh(200));
  // One row with the highest weight shows that no refused upload was stored.
  ASSERT_EQ(total["data"]["list"].size(), 1u);
  EXPECT_EQ(total["data"]["list"][0]["weight"], most);
}

TEST_F(RankRoutes, QueriesWithAUidThatIsNotATextAreRefused) {
  for (const char* path : {"/rank/api/v1/app/findTotalRank", "/rank/api/v1/app/findRank"}) {
    // The path findTotalRank does not end with findRank, so this picks out the monthly query,
    // which also needs recent in its body and its text.
    const bool month = std::string(path).ends_with("findRank");
    const json body = month ? json{{"needSelfRank", true}, {"page", 1}, {"recent", 1}, {"size", 20}, {"uid", 42}}
                            : json{{"needSelfRank", true}, {"page", 1}, {"size", 20}, {"uid", 42}};
    const Signed s = Fresh(month ? 1 : 2);
    // The number 42 is signed in decimal, so the signature holds and the type of uid is what gets
    // refused.
    const std::string text = std::string(GameService::kClientSecret) + "|trovix3d|trovix3d|true|1|" +
                             (month ? "1|" : "") + s.requestId + "|20|" + std::to_string(s.timestamp) + "|42";
    const json reply = Post(path, body, s.Headers(text));
    EXPECT_EQ(reply["code"], code::kBadRequest) << path << " " << reply.dump();
  }
}

TEST_F(RankRoutes, TheMonthIssueIsTheServicesUtcMonth) {
  const auto reply = client.Get("/common/GetMonthIssue", {{"CommonServiceToken", GameService::kServiceToken}});
  ASSERT_TRUE(reply);
  const json body = json::parse(reply->body);
  EXPECT_EQ(body["code"], 1);
  EXPECT_EQ(body["msg"], "");
  char month[16];
  const std::time_t now = std::time(nullptr);
  // Both sides use UTC and the form "2030-01", seven characters, so the machine's time zone does
  // not matter.
  std::strftime(month, sizeof month, "%Y-%m", std::gmtime(&now));
  EXPECT_EQ(body["data"], month);
  const auto refused = client.Get("/common/GetMonthIssue", {{"CommonServiceToken", "wrong"}});
  EXPECT_EQ(json::parse(refused->body)["code"], code::kClientRefused);
}

}  // namespace
}  // namespace server
