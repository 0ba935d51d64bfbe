/*
 * Gives the team tests three signed-in guests and thin helpers that build a request and unwrap its
 * reply. SetUp signs each guest in before saving a level and a name, because both writes go out
 * under the guest's token. The helpers mostly hand back the reply or its data unjudged, so a test
 * can expect a refusal as easily as a success. GoogleTest builds a new fixture for each test, so
 * the service object and the players are not carried over.
 */
#pragma once
// Players of the real service calling its team routes directly, as any HTTP client can.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/web/url.h"
#include "foundation/http/service_code.h"
#include "support/game_service.h"

namespace server_testing {

using nlohmann::json;
using Player = testing_support::GameService::Player;
namespace code = foundation::service_code;

inline const json kTeam = {
    {"name", "Sorters"}, {"badge", "team-icon-3"}, {"description", "hi"}, {"type", "Open"}, {"requiredLevel", 50}};
inline const char* const kByHighest = "{'User.maxlv':-1}";

inline json With(json base, const json& changes) {
  // The base is taken by value, so kTeam stays untouched. The merge works on top-level keys: a key
  // in changes replaces the one in base, and a new key is added.
  base.update(changes);
  return base;
}

class TeamServiceTest : public testing::Test {
 protected:
  // Three players with levels 120, 60 and 10.
  void SetUp() override {
    ann = NewPlayer("ann", 120);
    bob = NewPlayer("bob", 60);
    cat = NewPlayer("cat", 10);
  }

  Player NewPlayer(const std::string& name, int level) {
    const auto player = service.SignInGuest(name + "'s device");
    SetLevel(player, level);
    SetName(player, name);
    return player;
  }
  void SetLevel(const Player& player, int level) {
    service.Data("POST", player.token, json{{"User.maxPassedLevel", level}}.dump());
  }
  // The name the player's save keeps.
  void SetName(const Player& player, const std::string& name) {
    // Join and Leave send "x" as UserName, so a reply that shows "bob" must have taken it from
    // this save.
    service.Data("POST", player.token, json{{"Account.name", name}}.dump());
  }
  json Get(const Player& player, const std::string& target) {
    return service.Call("GET", target, "Bearer " + player.token);
  }
  json Post(const Player& player, const std::string& path, const json& body) {
    return service.Call("POST", "/team/" + path, "Bearer " + player.token, body.dump());
  }
  std::string Create(const Player& player, json fields = kTeam) {
    const json reply = Post(player, "CreateTeam", fields);
    EXPECT_EQ(reply["code"], code::kSuccess) << reply.dump();
    return reply["data"].value("id", "");
  }
  json Join(const Player& player, const std::string& teamId) {
    return Post(player, "JoinTeam", {{"TeamId", teamId}, {"RequiredLevelField", "User.maxlv"}, {"UserName", "x"}});
  }
  json Leave(const Player& player, const std::string& sort = kByHighest) {
    return Post(player, "LeaveTeam", {{"AlternateLeaderSort", sort}, {"UserName", "x"}});
  }
  json MyTeam(const Player& player) { return Get(player, "/team/GetMyTeam")["data"]; }
  json Members(const Player& player, const std::string& teamId) {
    const std::string query = json{{"Team.TeamId", teamId}}.dump();
    return Get(player, "/ranking/get?query=" + engine::url::Escape(query) + "&projection=" +
                           engine::url::Escape(
                               R"({"Account.name":1,"Account.photoUrl":1,"User.sumStar":1,"User.maxlv":1,"Team":1})") +
                           "&sort=" + engine::url::Escape(R"({"User.maxlv":-1})") + "&limit=50");
  }
  std::string LeaderOf(const std::string& teamId) {
    // Asks as cat, whose account outlives the deletions of ann and bob. The caller needs no place
    // in the team to read its members.
    const json members = Members(cat, teamId)["data"];
    for (const json& member : members)
      if (member["projection"]["Team"]["IsLeader"] == true) return member["userId"];
    return "";
  }
  json Board(const Player& player) {
    const json reply = Get(player, "/team/GetBoards");
    // A refused call becomes a null json, so a test can compare the board of a player without a
    // team with json().
    return reply["code"] == code::kSuccess ? reply["data"][0]["Boards"] : json();
  }
  json Applies(const Player& leader) { return Get(leader, "/team/GetJoinTeamApplies")["data"]; }
  json Lives(const Player& player) { return Get(player, "/team/GetLives")["data"][0]["Lives"]; }
  std::string LastRequest(const Player& player) {
    const json last = Get(player, "/team/GetLastRequestingLift")["data"];
    return last.is_object() ? last.value("guid", "") : "";
  }
  // Opening the file truncates it, so a second call replaces the offset instead of adding to it.
  // The temporary stream closes at the end of the statement, so the number is written before the
  // next request. It matters to a service started with --time-offset-file.
  void MoveClock(int64_t seconds) { std::ofstream(offsetFile) << seconds; }

  testing_support::GameService service;
  // Must stay declared after service, whose database path its initializer reads.
  std::filesystem::path offsetFile = service.DatabaseFile().parent_path() / "offset";
  Player ann, bob, cat;
};

}  // namespace server_testing
