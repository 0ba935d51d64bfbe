// An energy gift that the service hands over while the collecting game dies: the next start adds its energy, once.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/committed.h"
#include "support/game_clients.h"
#include "support/headless_engine.h"

namespace online {
namespace {

using testing_support::ClientOptions;
using testing_support::GameClient;

// The gifts the service holds for the player whose save is in the folder.
nlohmann::json GiftsOf(const testing_support::GameService& service, const std::filesystem::path& data) {
  const std::string token = testing_support::Committed(data / "store.db", "Account.token");
  return service.Call("GET", "/team/GetLives", "Bearer " + token);
}

bool Holds(const nlohmann::json& reply) {
  return reply.value("code", 0) == 1 && reply["data"].is_array() && !reply["data"].empty() &&
         !reply["data"][0]["Lives"].empty();
}

TEST(TeamGiftKill, AGiftHandedOverAsTheGameDiesIsAddedAtTheNextStart) {
  testing_support::TempDir bobsPhone;
  const std::filesystem::path bobs = bobsPhone.Path() / "data";
  testing_support::GameClients players({{.name = "Ann", .passedLevel = 119, .gold = 1000},
                                        {.name = "Bob", .passedLevel = 25, .energy = 2, .dataDir = bobs}});
  GameClient& a = players[0];
  GameClient& b = players[1];
  ASSERT_EQ(b.booted.value("ok", false), true) << b.booted.dump();

  // Ann founds a team, Bob joins and asks for energy, Ann helps.
  ASSERT_TRUE(a.Click("Bottom/Team"));
  a.Run(1);
  ASSERT_TRUE(a.Taps({"Buttons/Create"}));
  ASSERT_TRUE(a.Type("TeamCreate/Form/Base/Name", "Sorters"));
  ASSERT_TRUE(a.Click("TeamCreate/Create"));
  a.Run(0.5);
  ASSERT_TRUE(b.Click("Bottom/Team"));
  b.Run(1);
  ASSERT_TRUE(b.Taps({"TeamItem/Root/Card/Join", "TeamJoinDialog/Root/Join"}));
  ASSERT_TRUE(b.Click("Header/Ask/AskBtn"));
  b.Run(0.5);
  a.Run(21);
  ASSERT_TRUE(a.Click("BoardRequestItem/Root/Help"));
  ASSERT_TRUE(Holds(GiftsOf(players.service, bobs)));

  // Bob presses Get; the service hands the gift over and his game dies before it reads the answer.
  ASSERT_TRUE(b.Click("Bottom/GetEnergy"));
  b.Run(1);
  const int energy = b.State()["energy"];
  ASSERT_TRUE(b.Press("GetEnergyCellItem/Root/Card/Get"));
  for (int wait = 0; wait < 100 && Holds(GiftsOf(players.service, bobs)); ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_FALSE(Holds(GiftsOf(players.service, bobs))) << "the service never took the request";
  b.Kill();

  GameClient again(players.service, ClientOptions{.name = "Bob", .dataDir = bobs, .startAgain = true});
  ASSERT_EQ(again.booted.value("ok", false), true) << again.booted.dump();
  again.Run(2);
  EXPECT_EQ(again.State()["energy"], energy + 1) << "the gift's energy, added once at the next start";
  ASSERT_TRUE(again.Click("Bottom/GetEnergy"));
  again.Run(2);
  EXPECT_EQ(again.Text("GetEnergyLayer/Tips/Text"), "No gifts yet. Ask your team for energy!");
  again.Run(2);
  EXPECT_EQ(again.State()["energy"], energy + 1);
}

}  // namespace
}  // namespace online
