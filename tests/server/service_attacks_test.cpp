// The service tried as an attacker would: every other player is still answered, nothing is stored
// beyond the limits, and no file outside the patch folder is served.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "engine/files.h"
#include "foundation/http/service_code.h"
#include "server/database.h"
#include "support/game_service.h"
#include "support/raw_connection.h"

namespace {

using nlohmann::json;
using namespace testing_support;
using namespace std::chrono_literals;
namespace code = foundation::service_code;

class ServiceAttacks : public testing::Test {
 protected:
  json Post(const GameService::Player& player, const std::string& body) {
    return service.Data("POST", player.token, body);
  }
  json SaveOf(const GameService::Player& player) { return service.Data("GET", player.token)["data"]; }
  std::size_t TokenRows() {
    server::Database database(service.DatabaseFile());
    return std::stoul(server::Snapshot(database).Run("SELECT count(*) FROM tokens").at(0).at(0));
  }
  // A request that no slow connection may hold up; the time-out only ends a test that has failed.
  bool NormalRequestAnswered() {
    httplib::Client client(service.Url());
    client.set_connection_timeout(20s);
    client.set_read_timeout(20s);
    const auto reply = client.Get("/data", {{"Authorization", "Bearer " + ann.token}});
    return reply && json::parse(reply->body)["code"] == code::kSuccess;
  }

  GameService service;
  GameService::Player ann = service.SignInGuest("ann's device");
};

TEST_F(ServiceAttacks, OversizedUploadsAreRefusedWholeWithTheLimitNamed) {
  json records = json::object();
  for (int i = 0; i < 200; ++i) records["R" + std::to_string(i) + ".f"] = i;
  const std::pair<std::string, std::string> cases[] = {
      {records.dump(), "more than 64 records in one upload"},
      {json{{std::string(4000, 'R') + ".f", 1}}.dump(), "a record name is larger than 64 bytes"},
      {R"({"User.a": ")" + std::string(3 << 20, 'x') + "\"}", "the body is larger than 2097152 bytes"},
  };
  for (const auto& [body, message] : cases) {
    const json reply = Post(ann, body);
    EXPECT_EQ(reply["code"], code::kBadRequest);
    EXPECT_EQ(reply["msg"], message);
  }
  // A record grows only up to its limit, however many uploads it takes.
  const std::string quarter = "\"" + std::string(250'000, 'x') + "\"";
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(Post(ann, "{\"Big.f" + std::to_string(i) + "\": " + quarter + "}")["code"], code::kSuccess);
  EXPECT_EQ(Post(ann, R"({"Big.g": )" + quarter + "}")["msg"], "the record Big would be larger than 1048576 bytes");
  EXPECT_EQ(SaveOf(ann)["Big"].size(), 4u);
  EXPECT_EQ(Post(ann, R"({"User.level": 3})")["code"], code::kSuccess) << "the connection was closed cleanly";
}

TEST_F(ServiceAttacks, SlowAndSilentConnectionsHoldNoWorker) {
  std::vector<std::unique_ptr<RawConnection>> slow;
  for (int i = 0; i < 100; ++i) {
    slow.push_back(std::make_unique<RawConnection>(service.Port()));
    if (i % 2 == 0) slow.back()->Send("POST /data HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n");
    if (i % 4 == 1) slow.back()->Send("POST /data HTTP/1.1\r\nContent-Length: 100\r\n\r\n{\"User.");
  }
  for (int round = 0; round < 3; ++round) {
    for (auto& connection : slow) connection->Send("X-Drip: 1\r\n");
    EXPECT_TRUE(NormalRequestAnswered()) << round;
  }
}

TEST_F(ServiceAttacks, ASaveGrowsOnlyUpToItsCap) {
  const std::string quarter = "\"" + std::string(250'000, 'x') + "\"";
  const auto records = [&](int first, int count) {
    std::string body = "{";
    for (int record = first; record < first + count; ++record)
      for (int field = 0; field < 4; ++field)
        body += "\"Big" + std::to_string(record) + ".f" + std::to_string(field) + "\": " + quarter + ",";
    body.back() = '}';
    return body;
  };
  EXPECT_EQ(Post(ann, records(0, 2))["code"], code::kSuccess);
  EXPECT_EQ(Post(ann, records(2, 2))["code"], code::kSuccess);
  const json refused = Post(ann, R"({"Big4.f": )" + quarter + "}");
  EXPECT_EQ(refused["code"], code::kBadRequest);
  EXPECT_EQ(refused["msg"], "the save would be larger than 4194304 bytes");
  EXPECT_FALSE(SaveOf(ann).contains("Big4"));
  EXPECT_EQ(Post(ann, R"({"User.level": 3})")["code"], code::kSuccess) << "within the cap";
  EXPECT_EQ(Post(ann, R"({"Big0.f0": ""})")["code"], code::kSuccess);
  EXPECT_EQ(Post(ann, R"({"Big4.f": "small"})")["code"], code::kSuccess) << "room again";
}

TEST_F(ServiceAttacks, AReplyBeyondItsBoundIsRefusedAndLogged) {
  EXPECT_EQ(Post(ann, R"({"User.level": 1})")["code"], code::kSuccess);
  {  // a save stored before the cap held it
    server::Database database(service.DatabaseFile());
    server::Transaction transaction(database);
    for (const char* record : {"Old1", "Old2", "Old3"})
      transaction.Run("INSERT INTO saves VALUES (?, ?, ?)",
                      {ann.userId, record, "\"" + std::string(3 << 20, 'x') + "\""});
    transaction.Commit();
  }
  service.CaptureOutput();
  const json reply = service.Data("GET", ann.token);
  EXPECT_EQ(reply["code"], code::kServiceFault);
  EXPECT_EQ(reply["msg"], "the reply is larger than 8388608 bytes");
  EXPECT_NE(engine::files::Read(service.OutputFile())
                .value_or("")
                .find("the reply to GET /data is larger than 8388608 bytes"),
            std::string::npos);
  EXPECT_EQ(Post(ann, R"({"User.level": 2})")["code"], code::kSuccess) << "the save may stay as large as it was";
}

TEST_F(ServiceAttacks, RepliesThatNobodyReadsHoldNoWorker) {
  engine::files::Write(service.PatchDir() / "big.bin", std::string(16 << 20, 'p'));
  std::vector<std::unique_ptr<RawConnection>> readers;
  for (int i = 0; i < 48; ++i) {
    readers.push_back(std::make_unique<RawConnection>(service.Port(), "127.0.0.2", 4096));
    readers.back()->Send("GET /patch/big.bin HTTP/1.1\r\n\r\n");
  }
  EXPECT_TRUE(NormalRequestAnswered());
}

TEST_F(ServiceAttacks, OneAddressCannotTakeTheConnectionsOfOthers) {
  std::vector<std::unique_ptr<RawConnection>> idle;
  for (int i = 0; i < 4'100; ++i) idle.push_back(std::make_unique<RawConnection>(service.Port(), "127.0.0.2"));
  EXPECT_TRUE(NormalRequestAnswered());
}

TEST_F(ServiceAttacks, AConnectionBeyondItsAddressesShareIsClosedAtOnce) {
  service.Start({"--address-connections", "3"});
  std::vector<std::unique_ptr<RawConnection>> held;
  for (int i = 0; i < 3; ++i) held.push_back(std::make_unique<RawConnection>(service.Port(), "127.0.0.2"));
  RawConnection beyond(service.Port(), "127.0.0.2");
  bool closed = false;
  EXPECT_EQ(beyond.ReadToEnd(20s, &closed), "");
  EXPECT_TRUE(closed);
  EXPECT_TRUE(NormalRequestAnswered()) << "from another address";
  for (auto& connection : held) {
    connection->Send("GET /data HTTP/1.1\r\nConnection: close\r\n\r\n");
    EXPECT_TRUE(connection->ReadToEnd(20s).starts_with("HTTP/1.1 200")) << "within the share";
  }
}

TEST_F(ServiceAttacks, ASlowConnectionIsClosed) {
  RawConnection dripping(service.Port()), silent(service.Port());
  dripping.Send("GET /data HTTP/1.1\r\n");
  bool closed = false;
  std::string reply;
  for (int line = 0; line < 60 && !closed; ++line) {
    dripping.Send("X-Drip: 1\r\n");
    reply += dripping.ReadToEnd(500ms, &closed);
  }
  EXPECT_TRUE(closed) << "still open after 30 s of dripped headers";
  EXPECT_TRUE(reply.starts_with("HTTP/1.1 408")) << reply;
  silent.ReadToEnd(30s, &closed);
  EXPECT_TRUE(closed);
}

TEST_F(ServiceAttacks, KeepAliveAndPipelinedRequestsAreServedInOrder) {
  RawConnection connection(service.Port());
  const std::string get = "GET /data HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + ann.token + "\r\n\r\n";
  const std::string body = R"({"User.level": 7})";
  connection.Send("POST /data HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + ann.token +
                  "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body + get +
                  "GET /data HTTP/1.1\r\nConnection: close\r\n\r\n");
  bool closed = false;
  const std::string replies = connection.ReadToEnd(20s, &closed);
  EXPECT_TRUE(closed);
  EXPECT_NE(replies.find(R"("data":{"User":{"level":7}})"), std::string::npos) << replies;
  EXPECT_EQ(std::ranges::count(replies, 'H'), 3) << "three replies";
}

TEST_F(ServiceAttacks, RequestsBeyondTheLimitsAreAnsweredAndClosed) {
  const std::string auth = "Authorization: Bearer " + ann.token + "\r\n";
  const std::pair<std::string, std::string> cases[] = {
      {"GET /data HTTP/1.1\r\nX-Big: " + std::string(20'000, 'x') + "\r\n\r\n", "HTTP/1.1 431"},
      {"POST /data HTTP/1.1\r\n" + auth + "Content-Length: 1000000000\r\n\r\n{",
       R"({"code":400,"data":null,"msg":"the body is larger than 2097152 bytes"})"},
      {"POST /data HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\n{\"User", "HTTP/1.1 411"},
      {"POST /data HTTP/1.1\r\nContent-Length: 1e9\r\n\r\n", "HTTP/1.1 400"},
      {"POST /data HTTP/1.1\r\n" + auth +
           "Expect: 100-continue\r\nContent-Length: 16\r\nConnection: close\r\n\r\n"
           R"({"User.level":5})",
       R"({"code":1,"data":null,"msg":"success"})"},
  };
  for (const auto& [request, answer] : cases) {
    RawConnection connection(service.Port());
    connection.Send(request);
    bool closed = false;
    const std::string reply = connection.ReadToEnd(20s, &closed);
    EXPECT_TRUE(closed) << answer;
    EXPECT_NE(reply.find(answer), std::string::npos) << reply;
  }
  EXPECT_EQ(SaveOf(ann)["User"]["level"], 5);
}

TEST_F(ServiceAttacks, AnAccountKeepsItsNewestTokensAndExpiredOnesArePurged) {
  std::vector<GameService::Player> sessions;
  for (int i = 0; i < 12; ++i) sessions.push_back(service.SignInGuest("ann's device"));
  EXPECT_EQ(Post(ann, "{}")["code"], code::kTokenInvalid);
  EXPECT_EQ(Post(sessions[1], "{}")["code"], code::kTokenInvalid);
  for (std::size_t i = 2; i < sessions.size(); ++i) EXPECT_EQ(Post(sessions[i], "{}")["code"], code::kSuccess) << i;
  EXPECT_EQ(TokenRows(), 10u);

  service.Start({"--token-lifetime", "1"});
  service.SignInGuest("bob's device");
  std::this_thread::sleep_for(2100ms);  // bob's token has expired
  service.SignInGuest("carl's device");
  EXPECT_EQ(TokenRows(), 11u) << "ann's ten and carl's";
}

TEST_F(ServiceAttacks, SignInsAreLimitedPerDeviceAndPerAddress) {
  service.Start({"--device-sign-ins", "3", "--address-sign-ins", "6"});
  const auto signIn = [&](const std::string& device) { return service.RequestToken({{"external_token", device}}); };
  for (int i = 0; i < 3; ++i) EXPECT_EQ(signIn("ann's device")["code"], code::kSuccess);
  const json refused = signIn("ann's device");
  EXPECT_EQ(refused["code"], code::kTooMany);
  EXPECT_EQ(refused["msg"], "too many sign-ins; try again in a minute");
  EXPECT_TRUE(refused["data"].is_null());
  EXPECT_EQ(signIn("bob's device")["code"], code::kSuccess);
  EXPECT_EQ(signIn("carl's device")["code"], code::kSuccess);
  EXPECT_EQ(signIn("dora's device")["code"], code::kSuccess) << "the refused one is not counted";
  EXPECT_EQ(signIn("eve's device")["code"], code::kTooMany) << "six from this address";
}

TEST_F(ServiceAttacks, ARefusedSignInSpendsNothingOfItsAddress) {
  service.Start({"--device-sign-ins", "2", "--address-sign-ins", "4"});
  const auto signIn = [&](const std::string& device) {
    return service.RequestToken({{"external_token", device}})["code"];
  };
  for (int i = 0; i < 2; ++i) EXPECT_EQ(signIn("ann's device"), code::kSuccess);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(signIn("ann's device"), code::kTooMany);
  EXPECT_EQ(signIn("bob's device"), code::kSuccess);
  EXPECT_EQ(signIn("carl's device"), code::kSuccess);
  EXPECT_EQ(signIn("dora's device"), code::kTooMany) << "four from this address";
}

TEST_F(ServiceAttacks, PatchFilesAreOnlyRegularFilesInsideTheFolder) {
  engine::files::Write(service.PatchDir() / "ok.txt", "ok");
  engine::files::Write(service.PatchDir().parent_path() / "private.txt", "private");
  std::filesystem::create_symlink("/etc/passwd", service.PatchDir() / "passwd");
  std::filesystem::create_symlink(service.PatchDir().parent_path() / "private.txt", service.PatchDir() / "p.txt");
  std::filesystem::create_directories(service.PatchDir() / "folder");
  httplib::Client client(service.Url());
  client.set_url_encode(false);
  EXPECT_EQ(client.Get("/patch/ok.txt")->body, "ok");
  for (const char* path : {"/patch/passwd", "/patch/p.txt", "/patch/ok.txt%00.png", "/patch/ok.txt%00", "/patch/folder",
                           "/patch/%2fetc%2fpasswd", "/patch/"})
    EXPECT_EQ(client.Get(path)->status, 404) << path;
}

}  // namespace
