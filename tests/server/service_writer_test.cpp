// What one player's write does to the others: reads go on beside it, and a player's own uploads merge
// one after another.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/web/url.h"
#include "foundation/http/service_code.h"
#include "server/database.h"
#include "support/game_service.h"

namespace {

using nlohmann::json;
using namespace testing_support;
namespace code = foundation::service_code;

// Every test runs against a started service in which one guest is signed in, and watches from
// outside how writes behave. One opens the service's own database file, holds a write transaction
// and reads through the service meanwhile. Another uploads large values and polls that file's
// size, and the last lets several threads write to one save before reading it back. The service is
// declared before the player because her initialiser signs in through it.
class ServiceWriter : public testing::Test {
 protected:
  json Get(const std::string& target) { return service.Call("GET", target, "Bearer " + ann.token); }

  GameService service;
  GameService::Player ann = service.SignInGuest("ann's device");
};

TEST_F(ServiceWriter, ReadsAreAnsweredWhileAWriteHoldsTheDatabase) {
  service.Data("POST", ann.token, R"({"User.maxPassedLevel": 80, "Account.name": "ann"})");
  const json team = {
      {"name", "Sorters"}, {"badge", "team-icon-3"}, {"description", "hi"}, {"type", "Open"}, {"requiredLevel", 50}};
  const json created = service.Call("POST", "/team/CreateTeam", "Bearer " + ann.token, team.dump());
  ASSERT_EQ(created["code"], code::kSuccess) << created.dump();
  // The query, projection and sort are JSON, whose braces and quotes must be percent-escaped to
  // stand in a URL.
  const std::string members =
      "/ranking/get?query=" + engine::url::Escape(json{{"Team.TeamId", created["data"]["id"]}}.dump()) +
      "&projection=" +
      engine::url::Escape(R"({"Account.name":1,"Account.photoUrl":1,"User.sumStar":1,"User.maxlv":1,"Team":1})") +
      "&sort=" + engine::url::Escape(R"({"User.maxlv":-1})") + "&limit=50";

  server::Database database(service.DatabaseFile());
  const server::Transaction writing(database);  // holds the write lock until the test ends
  // The transaction is still open here, so a route that needed the write lock to answer could not
  // get it.
  for (const std::string& target :
       std::vector<std::string>{"/data", "/team/GetMyTeam", "/team/GetTeams", "/team/GetJoinTeamApplies",
                                "/team/GetBoards", "/team/GetLives", "/team/GetLastRequestingLift", members}) {
    const json reply = Get(target);
    EXPECT_EQ(reply["code"], code::kSuccess) << target << " " << reply.dump();
  }
}

TEST_F(ServiceWriter, WritesAreCopiedFromTheLogIntoTheDatabaseFile) {
  const json quarter = std::string(250'000, 'x');
  for (int record = 0; record < 3; ++record) {
    json body;
    for (int field = 0; field < 4; ++field) body["R" + std::to_string(record) + ".f" + std::to_string(field)] = quarter;
    ASSERT_EQ(service.Data("POST", ann.token, body.dump())["code"], code::kSuccess);
  }
  // The time only ends a test that has failed.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Only the database file is measured, so an upload that still sits in the log does not count
  // until it is copied over.
  while (std::filesystem::file_size(service.DatabaseFile()) < (3u << 20) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_GE(std::filesystem::file_size(service.DatabaseFile()), 3u << 20);
}

TEST_F(ServiceWriter, APlayersUploadsAtOnceAllLand) {
  constexpr int kUploaders = 8, kUploads = 10;
  {
    // A jthread joins when it is destroyed, so leaving this block waits for all 80 uploads before
    // the save is read.
    std::vector<std::jthread> uploaders;
    for (int i = 0; i < kUploaders; ++i)
      uploaders.emplace_back([&, i] {
        // Each thread has a field to itself and writes 0 to 9 in order, so a merge from a stale
        // save would show as a field that is missing or below 9.
        for (int n = 0; n < kUploads; ++n)
          service.Data("POST", ann.token, json{{"User.f" + std::to_string(i), n}}.dump());
      });
  }
  const json user = service.Data("GET", ann.token)["data"]["User"];
  for (int i = 0; i < kUploaders; ++i) EXPECT_EQ(user["f" + std::to_string(i)], kUploads - 1) << i;
}

}  // namespace
