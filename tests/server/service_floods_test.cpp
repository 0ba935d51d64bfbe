// Fresh guests and their teams from several addresses: bounded by address, by account and by the service's
// storage, while the players already there keep signing in and saving.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "foundation/http/service_code.h"
#include "support/game_service.h"

namespace server {
namespace {

using nlohmann::json;
using testing_support::GameService;
namespace code = foundation::service_code;

const json kTeam = {
    {"name", "Sorters"}, {"badge", "team-icon-3"}, {"description", ""}, {"type", "Open"}, {"requiredLevel", 0}};

json SignIn(const GameService& service, const std::string& device, const std::string& from = "127.0.0.1") {
  return service.RequestToken({{"external_token", device}}, from);
}

GameService::Player Player(const json& reply) { return {reply["data"]["user"]["UserId"], reply["data"]["token"]}; }

TEST(ServiceFloods, OneAddressMakesSoManyNewAccountsAnHourAndTheOthersAndKnownPlayersGoOn) {
  const GameService service({"--address-accounts", "3"});
  for (int i = 0; i < 3; ++i) ASSERT_EQ(SignIn(service, "fresh " + std::to_string(i), "127.0.0.2")["code"], 1);
  const json refused = SignIn(service, "fresh 3", "127.0.0.2");
  EXPECT_EQ(refused["code"], code::kTooMany);
  EXPECT_EQ(refused["msg"], "too many new players from this address; try again in an hour");
  EXPECT_EQ(SignIn(service, "fresh 0", "127.0.0.2")["code"], 1);  // a known player is no newcomer
  EXPECT_EQ(SignIn(service, "fresh 3", "127.0.0.3")["code"], 1);
  EXPECT_EQ(SignIn(service, "fresh 4")["code"], 1);
}

TEST(ServiceFloods, TeamsFoundedAreBoundedPerAccountAndPerAddress) {
  const GameService service({"--account-teams", "2", "--address-teams", "3"});
  const auto found = [&](const GameService::Player& player) {
    return service.Call("POST", "/team/CreateTeam", "Bearer " + player.token, kTeam.dump());
  };
  const auto leave = [&](const GameService::Player& player) {
    service.Call("POST", "/team/LeaveTeam", "Bearer " + player.token,
                 json{{"AlternateLeaderSort", "{'User.maxlv':-1}"}, {"UserName", ""}}.dump());
  };
  const auto ann = service.SignInGuest("ann"), bob = service.SignInGuest("bob"), cid = service.SignInGuest("cid");
  ASSERT_EQ(found(ann)["code"], 1);
  EXPECT_EQ(found(ann)["msg"], "AlreadyInTeam");  // a team not made counts for nothing
  leave(ann);
  ASSERT_EQ(found(ann)["code"], 1);
  leave(ann);
  json refused = found(ann);
  EXPECT_EQ(refused["code"], code::kTooMany);
  EXPECT_EQ(refused["msg"], "too many teams founded; try again in an hour");
  ASSERT_EQ(found(bob)["code"], 1);
  refused = found(cid);
  EXPECT_EQ(refused["code"], code::kTooMany);
  EXPECT_EQ(refused["msg"], "too many teams founded from this address; try again in an hour");
}

// 1 MiB a record, 3 a save: fresh accounts fill 7/8 of an 8 MiB bound, then no newcomer gets in; the players that
// are there sign in and save what does not grow, and grow until the whole bound is taken.
TEST(ServiceFloods, PastItsStorageBoundTheServiceTakesNoNewcomersAndNoGrowthButServesItsPlayers) {
  const GameService service({"--storage-mb", "8", "--address-accounts", "0", "--disk-reserve-mb", "0"});
  const auto ann = service.SignInGuest("ann");
  ASSERT_EQ(service.Data("POST", ann.token, json{{"User.level", 1}}.dump())["code"], 1);
  const auto record = [](int r) {  // 1 MB, in values of 250 KB
    json fields = json::object();
    for (int f = 0; f < 4; ++f) fields["Big" + std::to_string(r) + ".f" + std::to_string(f)] = std::string(250'000, 'x');
    return fields;
  };
  const auto fill = [&](const GameService::Player& player, int from, int to) {
    int code = code::kSuccess;
    for (int r = from; r < to && code == code::kSuccess; ++r) code = service.Data("POST", player.token, record(r).dump())["code"];
    return code;
  };
  std::vector<GameService::Player> fresh;
  json signIn;
  for (int i = 0; i < 20; ++i) {
    signIn = SignIn(service, "fresh " + std::to_string(i));
    if (signIn["code"] != code::kSuccess) break;
    fresh.push_back(Player(signIn));
    ASSERT_EQ(fill(fresh.back(), 0, 2), code::kSuccess) << i;
  }
  EXPECT_EQ(signIn["code"], code::kStorageFull);
  EXPECT_EQ(signIn["msg"], "the service is full: it takes no new players for now");
  EXPECT_GE(fresh.size(), 2u);
  EXPECT_LE(fresh.size(), 4u);
  const json team = service.Call("POST", "/team/CreateTeam", "Bearer " + ann.token, kTeam.dump());
  EXPECT_EQ(team["code"], code::kStorageFull);
  EXPECT_EQ(team["msg"], "the service is full: it takes no new teams for now");

  EXPECT_EQ(SignIn(service, "ann")["code"], code::kSuccess);
  EXPECT_EQ(service.Data("POST", ann.token, json{{"User.level", 2}}.dump())["code"], code::kSuccess);
  EXPECT_EQ(fill(fresh[0], 2, 3), code::kSuccess);  // the last eighth is the players' own
  const json grown = service.Data("POST", fresh[1].token, record(2).dump());
  EXPECT_EQ(grown["code"], code::kStorageFull) << grown.dump();
  EXPECT_EQ(grown["msg"], "the service is full: no save may grow for now");
  EXPECT_EQ(service.Data("POST", ann.token, json{{"User.level", 3}}.dump())["code"], code::kSuccess);
  EXPECT_EQ(service.Data("GET", ann.token)["data"]["User"]["level"], 3);

  // What goes makes room again.
  ASSERT_EQ(service.Data("DELETE", fresh[0].token)["code"], code::kSuccess);
  EXPECT_EQ(service.Data("POST", fresh[1].token, record(2).dump())["code"], code::kSuccess);
}

}  // namespace
}  // namespace server
