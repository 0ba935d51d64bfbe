// A save on a data folder the game cannot write, as a phone may have it: a read-only mount, or a full disk that
// still holds the 3-byte shared-memory file a killed run left behind. The game process runs in a mount namespace
// of its own (`unshare -r -m`, no root needed), on a small memory file system over its data folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "data/db.h"
#include "data/prop_id.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "engine/files.h"
#include "engine/kv_store.h"
#include "shell/language/language_manager.h"
#include "support/child_process.h"
#include "support/full_disk.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"

namespace {

namespace fs = std::filesystem;
using testing_support::BuiltProgram;
using testing_support::ChildProcess;

struct Folder {
  const char* name;
  const char* make;  // shell lines that make "$D" so
  const char* free;  // and writable again
  const char* notice;
};

const Folder kFolders[] = {
    {"ReadOnlyMount", R"(mount -o remount,bind,ro "$D")", R"(mount -o remount,bind,rw "$D")",
     "Your progress cannot be saved: the game's data folder is read-only."},
    {"FullDiskWithALeftoverSharedMemoryFile",
     R"(printf abc > "$D/store.db-shm"; dd if=/dev/zero of="$D/fill" bs=4096 2>/dev/null || true)",
     R"(rm -f "$D/fill")", "Your progress cannot be saved: the device's storage is full."},
};

// The game client in the namespace, over a copy of `save` in "$D"; the folder is made writable again once the
// file `free` exists.
std::string Script(const Folder& folder) {
  return std::string(R"(set -e
mount -t tmpfs -o size=8m tmpfs "$D"
cp -a "$SAVE/." "$D/"
)") + folder.make +
         R"(
( i=0; while [ ! -e "$FREE" ] && [ $i -lt 2400 ]; do sleep 0.05; i=$((i+1)); done; )" +
         folder.free + R"( ) &
exec "$CLIENT" --service "" --data-dir "$D"
)";
}

class UnwritableSave : public testing::TestWithParam<Folder> {
 protected:
  void SetUp() override {
    if (ChildProcess({"unshare", "-r", "-m", "true"}).Wait() != 0)
      GTEST_SKIP() << "unprivileged user and mount namespaces are not available here";
    // A player at level 120 with 1,000 gold, who has ended the game.
    testing_support::RunningGame game({.passedLevel = 119, .dataDir = work.Path() / "save"});
    data::DB::Bag().SetProp(data::ToString(data::PropID::Money), 1000);
    game.engine.reset();
    fs::create_directories(mount);
  }

  nlohmann::json Ask(ChildProcess& client, const std::string& command) {
    EXPECT_TRUE(client.WriteLine(command)) << command;
    const auto line = client.ReadLine();
    return line ? nlohmann::json::parse(*line) : nlohmann::json{{"ok", false}, {"error", "the client ended"}};
  }

  // The store as the game's namespace sees it. SQLite would follow the /proc link back into this namespace, so the
  // files are copied out first, while the game waits for its next command.
  std::pair<int, int> SavedLevelAndGold(pid_t game) const {
    const fs::path there = fs::path("/proc") / std::to_string(game) / "root" / mount.relative_path();
    const fs::path copy = work.Path() / "look";
    fs::remove_all(copy);
    fs::create_directories(copy);
    for (const char* file : {"store.db", "store.db-wal"})
      if (fs::exists(there / file)) fs::copy_file(there / file, copy / file);
    const engine::KeyValueStore saved(copy / "store.db");
    return {saved.GetInt("User.maxPassedLevel", -1), saved.GetInt("Bag.prop.Money", -1)};
  }

  testing_support::TempDir work;
  fs::path mount = work.Path() / "data";
};

TEST_P(UnwritableSave, ShowsTheSavedProgressSaysWhyAndSavesAllOnceWritable) {
  const Folder& folder = GetParam();
  ChildProcess client({"unshare", "-r", "-m", "sh", "-c", Script(folder)},
                      {"D=" + mount.string(), "SAVE=" + (work.Path() / "save").string(),
                       "FREE=" + (work.Path() / "free").string(), "CLIENT=" + BuiltProgram("gameclient").string()},
                      work.Path() / "client.err", true);
  const auto booted = client.ReadLine();
  ASSERT_TRUE(booted) << engine::files::Read(work.Path() / "client.err").value_or("");
  EXPECT_EQ(nlohmann::json::parse(*booted)["gold"], 1000);
  EXPECT_EQ(Ask(client, "text LevelButton")["text"], "Level 120") << "the home of the saved level, not the tutorial";
  EXPECT_EQ(Ask(client, "shown SaveFailureNotice/Text")["shown"], true);
  EXPECT_EQ(Ask(client, "text SaveFailureNotice/Text")["text"], folder.notice);

  EXPECT_EQ(Ask(client, "gold 900")["gold"], 900);
  Ask(client, "run 3");
  EXPECT_EQ(Ask(client, "shown SaveFailureNotice/Text")["shown"], true);
  EXPECT_EQ(SavedLevelAndGold(client.Pid()), std::pair(119, 1000)) << "nothing reached the folder";

  // The folder takes writes again while the game runs; it tries once a second.
  engine::files::Write(work.Path() / "free", "");
  for (int second = 0; second < 30 && Ask(client, "shown SaveFailureNotice/Text")["shown"] == true; ++second) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Ask(client, "run 1");
  }
  EXPECT_EQ(Ask(client, "shown SaveFailureNotice/Text")["shown"], false);
  EXPECT_EQ(SavedLevelAndGold(client.Pid()), std::pair(119, 900)) << "what the game held is saved";
  Ask(client, "gold 800");
  EXPECT_EQ(SavedLevelAndGold(client.Pid()), std::pair(119, 800)) << "and each write after it at once";
  Ask(client, "quit");
}

INSTANTIATE_TEST_SUITE_P(Folders, UnwritableSave, testing::ValuesIn(kFolders),
                         [](const testing::TestParamInfo<Folder>& info) { return std::string(info.param.name); });

// The same full disk inside one test process, through SQLite's file system: the strip speaks the player's language
// and goes once the disk has room.
TEST(UnwritableSaveInProcess, TheStripSpeaksThePlayersLanguageAndGoesOnceTheDiskHasRoom) {
  testing_support::FullDisk disk;
  testing_support::RunningGame game({.passedLevel = 119});
  data::DB::Bag().SetProp(data::ToString(data::PropID::Money), 1000);
  game.engine.reset();
  engine::files::Write(game.dataDir / "store.db-shm", "abc");
  disk.Fill("store.db");
  game.Restart();
  EXPECT_EQ(data::DB::User().MaxPassedLevel(), 119);
  EXPECT_EQ(testing_support::TextAt("SaveFailureNotice/Text"), kFolders[1].notice);
  shell::LanguageManager::Instance().SetLanguage("Spanish");
  game.Seconds(1.5);
  EXPECT_EQ(testing_support::TextAt("SaveFailureNotice/Text"),
            "No se puede guardar tu progreso: el almacenamiento del dispositivo está lleno.");
  data::DB::Bag().SetProp(data::ToString(data::PropID::Money), 900);

  disk.Free();
  game.Seconds(1.5);
  EXPECT_EQ(testing_support::FindNode("SaveFailureNotice/Text"), nullptr) << "the strip has gone";
  game.engine.reset();
  game.Restart();
  EXPECT_EQ(data::DB::Bag().GetProp(data::PropID::Money), 900);
  EXPECT_EQ(data::DB::User().MaxPassedLevel(), 119);
}

}  // namespace
