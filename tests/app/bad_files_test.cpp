// Damaged files at start-up: the game starts, one error in the run's log file names the file, and the
// player's data is kept (a damaged save is moved aside, never written over).
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include "data/config/config_manager.h"
#include "data/config/load_order.h"
#include "data/db.h"
#include "data/records/account.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "engine/app_version.h"
#include "engine/asset_bundle.h"
#include "engine/files.h"
#include "engine/random.h"
#include "foundation/logging/engine_log_adaptation.h"
#include "foundation/text/strings.h"
#include "packbundles/bundle_packer.h"
#include "play/flow/game_manager.h"
#include "play/flow/revive_config.h"
#include "support/game_service.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/web_wait.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;
using data::DB;
using testing::HasSubstr;

// The entries of the run's log file at the level of errors.
std::vector<std::string> LoggedErrors() {
  // A log that cannot be read counts as empty text and gives no errors. Of a message that runs
  // over several lines, only the line with the level tag is taken.
  std::vector<std::string> errors;
  for (const std::string& line :
       foundation::Split(engine::files::Read(foundation::EngineLogAdaptation::FilePath()).value_or(""), '\n'))
    if (line.find(") [Error]") != std::string::npos || line.find(") [Exception]") != std::string::npos)
      errors.push_back(line);
  return errors;
}

// Each test begins with the game shut down and its files on disk. It changes a file, calls
// game.Restart(), looks at the result, and resets the engine again before it touches the files
// once more.
class BadFiles : public testing::Test {
 protected:
  // A player who has passed level 7 and has ended the program.
  BadFiles() {
    gold = DB::Bag().GetProp(data::PropID::Money);
    game.engine.reset();
  }

  fs::path Data() const { return game.dir.Path() / "data"; }
  fs::path Save() const { return Data() / "store.db"; }
  // The order of a directory listing is not specified, so two of these lists compare reliably only
  // while they hold at most one file.
  std::vector<fs::path> KeptAside() const {
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(Data()))
      if (entry.path().filename().string().starts_with("store.db.damaged-")) kept.push_back(entry.path());
    return kept;
  }
  // The home screen answers and the next level can be entered; a new player goes straight into the first.
  static void ExpectPlayable(RunningGame& game) {
    // A fatal assertion here leaves only this helper: AwaitPlay is skipped, but the calling test
    // goes on.
    if (DB::User().MaxPassedLevel() > 0) {
      ASSERT_TRUE(Click("LevelButton"));
    }
    game.AwaitPlay();
  }

  // Members are built before the constructor's body runs, so the body finds a booted game to read
  // the gold from.
  RunningGame game{{.passedLevel = 7}};
  int gold = 0;
};

TEST_F(BadFiles, ASaveThatIsGarbageOrTruncatedIsKeptAsideAndANewOneStarted) {
  // Read once, before the loop, so that both cuts come from the good save and not from the new one
  // an earlier pass started.
  const std::string whole = *engine::files::Read(Save());
  // The fixed seed gives the same garbage in every run, so a failure can be repeated.
  engine::Random random(3);
  std::string garbage(20000, '\0');
  for (char& c : garbage) c = static_cast<char>(random.Range(0, 256));
  // The random bytes have no valid SQLite header. Both cuts keep the header, which is the first
  // 100 bytes, and lose the pages behind it, so the damage shows only further in.
  for (const std::string& damaged : {garbage, whole.substr(0, whole.size() / 2), whole.substr(0, 1000)}) {
    // The file set aside by the pass before would otherwise make the count below 2.
    for (const auto& kept : KeptAside()) fs::remove(kept);
    engine::files::Write(Save(), damaged);
    game.Restart();
    const auto kept = KeptAside();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(engine::files::Read(kept[0]), damaged);
    EXPECT_THAT(LoggedErrors(), testing::ElementsAre(testing::AllOf(
                                    HasSubstr("key-value store " + Save().string() + " could not be read"),
                                    HasSubstr("it is kept as " + kept[0].string()))));
    ExpectPlayable(game);
    game.engine.reset();
    // What is kept aside stays as it was at the next start.
    game.Restart();
    EXPECT_EQ(KeptAside(), kept);
    EXPECT_EQ(engine::files::Read(kept[0]), damaged);
    EXPECT_THAT(LoggedErrors(), testing::IsEmpty());
    game.engine.reset();
  }
}

TEST_F(BadFiles, ASaveLockedByAnotherProgramIsLeftAloneAndNothingIsWrittenOverIt) {
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(Save().c_str(), &other), SQLITE_OK);
  // A plain BEGIN takes no lock until the first access; BEGIN EXCLUSIVE takes it at once. The
  // exclusive locking mode then holds it until the connection is closed.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
            SQLITE_OK);
  game.Restart();
  EXPECT_THAT(LoggedErrors(), testing::ElementsAre(HasSubstr("key-value store " + Save().string() +
                                                             " could not be opened (database is locked)")));
  ExpectPlayable(game);
  // The engine goes while the lock is still held, so that anything the game writes on its way out
  // meets the locked file too.
  game.engine.reset();
  sqlite3_close(other);

  EXPECT_TRUE(KeptAside().empty());
  game.Restart();
  // The level and the gold are those from before the lock, although a level was entered in between
  // without this save.
  EXPECT_EQ(DB::User().MaxPassedLevel(), 7);
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money), gold);
  EXPECT_THAT(LoggedErrors(), testing::IsEmpty());
}

// This test does not use the fixture, because the service's settings must be in place before the
// game's first boot.
TEST(BadSave, OnlineALockedSaveTakesTheServicesCopyAndLosesNothingOfEither) {
  GameService service;
  // The service is declared first and so outlives the game that talks to it.
  RunningGame game({.passedLevel = 7, .prepare = [&] { service.ApplySettings(); }});
  game.Seconds(0.5);
  SettleWeb();
  const std::string token = DB::Account().Token();
  game.engine.reset();

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((game.dataDir / "store.db").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
            SQLITE_OK);
  game.Restart();
  // The local save is locked, so the 7 passed levels can only have come from the service; the
  // button names the next one, 7 + 1 = 8.
  EXPECT_EQ(TextAt("LevelButton"), "Level 8");
  // Gives the run without its save time to send data, so that the check below would notice if it
  // replaced the service's copy with a poorer one.
  game.Seconds(0.5);
  SettleWeb();
  game.engine.reset();
  sqlite3_close(other);

  EXPECT_EQ(service.Data("GET", token)["data"]["User"]["maxPassedLevel"], 7);
  game.Restart();
  EXPECT_EQ(DB::User().MaxPassedLevel(), 7);
  // The same token shows that the local save came through and the player did not become another
  // account.
  EXPECT_EQ(DB::Account().Token(), token);
}

TEST_F(BadFiles, SettingsOfTheWrongTypesAreEachOneErrorAndTheRestIsRead) {
  const fs::path settings = Data() / "settings.json";
  struct Case {
    std::string json;
    std::vector<std::string> errors;
  };
  const std::string named = "settings file " + settings.string();
  // The errors are expected in alphabetical order, as nlohmann::json keeps an object's keys
  // sorted: ServiceUrl stands first in the text and last in the log. BundleKey has the right type
  // and adds none. The last case passes its length, 5, because the text would otherwise end at the
  // zero byte after 3.
  for (const Case& c : {Case{R"({"ServiceUrl": 5, "ClientSecret": ["x"], "PatchUrl": null, "BundleKey": ""})",
                             {named + ": the value of \"ClientSecret\" is not a text",
                              named + ": the value of \"PatchUrl\" is not a text",
                              named + ": the value of \"ServiceUrl\" is not a text"}},
                        Case{"[\"ServiceUrl\"]", {named + " is not a JSON object"}},
                        Case{std::string("\xff\xfe{\0\"", 5), {named + " is not a JSON object"}}}) {
    engine::files::Write(settings, c.json);
    game.Restart();
    std::vector<testing::Matcher<std::string>> expected;
    for (const std::string& error : c.errors) expected.push_back(HasSubstr(error));
    EXPECT_THAT(LoggedErrors(), testing::ElementsAreArray(expected)) << c.json;
    EXPECT_EQ(DB::User().MaxPassedLevel(), 7);
    ExpectPlayable(game);
    game.engine.reset();
    // The file is compared after shutdown, so a game that rewrote its settings at any time in the
    // run would fail here.
    EXPECT_EQ(engine::files::Read(settings), c.json);
  }
}

// A table of an update with lines of garbage among its rows: each such line is one error naming the table and
// the line, and the rows around them are read.
TEST(BadTables, AnUpdatedTableWithGarbageLinesKeepsItsGoodRowsAndTheGamePlays) {
  const std::string shipped = *engine::files::Read(BuiltProgram("StreamingAssets") / "publish/config/tables.bytes");
  const auto bundle = engine::AssetBundle::FromMemory("config/tables", shipped);
  tools::BundleSet patch;
  patch.version = 1000;
  // Tables the bundle does not hold are skipped. The others go into the patch unchanged, which
  // leaves Revive as the only difference from what was shipped.
  for (const data::TableFile& table : data::TableFiles())
    if (const auto text = bundle->ReadBytes(std::string(table.name)))
      patch.bundles["config/tables"].files[std::string(table.name) + ".csv"] = *text;
  std::string& revive = patch.bundles["config/tables"].files.at("Revive.csv");
  // Counted before the garbage goes in, header included.
  const int lines = static_cast<int>(std::ranges::count(revive, '\n'));
  engine::Random random(5);
  std::string noise(300, '\0');
  for (char& c : noise) c = static_cast<char>(random.Range(1, 256));
  // A line break inside the noise would split it in two and shift the line numbers expected below.
  std::ranges::replace(noise, '\n', 'x');
  // In order: noise, a zero byte in a field, a number beyond 64 bits, a word for a number, empty
  // fields only, far too many fields, and bytes that are not UTF-8. The explicit length 6 keeps
  // the zero byte in the second.
  const std::vector<std::string> garbage{
      noise,      std::string("7,\0,1,", 6) + "2", "8,1,99999999999999999999,60", "9,one,100,60",
      ",,,,,,,,", std::string(100'000, ','),       "\xff\xfe,\x80,\xc3,\x28"};
  // The inner find gives the header's end, the outer one the end of the first row. In "h\na\nb\n"
  // these are 1 and 3, so the result is 4, where "b" begins.
  const std::size_t afterFirstRow = revive.find('\n', revive.find('\n') + 1) + 1;  // after the header and a row
  std::string rows = revive.substr(0, afterFirstRow);
  for (const std::string& line : garbage) rows += line + "\n";
  revive = rows + revive.substr(afterFirstRow);

  GameService service;
  patch.WritePatch(service.PatchDir() / "android" / engine::kAppVersion);
  RunningGame game({.passedLevel = 2, .prepare = [&] { service.ApplySettings(); }});
  const auto errors = LoggedErrors();
  ASSERT_EQ(errors.size(), garbage.size()) << testing::PrintToString(errors);
  for (std::size_t i = 0; i < errors.size(); ++i)
    EXPECT_THAT(errors[i], HasSubstr("Config:Revive line:" + std::to_string(i + 3))) << i;
  // All lines but the header: no good row was lost and no garbage became a row.
  EXPECT_EQ(data::ConfigManager::GetConfig<play::ReviveConfig>()->GetRowCount(), lines - 1);
  EXPECT_EQ(DB::User().MaxPassedLevel(), 2);
  ASSERT_TRUE(Click("LevelButton"));
  game.RunUntil([] { return play::GameManager::Instance().Playing(); });
}

}  // namespace
