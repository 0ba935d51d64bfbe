// The service's database: its write-ahead log is copied back and kept short, and a checkpoint that
// cannot complete says so.
#include "server/database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <string>

#include "support/headless_engine.h"
#include "support/log_capture.h"

namespace {

using namespace testing_support;
using namespace std::chrono_literals;

// Each test drives the log by hand and measures it through the file SQLite keeps beside the
// database. The counter rows grows with each insert made through Write, whichever database it goes
// to, so it matches Rows() only while a test writes to the fixture's own database.
class DatabaseLog : public testing::Test {
 protected:
  DatabaseLog() { Write(database, 0, "CREATE TABLE blobs (body TEXT NOT NULL)"); }

  void Write(std::size_t bytes) { Write(database, bytes); }
  // Everything goes into one transaction, so the log grows by a single commit. Bytes are rounded
  // up to whole rows: 64 KiB is 65536 bytes and takes 9 rows of 8000, one byte takes one row, and
  // zero runs only the first statement.
  void Write(server::Database& into, std::size_t bytes, const char* first = "SELECT 1") {
    server::Transaction transaction(into);
    transaction.Run(first);
    for (std::size_t written = 0; written < bytes; written += kRow.size(), ++rows)
      transaction.Run("INSERT INTO blobs VALUES (?)", {kRow});
    transaction.Commit();
  }
  std::uintmax_t LogBytes() const { return std::filesystem::file_size(file.string() + "-wal"); }
  std::string Rows() { return server::Snapshot(database).Run("SELECT count(*) FROM blobs").at(0).at(0); }

  inline static const std::string kRow = std::string(8000, 'x');
  TempDir dir;
  std::filesystem::path file = dir.Path() / "service.db";
  // The test runs every checkpoint itself.
  server::Database database{file, {.checkpointInterval = 1h, .logBytes = 256 << 10}};
  int rows = 0;
};

TEST_F(DatabaseLog, ACheckpointCopiesTheLogIntoTheDatabaseAndEmptiesALongOne) {
  Write(64 << 10);
  const auto small = database.Checkpoint();
  EXPECT_TRUE(small.complete);
  EXPECT_GT(small.logPages, 0) << "the checkpoint found the log";
  EXPECT_GT(std::filesystem::file_size(file), 64u << 10);

  Write(2 << 20);
  EXPECT_GT(LogBytes(), 2u << 20);
  EXPECT_TRUE(database.Checkpoint().complete);
  Write(1);
  EXPECT_LE(LogBytes(), 256u << 10) << "a log beyond its bound starts again, cut back by the next commit";
  EXPECT_GT(std::filesystem::file_size(file), 2u << 20);
  EXPECT_EQ(Rows(), std::to_string(rows));
}

TEST_F(DatabaseLog, ACheckpointThatAReaderHoldsUpIsLoggedUntilItCompletes) {
  Write(64 << 10);
  LogCapture log;
  {
    // SQLite cannot copy log pages newer than an open reader's view, so what is written after the
    // read below stays in the log until this block ends.
    server::Snapshot reader(database);
    reader.Run("SELECT count(*) FROM blobs");  // reads the log as it was
    Write(1 << 20);
    const auto held = database.Checkpoint();
    EXPECT_FALSE(held.complete);
    EXPECT_LT(held.copiedPages, held.logPages);
    database.Checkpoint();
    EXPECT_EQ(log.Count("the log of " + file.string() + " could not be copied back into it"), 1) << "said once";
    Write(64 << 10);
    EXPECT_EQ(Rows(), std::to_string(rows)) << "writes go on";
  }
  EXPECT_TRUE(database.Checkpoint().complete);
  EXPECT_TRUE(log.Contains("the log of " + file.string() + " is copied back into it again"));
  Write(1);
  EXPECT_LE(LogBytes(), 256u << 10);
}

TEST_F(DatabaseLog, AWriteWaitsWhileTheLogIsLongerThanItsMost) {
  // With both the interval and the longest wait at an hour, only the explicit checkpoint below can
  // let the waiting write through in time.
  server::Database bounded(
      dir.Path() / "bounded.db",
      {.checkpointInterval = 1h, .logBytes = 256 << 10, .mostLogBytes = 1 << 20, .longestWait = 1h});
  Write(bounded, 0, "CREATE TABLE blobs (body TEXT NOT NULL)");
  Write(bounded, 2 << 20);
  auto waiting = std::async(std::launch::async, [&] { Write(bounded, 1); });
  EXPECT_EQ(waiting.wait_for(100ms), std::future_status::timeout);
  bounded.Checkpoint();
  EXPECT_EQ(waiting.wait_for(20s), std::future_status::ready) << "the log started again";
}

TEST_F(DatabaseLog, AWriteWaitsForTheLogNoLongerThanItsLongestWait) {
  const auto file = dir.Path() / "slow.db";
  // No checkpoint runs here, so the one-byte write can only go on by using up its 50 ms. The limit
  // of 1 << 20 is the 1048576 in the message.
  server::Database slow(
      file, {.checkpointInterval = 1h, .logBytes = 256 << 10, .mostLogBytes = 1 << 20, .longestWait = 50ms});
  Write(slow, 0, "CREATE TABLE blobs (body TEXT NOT NULL)");
  Write(slow, 2 << 20);
  LogCapture log;
  Write(slow, 1);
  EXPECT_TRUE(log.Contains("the log of " + file.string() + " stays longer than 1048576 bytes; writing on"));
}

}  // namespace
