#include "engine/kv_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <thread>

#include "engine/files.h"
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
  const std::string text("a\0'; --", 7);
  {
    KeyValueStore store(file);
    store.SetInt("int", -5);
    store.SetFloat("float", 0.1f);
    store.SetString("text", text);
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    for (const auto& entry : fs::directory_iterator(dir.Path()))
      EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
  }
  KeyValueStore store(file);
  EXPECT_EQ(store.GetInt("int"), -5);
  EXPECT_EQ(store.GetFloat("float"), 0.1f);
  EXPECT_EQ(store.GetString("text"), text);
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
  KeyValueStore(file).SetInt("a", 1);
  sqlite3* other = nullptr;
  sqlite3_open(file.c_str(), &other);
  sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr);
  EXPECT_FALSE(KeyValueStore(file).MovedAside());
  sqlite3_close(other);
  EXPECT_EQ(KeyValueStore(file).GetInt("a"), 1);
}

TEST_F(KeyValue, AKilledWriterLosesNoWriteThatReturned) {
  Random random(7);
  int confirmed = 0;
  for (int run = 0; run < 60; ++run) {
    testing_support::ChildProcess writer({testing_support::BuiltProgram("kv_writer"), file});
    const int first = confirmed + 1;
    // Most runs are killed while writing, the others wherever start-up has got to.
    if (run % 5 != 0) confirmed = std::stoi(writer.ReadLine().value());
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 15000)));
    writer.Kill();
    while (const auto line = writer.ReadLine()) confirmed = std::stoi(*line);

    KeyValueStore store(file);
    ASSERT_TRUE(store.IsOpen() && !store.MovedAside()) << "run " << run;
    ASSERT_GE(store.GetInt("last"), confirmed);
    for (int n = first; n <= confirmed; ++n)
      ASSERT_EQ(store.GetString("key" + std::to_string(n)), "value" + std::to_string(n));
  }
}

}  // namespace
}  // namespace engine
