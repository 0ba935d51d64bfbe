// The team tables of a database kept before the member count and the names' index were: both are made once, then
// kept.
#include <gtest/gtest.h>

#include "server/accounts.h"
#include "server/database.h"
#include "server/saves.h"
#include "server/teams.h"
#include "support/headless_engine.h"

namespace {

// Builds the tables in their old form by hand, then opens Teams on them twice.
TEST(TeamStore, TeamsKeptBeforeTheirMemberCountGetItOnceAndKeepIt) {
  testing_support::TempDir dir;
  server::Database database(dir.Path() / "service.db");
  server::Accounts accounts(database);
  server::RequestLimits limits;
  server::Saves saves(database, limits);
  {
    // Uncommitted statements would be lost with the transaction, so the block commits before Teams
    // is created.
    server::Transaction old(database);
    old.Run(
        "CREATE TABLE teams (id TEXT PRIMARY KEY, name TEXT NOT NULL, badge TEXT NOT NULL, description TEXT NOT NULL,"
        " type TEXT NOT NULL, required_level INTEGER NOT NULL, created INTEGER NOT NULL)");
    old.Run(
        "CREATE TABLE team_members (id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL UNIQUE REFERENCES"
        " users ON DELETE CASCADE, team_id TEXT NOT NULL REFERENCES teams ON DELETE CASCADE, is_leader INTEGER NOT"
        " NULL, helps INTEGER NOT NULL, joined INTEGER NOT NULL)");
    old.Run("INSERT INTO teams VALUES ('t1', 'Sorters', 'team-icon-1', '', 'Open', 0, 0)");
    for (const char* user : {"ann", "bob"}) {
      // The users must come before the members, whose user_id refers to them.
      old.Run("INSERT INTO users VALUES (?, 'guest', ?)", {user, user});
      old.Run("INSERT INTO team_members (user_id, team_id, is_leader, helps, joined) VALUES (?, 't1', 0, 0, 0)", {user});
    }
    old.Commit();
  }
  // This must see the old tables already filled, as the count of 2 has to come from their rows.
  server::Teams teams(database, {.teamSize = 2});
  EXPECT_EQ(teams.GetMyTeam("ann")["data"]["members"], 2);
  EXPECT_EQ(teams.GetTeams("ann", "")["data"][0]["members"], 2);  // full, after the teams with room: none
  // Parts from the start and the end of the name, in another case and down to a single letter, all
  // find the team.
  for (const char* part : {"Sorters", "SORT", "rs", "s"}) EXPECT_EQ(teams.GetTeams("ann", part)["data"].size(), 1u);
  // The account is deleted without a call to Teams, and the stored count must still fall from 2 to
  // 1.
  accounts.Delete("bob");
  EXPECT_EQ(teams.GetMyTeam("ann")["data"]["members"], 1);
  // Opening the database again must keep the 1, neither restoring the first count nor listing the
  // team twice.
  server::Teams again(database, {.teamSize = 2});
  EXPECT_EQ(again.GetMyTeam("ann")["data"]["members"], 1);
  EXPECT_EQ(again.GetTeams("ann", "rs")["data"].size(), 1u) << "indexed once";
}

}  // namespace
