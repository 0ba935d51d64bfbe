// Writes stored together: those that wait while the writer is taken land in one group, each whole or not
// at all, and a write that fails is refused alone.
#include "server/grouped_writes.h"

#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "server/database.h"
#include "support/headless_engine.h"

namespace {

using namespace std::chrono_literals;

class GroupedWritesTest : public testing::Test {
 protected:
  GroupedWritesTest() {
    server::Transaction transaction(database);
    transaction.Run("CREATE TABLE rows (name TEXT PRIMARY KEY)");
    transaction.Commit();
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& row : server::Snapshot(database).Run("SELECT name FROM rows ORDER BY name"))
      names.push_back(row.at(0));
    return names;
  }
  // The time only ends a test that has failed.
  bool AllWaiting(std::size_t count) {
    for (const auto end = std::chrono::steady_clock::now() + 20s; writes.Waiting() < count;) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  testing_support::TempDir dir;
  server::Database database{dir.Path() / "service.db"};
  server::GroupedWrites writes{database};
};

TEST_F(GroupedWritesTest, AWriteThatFailsIsRefusedAloneAndTheRestOfItsGroupLands) {
  // What each write does beside its own row: nothing, throw, or break a rule of the table.
  enum class Then { kNothing, kThrow, kBreak };
  const std::vector<std::pair<std::string, Then>> cases = {
      {"ann", Then::kNothing}, {"bob", Then::kThrow}, {"carl", Then::kNothing},
      {"dora", Then::kBreak},  {"eve", Then::kNothing},
  };
  std::vector<std::optional<std::string>> failures(cases.size());
  {
    // The first write is being stored until every other waits.
    std::promise<void> storing, stored;
    const std::shared_future<void> release = stored.get_future().share();
    std::vector<std::jthread> writers;
    writers.emplace_back([&] {
      writes.Store(
          [&](server::Statements&) {
            storing.set_value();
            release.wait();
          },
          0);
    });
    storing.get_future().wait();
    for (std::size_t i = 0; i < cases.size(); ++i)
      writers.emplace_back([&, i] {
        const auto& [name, then] = cases[i];
        try {
          writes.Store(
              [&](server::Statements& statements) {
                statements.Run("INSERT INTO rows VALUES (?)", {name});
                if (then == Then::kThrow) throw std::runtime_error("refused");
                if (then == Then::kBreak) statements.Run("INSERT INTO rows VALUES (?)", {name});
              },
              name.size());
        } catch (const std::exception& error) {
          failures[i] = error.what();
        }
      });
    EXPECT_TRUE(AllWaiting(cases.size()));
    stored.set_value();
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"ann", "carl", "eve"})) << "none of a failed write is stored";
  EXPECT_EQ(failures[1], "refused");
  EXPECT_TRUE(failures[3].has_value() && failures[3]->find("UNIQUE") != std::string::npos)
      << failures[3].value_or("stored");
  for (const std::size_t stored : {0u, 2u, 4u}) EXPECT_FALSE(failures[stored]) << *failures[stored];
}

TEST_F(GroupedWritesTest, AWriteWhoseTransactionFailsSaysSo) {
  std::optional<server::Transaction> elsewhere;
  server::Database other(dir.Path() / "service.db");
  elsewhere.emplace(other);  // another connection holds the file's write lock
  std::string failure;
  try {
    writes.Store([](server::Statements& statements) { statements.Run("INSERT INTO rows VALUES ('ann')"); }, 3);
  } catch (const server::DatabaseError& error) {
    failure = error.what();
  }
  EXPECT_EQ(failure, "database is locked");
  elsewhere.reset();
  writes.Store([](server::Statements& statements) { statements.Run("INSERT INTO rows VALUES ('ann')"); }, 3);
  EXPECT_EQ(Names(), std::vector<std::string>{"ann"});
}

}  // namespace
