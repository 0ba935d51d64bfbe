/*
 * Runs the real service program against a database of its own and checks it from outside: over
 * HTTP, by its exit codes and by the bytes it leaves on disk. Two guests, ann and bob, sign in
 * before each fixture test, and their tokens then select whose save is read, written or deleted.
 * Calling Start again restarts the service on the same data, which is how the tests tell stored
 * state from state held in memory.
 */
#include "support/game_service.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "foundation/http/service_code.h"

namespace {

using nlohmann::json;
using namespace testing_support;
namespace code = foundation::service_code;

class GameServiceTest : public testing::Test {
 protected:
  json RequestToken(std::map<std::string, std::string> fields) { return service.RequestToken(std::move(fields)); }
  json SaveOf(const GameService::Player& player) { return service.Data("GET", player.token)["data"]; }
  int Post(const GameService::Player& player, const std::string& body) {
    return service.Data("POST", player.token, body)["code"];
  }

  // The order of these members matters: the client needs the address of a running service, and
  // both sign-ins need the service to answer.
  GameService service;
  httplib::Client client{service.Url()};
  GameService::Player ann = service.SignInGuest("ann's device");
  GameService::Player bob = service.SignInGuest("bob's device");
};

TEST_F(GameServiceTest, AnIdentityKeepsItsUserIdAcrossRestarts) {
  const auto googleUser = [&](const std::string& token, const std::string& device) {
    return RequestToken({{"provider", "google"}, {"external_token", token}, {"guest_external_token", device}})
        .at("data")
        .at("user");
  };
  const json google = googleUser("ann's device", "bob's device");
  EXPECT_EQ(google["ProviderId"], "google");
  // The Google token has the same text as ann's guest device and the request names bob's device as
  // its guest, yet three ids come out. The provider is therefore part of an identity.
  EXPECT_EQ((std::set<std::string>{ann.userId, bob.userId, google["UserId"]}).size(), 3u);

  service.Start();
  const auto again = service.SignInGuest("ann's device");
  EXPECT_EQ(again.userId, ann.userId);
  EXPECT_NE(again.token, ann.token);
  // Another guest device in the request does not move the Google identity to another user.
  EXPECT_EQ(googleUser("ann's device", "a third device")["UserId"], google["UserId"]);
}

TEST_F(GameServiceTest, RefusesBadTokenRequests) {
  const std::pair<const char*, const char*> cases[] = {
      {"client_id", "other"}, {"client_secret", "wrong"}, {"client_secret", ""},     {"provider", "myspace"},
      {"scope", "admin"},     {"external_token", ""},     {"grant_type", "password"}};
  for (const auto& [field, value] : cases) {
    const json reply = RequestToken({{field, value}});
    EXPECT_NE(reply["code"], code::kSuccess) << field;
    EXPECT_NE(reply["msg"], "") << field;
    // The reply is const, so reading a key with brackets requires it to exist: a refusal still
    // carries code, msg and data.
    EXPECT_TRUE(reply["data"].is_null() && !reply.contains("access_token")) << field;
  }
}

TEST_F(GameServiceTest, KeysAddressFieldsAndTheirMembers) {
  EXPECT_EQ(SaveOf(ann), json::object());
  Post(ann, R"({"User.maxPassedLevel": 12, "Bag.prop.Hint": 1, "Bag.prop": {"Money": 5}, "Bag.old": {"a": 1}})");
  // The number is 2^53 + 1, which a double would round to 9007199254740992, so it must be kept as
  // an integer. The empty array replaces the object stored before, while Hint survives beside the
  // new Money. The key with SQL in it and the value with a zero character must come back as plain
  // text.
  Post(ann, R"({"Bag.prop.Money": 9007199254740993, "Bag.old": [], "x'); DROP TABLE saves;--.name": "é\u0000'"})");
  service.Start();
  EXPECT_EQ(SaveOf(ann), json::parse(R"({"User": {"maxPassedLevel": 12},
      "Bag": {"prop": {"Hint": 1, "Money": 9007199254740993}, "old": []},
      "x'); DROP TABLE saves;--": {"name": "é\u0000'"}})"));
}

TEST_F(GameServiceTest, AMalformedUploadIsRefusedWhole) {
  const std::string deepValue = std::string(100000, '[') + std::string(100000, ']');
  const std::string deepKey = "User.a" + std::string(100000, '.');
  // The fourth body starts with a valid key and then has one without a dot. The empty save checked
  // at the end shows that A.ok was not stored before the bad key was met.
  for (const std::string& body : std::vector<std::string>{"", "{", "[1]", R"({"A.ok": 1, "User": 2})", R"({".a": 1})",
                                                          R"({"User.a":)" + deepValue + "}", "{\"" + deepKey + "\":1}"})
    EXPECT_EQ(Post(ann, body), code::kBadRequest) << body.substr(0, 40);
  EXPECT_EQ(SaveOf(ann), json::object());
}

TEST_F(GameServiceTest, OnlyTheTokenSaysWhoseDataIsReadOrDeleted) {
  Post(ann, R"({"User.sumStar": 1})");
  EXPECT_EQ(SaveOf(bob), json::object());
  Post(bob, R"({"User.sumStar": 2})");

  const std::string annsDevice = R"({"GuestDeviceid": "ann's device"})";
  for (const std::string& token : {std::string(), ann.userId, std::string("' OR '1'='1")})
    for (const char* method : {"GET", "POST", "DELETE"})
      EXPECT_EQ(service.Data(method, token, method[0] == 'G' ? "" : annsDevice)["code"], code::kTokenInvalid);

  // The body names ann's device but the token is bob's: bob's account goes and ann's save stays.
  EXPECT_EQ(service.Data("DELETE", bob.token, annsDevice)["code"], code::kSuccess);
  EXPECT_EQ(SaveOf(ann)["User"]["sumStar"], 1);
  EXPECT_EQ(Post(bob, R"({"User.sumStar": 3})"), code::kTokenInvalid) << "a late upload must not revive the account";
  EXPECT_EQ(SaveOf(service.SignInGuest("bob's device")), json::object());
}

TEST_F(GameServiceTest, AnExpiredTokenIsRefused) {
  service.Start({"--token-lifetime", "0"});
  EXPECT_EQ(Post(service.SignInGuest("ann's device"), "{}"), code::kTokenInvalid);
  // Ann's token was issued before the restart and still works, so a token's expiry is fixed when
  // it is issued, not by the lifetime in force when it is used.
  EXPECT_EQ(Post(ann, "{}"), code::kSuccess);
}

TEST_F(GameServiceTest, ConcurrentUploadsAllArrive) {
  std::vector<std::future<int>> uploads;
  // Each upload sets a different member of the same field. If two of them read and rewrote Bag
  // over each other, fewer than 27 members would be left.
  for (int i = 0; i < 27; ++i)
    uploads.push_back(std::async(std::launch::async, [this, i] {
      return Post(ann, json{{"Bag.f" + std::to_string(i), i}}.dump());
    }));
  for (auto& upload : uploads) EXPECT_EQ(upload.get(), code::kSuccess);
  EXPECT_EQ(SaveOf(ann)["Bag"].size(), 27u);
}

TEST_F(GameServiceTest, StoresNoCredentialInClear) {
  const std::string file = service.DatabaseFile();
  // Recent writes may still be only in the write-ahead log, so both files are searched. Finding
  // ann's user id proves that the search covers her row, which gives the two misses below their
  // meaning.
  const std::string stored = engine::files::Read(file).value() + engine::files::Read(file + "-wal").value_or("");
  EXPECT_NE(stored.find(ann.userId), std::string::npos);
  EXPECT_EQ(stored.find(ann.token), std::string::npos);
  EXPECT_EQ(stored.find("ann's device"), std::string::npos);
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(GameServiceTest, TheClockNeedsTheServiceToken) {
  const auto ask = [&](const char* token) {
    return json::parse(client.Get("/common/time?format=yyyyMMddHHmmss", {{"CommonServiceToken", token}})->body);
  };
  EXPECT_EQ(ask("wrong")["code"], code::kClientRefused);
  // The format yyyyMMddHHmmss gives 4 + 2 + 2 + 2 + 2 + 2 = 14 characters.
  EXPECT_EQ(ask(GameService::kServiceToken)["data"].get<std::string>().size(), 14u);
}

TEST_F(GameServiceTest, ServesPatchFilesAndNothingBesideThem) {
  engine::files::Write(service.PatchDir() / "android/1.0/version.txt", "42");
  EXPECT_EQ(client.Get("/patch/android/1.0/version.txt")->body, "42");
  // The client must send these paths as they are written, or the service would not see the dots
  // and escapes under test.
  client.set_url_encode(false);
  for (const char* path : {"/patch/../service.db", "/patch/%2e%2e/service.db", "/patch/android/../../service.db",
                           "/patch//../service.db", "/patch/android/1.0/missing"})
    EXPECT_EQ(client.Get(path)->status, 404) << path;
}

TEST_F(GameServiceTest, DoesNotStartOnATakenPortOrABrokenDatabase) {
  const auto exitCode = [](const std::string& port, const std::string& database) {
    return ChildProcess({BuiltProgram("gameservice"), "--port", port, "--db", database}).Wait();
  };
  const TempDir dir;
  const std::string url = service.Url();
  // The fixture's service still holds this port, so binding it again fails with exit code 1. A
  // port above 65535 is a usage error and gives 2.
  EXPECT_EQ(exitCode(url.substr(url.rfind(':') + 1), dir.Path() / "second.db"), 1);
  EXPECT_EQ(exitCode("70000", dir.Path() / "second.db"), 2);
  const std::string garbage(4096, 'x');
  engine::files::Write(dir.Path() / "broken.db", garbage);
  EXPECT_EQ(exitCode("0", dir.Path() / "broken.db"), 1);
  // A file that is not a database must be left as it was, not replaced by a new one.
  EXPECT_EQ(engine::files::Read(dir.Path() / "broken.db"), garbage);
}

TEST(GameServiceProgram, PortZeroPicksAFreePortAndPrintsIt) {
  const TempDir dir;
  ChildProcess program({BuiltProgram("gameservice"), "--port", "0", "--db", dir.Path() / "service.db"});
  // The printed line has to start with the port number, or stoi throws. The request carries no
  // token, so the expected refusal is enough to show that the service answers there.
  const auto reply = httplib::Client("127.0.0.1", std::stoi(program.ReadLine().value())).Get("/data");
  ASSERT_TRUE(reply);
  EXPECT_EQ(json::parse(reply->body)["code"], code::kTokenInvalid);
}

}  // namespace
