/*
 * Tests the SQLite-backed key-value store for what it must keep when things go wrong: damaged,
 * locked or read-only files, a full disk, and a process killed while writing. Most tests write
 * through one store, cause or lift a fault, and then open a second store on the same file, because
 * only that shows what reached the disk. Behind means writes have not been saved; Held means the
 * store works in memory until CatchUp can save it.
 */
#include "engine/kv_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <map>
#include <thread>

#include "engine/files.h"
#include "support/full_disk.h"
#include "support/headless_engine.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class KeyValue : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  fs::path file = dir.Path() / "store.db";
};

TEST_F(KeyValue, ValuesKeepTheirTypeAcrossAReopen) {
  // The explicit length keeps the zero byte inside the text. The quote and dashes would break a
  // statement that had the value pasted into it.
  const std::string text("a\0'; --", 7);
  {
    KeyValueStore store(file);
    store.SetInt("int", -5);
    store.SetFloat("float", 0.1f);
    store.SetString("text", text);
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    // Looked at while the store is open, so that any files SQLite keeps beside the database are
    // checked too.
    for (const auto& entry : fs::directory_iterator(dir.Path()))
      EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
  }
  KeyValueStore store(file);
  EXPECT_EQ(store.GetInt("int"), -5);
  EXPECT_EQ(store.GetFloat("float"), 0.1f);
  EXPECT_EQ(store.GetString("text"), text);
  // A value of another type counts as absent for the getter, which returns its default.
  EXPECT_EQ(store.GetInt("text", 9), 9);
  EXPECT_FALSE(store.HasKey("gone"));
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("int"));
}

TEST_F(KeyValue, ADamagedFileIsKeptAside) {
  const std::string garbage(5000, 'x');
  files::Write(file, garbage);
  KeyValueStore store(file);
  ASSERT_TRUE(store.MovedAside());
  EXPECT_EQ(files::Read(*store.MovedAside()), garbage);
  store.SetInt("a", 1);
  EXPECT_EQ(store.GetInt("a"), 1);
}

TEST_F(KeyValue, AFileLockedByAnotherProgramIsNotTakenForDamaged) {
  // The temporary store closes at the end of the statement, so the file exists and is free when
  // the other connection locks it.
  KeyValueStore(file).SetInt("a", 1);
  sqlite3* other = nullptr;
  sqlite3_open(file.c_str(), &other);
  sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr);
  EXPECT_FALSE(KeyValueStore(file).MovedAside());
  sqlite3_close(other);
  EXPECT_EQ(KeyValueStore(file).GetInt("a"), 1);
}

TEST_F(KeyValue, AFullDiskLeavesTheStoreBehindAndATransactionWhole) {
  testing_support::FullDisk disk;
  KeyValueStore store(file);
  store.SetInt("a", 1);
  EXPECT_FALSE(store.Behind());
  disk.Fill();
  store.SetInt("b", 2);
  EXPECT_TRUE(store.Behind());
  EXPECT_NE(store.BehindReason().find("full"), std::string::npos) << store.BehindReason();
  disk.Free();
  {
    KeyValueStore::Transaction together(store);
    store.SetInt("c", 3);
    store.SetInt("d", 4);
    disk.Fill();
    // Both writes of the transaction are refused together, and asking again does not turn the
    // failure into a success.
    EXPECT_FALSE(together.Commit());
    EXPECT_FALSE(together.Commit()) << "asked again";
  }
  disk.Free();
  {
    KeyValueStore::Transaction together(store);
    store.SetInt("e", 5);
    KeyValueStore::Transaction inner(store);
    EXPECT_TRUE(inner.Commit()) << "the outermost commits";
    store.SetInt("f", 6);
    EXPECT_TRUE(together.Commit());
    // The transaction object still lives here, but its commit is done, so this write must not wait
    // for the end of the scope.
    store.SetInt("g", 7);  // after the commit, on its own
  }
  EXPECT_FALSE(store.Behind());
  KeyValueStore reopened(file);
  // No rewrite is set, so b, c and d, which failed on the full disk, stay missing even though
  // later commits succeed and the store is no longer behind.
  for (const auto& [key, value] : std::vector<std::pair<std::string, int>>{
           {"a", 1}, {"b", -1}, {"c", -1}, {"d", -1}, {"e", 5}, {"f", 6}, {"g", 7}})
    EXPECT_EQ(reopened.GetInt(key, -1), value) << key;
}

TEST_F(KeyValue, AWriteAfterACommitThatFailedReturnsWhileItsTransactionLives) {
  testing_support::FullDisk disk;
  KeyValueStore store(file);
  disk.Fill();
  {
    KeyValueStore::Transaction together(store);
    store.SetInt("a", 1);
    EXPECT_FALSE(together.Commit());
    disk.Free();
    // The disk has room again, but the failed transaction is still open, so the store stays behind
    // until a write after the scope.
    store.SetInt("b", 2);
    EXPECT_TRUE(store.Behind());
  }
  store.SetInt("c", 3);
  EXPECT_FALSE(store.Behind());
  KeyValueStore reopened(file);
  EXPECT_EQ(reopened.GetInt("a", -1), -1);
  EXPECT_EQ(reopened.GetInt("c", -1), 3);
}

TEST_F(KeyValue, BehindItWritesEverythingAgainAtEachCommitOrNothing) {
  testing_support::FullDisk disk;
  KeyValueStore store(file);
  std::map<std::string, int> held;  // what the program holds
  int rewrites = 0;
  store.SetRewrite(
      [&] {
        ++rewrites;
        for (const auto& [key, value] : held) store.SetInt(key, value);
      },
      0);
  const auto hold = [&](const std::string& key, int value) {
    // Recorded first, because the store may call the rewrite during SetInt and that must already
    // see the new value.
    held[key] = value;
    store.SetInt(key, value);
  };
  hold("gold", 100);
  disk.Fill();
  hold("gold", 50);  // spent, and not on the disk
  hold("hints", 3);
  EXPECT_TRUE(store.Behind());
  disk.Free();
  // Not one key alone: the commit of the next write holds everything.
  store.SetInt("label", 1);
  EXPECT_FALSE(store.Behind());
  // The failed write of 50 puts the store behind. The write of hints then runs the rewrite and
  // fails as well; the write of label runs it again and succeeds.
  EXPECT_EQ(rewrites, 2);
  KeyValueStore reopened(file);
  EXPECT_EQ(reopened.GetInt("gold"), 50);
  EXPECT_EQ(reopened.GetInt("hints"), 3);
  EXPECT_EQ(reopened.GetInt("label"), 1);
}

// What a player had saved, then a store that cannot be opened for writing: it reads the save, keeps every write in
// memory, and once the file can be written again saves all it holds, deletions too.
class HeldStore : public KeyValue {
 protected:
  using Fault = KeyValueStore::SaveFault;

  // The store closes when the constructor ends, so a test starts from a saved file that nobody has
  // open.
  HeldStore() {
    KeyValueStore saved(file);
    saved.SetInt("level", 119);
    saved.SetInt("gold", 1000);
    saved.SetString("name", "Ana");
  }

  // Expects the saved values to be readable, then changes one, adds one and deletes one. The
  // writes must show in this store at once although CatchUp still fails.
  void PlayWhileHeld(KeyValueStore& store, Fault fault) {
    ASSERT_TRUE(store.Held());
    EXPECT_TRUE(store.Behind());
    EXPECT_EQ(store.Fault(), fault) << store.BehindReason();
    EXPECT_EQ(store.GetInt("level"), 119);
    EXPECT_EQ(store.GetInt("gold"), 1000);
    store.SetInt("gold", 900);
    {
      KeyValueStore::Transaction together(store);
      store.SetInt("hints", 3);
      store.DeleteKey("name");
      EXPECT_TRUE(together.Commit()) << "in memory";
    }
    EXPECT_EQ(store.GetInt("gold"), 900);
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_FALSE(store.CatchUp());
    EXPECT_TRUE(store.Held());
  }

  // Call it after PlayWhileHeld and once the fault is gone; it expects that function's changes in
  // the file. The last write shows that the store saves directly again.
  void ExpectSavedOnceWritable(KeyValueStore& store) {
    ASSERT_TRUE(store.CatchUp());
    EXPECT_FALSE(store.Held());
    EXPECT_FALSE(store.Behind());
    EXPECT_EQ(store.Fault(), Fault::kNone);
    store.SetInt("after", 1);
    KeyValueStore reopened(file);
    EXPECT_FALSE(reopened.Held());
    EXPECT_EQ(reopened.GetInt("level"), 119);
    EXPECT_EQ(reopened.GetInt("gold"), 900);
    EXPECT_EQ(reopened.GetInt("hints"), 3);
    EXPECT_FALSE(reopened.HasKey("name"));
    EXPECT_EQ(reopened.GetInt("after"), 1);
  }
};

TEST_F(HeldStore, AFullDiskWithALeftoverSharedMemoryFileIsReadAndSavedOnceFreed) {
  // Three bytes are too few for SQLite's shared-memory file, so it would have to grow, which the
  // full disk prevents. It is written before the disk is filled.
  files::Write(fs::path(file.string() + "-shm"), "abc");
  testing_support::FullDisk disk;
  disk.Fill();
  KeyValueStore store(file);
  PlayWhileHeld(store, Fault::kFull);
  EXPECT_EQ(KeyValueStore(file).GetInt("gold"), 1000) << "nothing reached the file";
  disk.Free();
  ExpectSavedOnceWritable(store);
}

TEST_F(HeldStore, AReadOnlyFolderIsReadAndSavedOnceItTakesWritesAgain) {
  if (::geteuid() == 0)
    GTEST_SKIP() << "root writes into a folder that denies writes; the game binary's test of a "
                    "read-only mount covers it";
  fs::permissions(dir.Path(), fs::perms::owner_write, fs::perm_options::remove);
  KeyValueStore store(file);
  PlayWhileHeld(store, Fault::kReadOnly);
  // Reached even if an assertion in PlayWhileHeld fails, since that only leaves the helper, so the
  // folder does not stay read-only.
  fs::permissions(dir.Path(), fs::perms::owner_write, fs::perm_options::add);
  ExpectSavedOnceWritable(store);
}

TEST_F(HeldStore, ALockedFileIsNeverHeldSoNothingIsWrittenOverWhatItsOwnerWrote) {
  sqlite3* other = nullptr;
  sqlite3_open(file.c_str(), &other);
  sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr);
  KeyValueStore store(file);
  EXPECT_FALSE(store.Held());
  store.SetInt("gold", 5);
  // The owner changes the value after our write of 5 was refused. Had the store kept that 5 to
  // save later, CatchUp would overwrite the 2000.
  sqlite3_exec(other, "UPDATE kv SET value = 2000 WHERE key = 'gold'; COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  store.CatchUp();
  EXPECT_EQ(KeyValueStore(file).GetInt("gold"), 2000);
}

TEST_F(KeyValue, AKilledWriterLosesNoWriteThatReturned) {
  Random random(7);
  int confirmed = 0;
  for (int run = 0; run < 60; ++run) {
    testing_support::ChildProcess writer({testing_support::BuiltProgram("kv_writer"), file});
    // The writer resumes after the last number in the store, which may be one more than was
    // printed. Starting at the confirmed number plus one also checks that unprinted key.
    const int first = confirmed + 1;
    // Most runs are killed while writing, the others wherever start-up has got to.
    if (run % 5 != 0) confirmed = std::stoi(writer.ReadLine().value());
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 15000)));
    writer.Kill();
    while (const auto line = writer.ReadLine()) confirmed = std::stoi(*line);

    KeyValueStore store(file);
    ASSERT_TRUE(store.IsOpen() && !store.MovedAside()) << "run " << run;
    // May be higher than confirmed: the kill can fall between the write and the print. The writer
    // stores the key before "last", so a number in "last" implies its key.
    ASSERT_GE(store.GetInt("last"), confirmed);
    for (int n = first; n <= confirmed; ++n)
      ASSERT_EQ(store.GetString("key" + std::to_string(n)), "value" + std::to_string(n));
  }
}

// The commit hook stops the store as a kill at that commit would: what came before is on the disk, nothing after.
TEST_F(KeyValue, TheCommitHookStopsTheStoreAtItsCommit) {
  for (const int stopAt : {1, 2, 3}) {
    SCOPED_TRACE(stopAt);
    fs::remove_all(dir.Path());
    fs::create_directories(dir.Path());
    {
      KeyValueStore store(file);
      int commits = 0;
      // Returning false stops the store at that commit.
      store.SetCommitHook([&] { return ++commits != stopAt; });
      store.SetInt("alone", 1);  // commit 1
      {
        // Committed by the end of its scope, without a call to Commit, and counted as one commit
        // for both writes.
        KeyValueStore::Transaction together(store);  // commit 2
        store.SetInt("a", 2);
        store.SetInt("b", 3);
      }
      store.SetInt("after", 4);  // commit 3
      EXPECT_EQ(commits, stopAt) << "no commit is tried once stopped";
      EXPECT_FALSE(store.Behind()) << "stopped, not failing";
    }
    KeyValueStore store(file);
    // With stopAt 2, for example, commit 1 is on the disk, and a and b are both missing.
    EXPECT_EQ(store.HasKey("alone"), stopAt > 1);
    EXPECT_EQ(store.HasKey("a"), stopAt > 2);
    EXPECT_EQ(store.HasKey("b"), stopAt > 2);
    EXPECT_FALSE(store.HasKey("after"));
  }
}

}  // namespace
}  // namespace engine
