// The team search over more teams than a scan would read: any team is found by any part of its name, and the
// names' index follows every founding, rename and end of a team.
#include <gtest/gtest.h>

#include <string>

#include "server/accounts.h"
#include "server/database.h"
#include "server/saves.h"
#include "server/teams.h"
#include "support/headless_engine.h"

namespace server {
namespace {

using nlohmann::json;

constexpr int kTeamSize = 2;

Teams::TeamFields Named(const std::string& name) { return {name, "team-icon-1", "", "Open", 0}; }

struct League {
  // `open` teams of one founder ("Flood 0", ...), then `full` full ones ("Full 0", ...), made straight in the store
  // as a flood leaves them.
  League(int open, int full) {
    Transaction fill(database);
    int users = 0;
    const auto found = [&](const std::string& name, int members) {
      const std::string team = "team" + std::to_string(users);
      fill.Run(
          "INSERT INTO teams (id, name, badge, description, type, required_level, created) VALUES"
          " (?, ?, 'team-icon-1', '', 'Open', 0, 0)",
          {team, name});
      for (int m = 0; m < members; ++m) {
        const std::string user = "user" + std::to_string(users++);
        fill.Run("INSERT INTO users (id, provider, identity) VALUES (?, 'guest', ?)", {user, user});
        fill.Run("INSERT INTO team_members (user_id, team_id, is_leader, helps, joined) VALUES (?, ?, ?, 0, 0)",
                 {user, team, int64_t{m == 0}});
      }
    };
    for (int t = 0; t < open; ++t) found("Flood " + std::to_string(t), 1);
    for (int t = 0; t < full; ++t) found("Full " + std::to_string(t), kTeamSize);
    fill.Run("INSERT INTO users (id, provider, identity) VALUES ('ann', 'guest', 'ann')");
    fill.Commit();
  }

  json Search(const std::string& name) { return teams.GetTeams("ann", name)["data"]; }
  std::size_t Found(const std::string& name) { return Search(name).size(); }

  testing_support::TempDir dir;
  Database database{dir.Path() / "service.db"};
  Accounts accounts{database};
  RequestLimits limits;
  Saves saves{database, limits};
  Teams teams{database, {kTeamSize}};
};

TEST(TeamSearch, FindsTheLastTeamFoundedByAnyPartOfItsName) {
  League league(4'100, 2'100);
  const json made = league.teams.CreateTeam("ann", Named("Sorters Ünd Co"), 1);
  ASSERT_EQ(made["code"], 1);
  const std::string id = made["data"]["id"];
  const struct {
    const char* name;
    std::size_t found;
  } searches[] = {{"Sorters Ünd Co", 1}, {"SORT", 1}, {"rs", 1}, {"S", 1},  {"ünd", 0},
                  {"ÜND", 1},            {"Ünd", 1},  {"Ü", 1},  {"zq", 0}, {"Sorters Und", 0}};
  for (const auto& [name, found] : searches) {
    const json teams = league.Search(name);
    ASSERT_EQ(teams.size(), found) << name;
    if (found) {
      EXPECT_EQ(teams[0]["id"], id) << name;
    }
  }
  // Full teams, beyond as many as a scan would read.
  const json full = league.Search("Full 2099");
  ASSERT_EQ(full.size(), 1u);
  EXPECT_EQ(full[0]["members"], kTeamSize);
  // Many matches: the list's 50, those with room first, in the order they were founded.
  const json many = league.Search("F");
  ASSERT_EQ(many.size(), 50u);
  EXPECT_EQ(many[0]["name"], "Flood 0");
  EXPECT_EQ(many[49]["name"], "Flood 49");
  EXPECT_EQ(league.Search("ul")[0]["name"], "Full 0");
  EXPECT_EQ(league.Found("%"), 0u) << "a wildcard is a character like any other";
}

TEST(TeamSearch, TheIndexFollowsRenamesAndTeamsThatEnd) {
  League league(10, 0);
  ASSERT_EQ(league.teams.CreateTeam("ann", Named("Sorters"), 1)["code"], 1);
  ASSERT_EQ(league.teams.UpdateTeam("ann", Named("Pickers"))["code"], 1);
  for (const char* gone : {"Sorters", "ort", "So"}) EXPECT_EQ(league.Found(gone), 0u) << gone;
  for (const char* name : {"Pickers", "ick", "Pi", "k"}) EXPECT_EQ(league.Found(name), 1u) << name;
  league.teams.LeaveTeam("ann", 1, 2);
  for (const char* name : {"Pickers", "ick", "Pi"}) EXPECT_EQ(league.Found(name), 0u) << name;
  league.accounts.Delete("user3");
  EXPECT_EQ(league.Found("Flood 3"), 0u) << "the team of an account that went";
  EXPECT_EQ(league.Found("Flood"), 9u);
}

}  // namespace
}  // namespace server
