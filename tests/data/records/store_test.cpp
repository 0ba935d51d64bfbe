/*
 * Tests the layer that moves records between memory, the local store, the upload cache and the
 * server's copy. A setter changes the record, writes its key to the store and, when signed in,
 * queues the value for upload, each step subject to the flags of the field. Most tests change
 * records, then compare the stored text, the waiting uploads or the result of a restart. The later
 * ones put damaged text under a key and check what the record makes of it, what is logged and that
 * the text stays. Records are reached through a shared registry, so tests that build their own
 * must clear it first.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "data/records/all_records.h"
#include "data/store/assemble_db.h"
#include "data/store/storage_mgr.h"
#include "support/player_data_fixture.h"

namespace data {
namespace {

using foundation::DateTime;
using testing::ElementsAre;

// One field for each pair of flags. A row gives the kind, the type, the member, the name used in
// its accessors, the first value and the two flags; the macros below expand the same list for the
// declaration and the definition, so the two cannot drift apart.
#define FLAG_FIELDS(F)                                               \
  F(VALUE, int, noneLocal, NoneLocal, 0, None, Local)                \
  F(VALUE, int, noneRemote, NoneRemote, 0, None, Remote)             \
  F(VALUE, int, saveLocal, SaveLocal, 0, Save, Local)                \
  F(VALUE, int, saveRemote, SaveRemote, 0, Save, Remote)             \
  F(VALUE, int, permanentLocal, PermanentLocal, 0, Permanent, Local) \
  F(VALUE, int, permanentRemote, PermanentRemote, 0, Permanent, Remote)
DATA_DECLARE_ACCESSOR(Flags, FLAG_FIELDS);
DATA_DEFINE_ACCESSOR(Flags, "Flags", FLAG_FIELDS)

class StoreTest : public testing_support::PlayerDataTest {
 protected:
  static Json Uploads(const Record& record) { return record.Ass()->DataCache(); }
  static Json Everything() {
    // Called for its effect: records are built and loaded on first use after a restart, and
    // without it the loop could find an empty registry.
    DB::User();
    Json all;
    for (const auto& store : DataManager::I().DictCls()) all[store->sDBName] = store->GetData().ToJson();
    return all;
  }
};

// None keeps a field out of the store and the uploads, Save stores it until the local data is
// deleted, and Permanent keeps it even then. Remote lets a stored field be uploaded while signed
// in and lets the server's value replace it. The two flags work independently here: noneRemote is
// never stored, yet it takes the server's 9.
TEST_F(StoreTest, FlagsDecideWhatIsStoredUploadedKeptAndTakenFromTheServer) {
  const struct {
    const char* field;
    void (Flags::*set)(int);
    bool stored, uploadedWhenSignedIn, keptByDelete, takenFromServer;
  } cases[] = {
      {"noneLocal", &Flags::SetNoneLocal, false, false, false, false},
      {"noneRemote", &Flags::SetNoneRemote, false, false, false, true},
      {"saveLocal", &Flags::SetSaveLocal, true, false, false, false},
      {"saveRemote", &Flags::SetSaveRemote, true, true, false, true},
      {"permanentLocal", &Flags::SetPermanentLocal, true, false, true, false},
      {"permanentRemote", &Flags::SetPermanentRemote, true, true, true, true},
  };
  for (const auto& c : cases) {
    for (const bool signedIn : {false, true}) {
      SCOPED_TRACE(std::string(c.field) + (signedIn ? " signed in" : " signed out"));
      const std::string key = std::string("Flags.") + c.field;
      Store().DeleteAll();
      // Create refuses a name that is taken, so the record of the last pass has to leave the
      // registry first. The sign-in state is set before the setter runs, because that is when the
      // upload is queued.
      DataManager::I().ClearRecords();
      DataManager::I().bLogined = signedIn;
      Flags& record = *DataManager::I().Create<Flags>();

      (record.*c.set)(7);
      // The fallback -1 tells a missing key from a stored 0.
      EXPECT_EQ(Store().GetInt(key, -1), c.stored ? 7 : -1);
      EXPECT_EQ(Uploads(record), signedIn && c.uploadedWhenSignedIn ? Json({{c.field, 7}}) : Json::object());

      Flags server;
      (server.*c.set)(9);
      record.Ass()->SetData(server);
      EXPECT_EQ(record.ToJson()[c.field], c.takenFromServer ? 9 : 7);
      EXPECT_EQ(Store().GetInt(key, -1), c.stored ? 7 : -1) << "a server copy is taken in memory only";

      record.Ass()->DelLocalData();
      EXPECT_EQ(Store().HasKey(key), c.keptByDelete);
    }
  }
}

// The values are chosen to break a careless conversion: 9007199254740993 is 2^53 + 1, which a
// double cannot hold; 0.1f must be written as 0.1 rather than with the digits it gains as a
// double; the name holds quotes and a letter outside ASCII; the time has a fraction of seven
// digits and an offset.
TEST_F(StoreTest, EveryValueTypeSurvivesARestartAndTheJsonForm) {
  DB::User().SetMaxPassedLevel(-12);
  DB::User().SetAdFree(true);
  DB::Account().SetIsPopLoginBox(false);
  DB::User().SetTotalConsume(4.99f);
  DB::Account().SetName("Zoë \"null\"");
  DB::BattlePass().SetOpenTime(9'007'199'254'740'993);
  const DateTime asked =
      DateTime(2023, 12, 31, 23, 59, 58, foundation::DateTimeKind::Local) + foundation::TimeSpan(1234567);
  DB::Team().SetAskEnergyTime(asked);
  DB::BattlePass().SetGottenIds(-3, 1);
  DB::GiftStalls().SetGiftsLastPopTime(12, 5'000'000'000);
  DB::Bag().SetUseNumTotal("Hint", 5);
  DB::User().DifficultySampleLevelsFailCount().Set({3, 0, 1});
  DB::User().BoosterVictoryValueOfSampleLevels().Add(0.1f);
  DB::FacebookLogEvent().CacheValue().Add("ad_1");
  DB::StarActivity().Players().Add({"Ann", 40});
  DB::WinningStreakRank().WinningStreakRankingData().AIsMedals[4] = 6;
  DB::WinningStreakRank().WinningStreakRankingData().StartTime = "20240305100000";
  // The lines above change the nested object directly, which saves nothing by itself.
  DB::WinningStreakRank().SaveData();
  const Json before = Everything();

  EXPECT_EQ(Store().GetInt("User.adFree", -1), 1);
  EXPECT_EQ(Store().GetInt("Account.isPopLoginBox", -1), 0);
  EXPECT_EQ(Store().GetString("BattlePass.openTime"), "9007199254740993");
  EXPECT_EQ(Store().GetString("BattlePass.gottenIds"), R"({"-3":1})");
  EXPECT_EQ(Store().GetString("Team.askEnergyTime"), R"("2023-12-31T23:59:58.1234567+05:30")");
  EXPECT_EQ(Store().GetString("User.boosterVictoryValueOfSampleLevels"), "[0.1]");
  EXPECT_EQ(Store().GetString("StarActivity.players"), R"([{"Name":"Ann","Point":40}])");

  Restart();
  EXPECT_EQ(Everything(), before);
  EXPECT_EQ(DB::Team().AskEnergyTime(), asked);
  // Makes sure the loop below really sees all records; the number changes when a record type is
  // added.
  ASSERT_EQ(DataManager::I().DictCls().size(), 27u);
  for (const auto& store : DataManager::I().DictCls()) {
    const auto copy = store->Create();
    // Goes through text rather than handing over the Json value, so numbers must survive printing
    // and parsing as well.
    EXPECT_TRUE(copy->FromJson(Json::parse(before[store->sDBName].dump())));
    EXPECT_EQ(copy->ToJson(), before[store->sDBName]);
  }
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// The first entry is set before signing in and so never waits for upload, but it appears in the
// stored text, which always holds the whole map. A path whose field does not exist is ignored.
TEST_F(StoreTest, AnEntryIsUploadedAloneButStoredWithItsWholeField) {
  DB::BattlePass().SetGottenIds(1, 3);
  DataManager::I().bLogined = true;
  DB::BattlePass().SetGottenIds(3, 1);
  DB::BattlePass().Ass()->Save("nothing.3", 1);
  EXPECT_EQ(Uploads(DB::BattlePass()), Json({{"gottenIds.3", 1}}));
  EXPECT_EQ(Store().GetString("BattlePass.gottenIds"), R"({"1":3,"3":1})");

  DB::WinningStreakRank().SetWinningStreakRankingData("Medals", 5);
  EXPECT_EQ(DB::WinningStreakRank().WinningStreakRankingData().Medals, 5);
  EXPECT_EQ(Uploads(DB::WinningStreakRank()), Json({{"winningStreakRankingData.Medals", 5}}));
}

// A plain number has no members, so the name and the 5 are ignored; the field is still queued
// again under its own name with the 100 it holds.
TEST_F(StoreTest, TheKeyedSetterOfATimeSavesItAgainUnchanged) {
  DB::BattlePass().SetOpenTime(100);
  DataManager::I().bLogined = true;
  DB::BattlePass().SetOpenTime("member", 5);
  EXPECT_EQ(Uploads(DB::BattlePass()), Json({{"openTime", 100}}));
}

// Write with a value changes only the store, ReadValue copies the store into the record, and Write
// without a value copies the record into the store. So num becomes 4 in the record, while the
// stored id of 5 is overwritten by the record's 0. Unknown names do nothing, and none of these
// calls queues an upload.
TEST_F(StoreTest, OneFieldIsWrittenAndReadAgainWithoutAnUpload) {
  IAssembleDB& store = *DB::Chest().Ass();
  DataManager::I().bLogined = true;
  store.Write("num", 4);
  store.Write("id", 5);
  for (const char* field : {"num", "nothing"}) store.ReadValue(field);
  for (const char* field : {"id", "nothing"}) store.Write(field);
  EXPECT_EQ(DB::Chest().Num(), 4);
  EXPECT_EQ(Store().GetInt("Chest.id", -1), 0);
  EXPECT_FALSE(Store().HasKey("Chest.nothing"));
  EXPECT_TRUE(Uploads(DB::Chest()).empty());
}

TEST_F(StoreTest, ListEditsSaveTheWholeListWhenAsked) {
  DataManager::I().bLogined = true;
  auto ids = DB::AdRewardBox().IdList();
  ids.Set({1, 2, 3, 2, 5}, false);
  EXPECT_FALSE(Store().HasKey("AdRewardBox.idList"));
  ids.Remove(2);
  ids.Set(0, 9);
  ids.RemoveRange(2, 2);
  ids.RemoveAt(2);
  // The list is {9, 3} here. A range of two from index 1 runs past its end and is refused as a
  // whole, not shortened; index -1 in the next call is ignored as well.
  ids.RemoveRange(1, 2);
  ids.Set(-1, 4);
  EXPECT_THAT(ids.Get(), ElementsAre(9, 3));
  EXPECT_EQ(Store().GetString("AdRewardBox.idList"), ids.ToString());
  EXPECT_EQ(Uploads(DB::AdRewardBox()), Json({{"idList", {9, 3}}}));
}

TEST_F(StoreTest, DamagedValuesKeepTheInitialValueAreLoggedAndStayInTheStore) {
  // Taken before the damage, as the reference for a record that falls back to its first values. In
  // these maps one bad entry, such as the key "x" or 3000000000, which is too large for an int,
  // gives up the whole field.
  const Json initial = Everything();
  const std::pair<const char*, const char*> damaged[] = {
      {"User.difficultyLevel", "seven"},
      {"Account.backgroundIndex", "2"},
      {"Settings.bMusic", "off"},
      {"Bag.prop.Money", "much"},
      {"User.currentLevelFailCount", R"({"1":3,"x":1})"},
      {"User.MonthIssueSumStar", R"({"2024-03":3000000000})"},
      {"EndlessTreasureData.currentEndTime", "null"},
      {"StarActivity.players", R"([{"Name":1}])"},
      {"Team.askEnergyTime", R"("yesterday")"},
  };
  for (const auto& [key, text] : damaged) Store().SetString(key, text);
  Restart();
  EXPECT_EQ(Everything(), initial);
  for (const auto& [key, text] : damaged) {
    EXPECT_EQ(log.Count(std::string("'") + key + "'"), 1) << key;
    EXPECT_EQ(Store().GetString(key), text);
  }
}

// A value that holds what was granted never falls back to its first value, which would grant it all again.
TEST_F(StoreTest, DamagedGrantsKeepTheirReadableEntriesAndCountTheRestAsClaimed) {
  // What is done depends on how much can still be told. With "5":"x" the id is known, so only 5
  // becomes claimed, as 3. With the key "one" the id is lost, so all ids up to the unlock level of
  // 2 that have no readable entry become 3, while 0 keeps its 1. For the turntable the lost id
  // cannot be named, so showTimes is raised to a huge number instead. In the ranking data only the
  // bad members are lost.
  const struct {
    const char* key;
    const char* text;
    const char* record;
    Json expected;  // the record's fields that the damage touches, as read
  } cases[] = {
      {"BattlePass.gottenIds", R"({"0":3,"2":2,"5":"x"})", "BattlePass", {{"gottenIds", {{"0", 3}, {"2", 2}, {"5", 3}}}}},
      {"BattlePass.gottenIds", R"({"0":1,"one":2})", "BattlePass", {{"gottenIds", {{"0", 1}, {"1", 3}, {"2", 3}}}}},
      {"BattlePass.gottenIds", R"({"1":3,)", "BattlePass", {{"gottenIds", {{"0", 3}, {"1", 3}, {"2", 3}}}}},
      {"BattlePass.isGetUltimateReward", "yes", "BattlePass", {{"isGetUltimateReward", true}}},
      {"VictoriesActivity.receivedChests", R"([1,"x",0])", "VictoriesActivity", {{"receivedChests", {1, 1, 0}}}},
      {"VictoriesActivity.receivedChests", "[1,0", "VictoriesActivity", {{"receivedChests", Json::array()}}},
      {"VictoriesActivity.isReceivedEnergy", "no", "VictoriesActivity", {{"isReceivedEnergy", true}}},
      {"Turntable.currentGetRewardIds", "[1,2.5]", "Turntable",
       {{"currentGetRewardIds", {1}}, {"showTimes", std::numeric_limits<int>::max() / 2}}},
      {"WinningStreakRank.winningStreakRankingData",
       R"({"StartTime":"20240304100000","State":9,"Medals":"x","AIsMedals":{"3":4,"4":"y"}})", "WinningStreakRank",
       {{"winningStreakRankingData",
         {{"StartTime", "20240304100000"}, {"EndTime", ""}, {"State", 9}, {"Medals", 0}, {"WinningStreakCount", 0},
          {"MaxWinningStreakCount", 0}, {"Integral", 0}, {"ActivateTime", ""}, {"LastAIAddMedalsTime", ""},
          {"FailLevel", 0}, {"InGameEndLevel", 0}, {"AIsMedals", {{"3", 4}}}}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.text);
    Store().DeleteAll();
    // Sets the upper end of the ids that are filled in when the damaged text does not name them.
    Store().SetInt("BattlePass.unlockLevel", 2);
    Store().SetString(c.key, c.text);
    // Several rows damage the same key and the log runs on across them, so only the growth of this
    // count is checked.
    const int logged = log.Count(std::string("'") + c.key + "'");
    Restart();
    const Json read = Everything()[c.record];
    for (const auto& [field, value] : c.expected.items()) EXPECT_EQ(read[field], value) << field;
    EXPECT_EQ(log.Count(std::string("'") + c.key + "'"), logged + 1);
    EXPECT_EQ(Store().GetString(c.key), c.text) << "kept as it was until it is written";
  }
}

// A period that could not be read keeps the claims stored beside it and stays stored as it is, whatever writes the
// whole record, until its feature puts the current period, or the first value of one that is over, in its place.
TEST_F(StoreTest, ADamagedPeriodStaysStoredUntilItsFeatureTakesTheCurrentOne) {
  constexpr const char* kKey = "GoldBlock.lastTimeOpenIssues";
  const struct {
    const char* name;
    std::function<void(GoldBlock&)> take;
    int stored;
  } cases[] = {
      {"current", [](GoldBlock& blocks) { EXPECT_TRUE(blocks.TakePeriod("lastTimeOpenIssues", 201)); }, 201},
      {"over", [](GoldBlock& blocks) { EXPECT_TRUE(blocks.TakePeriod("lastTimeOpenIssues", std::nullopt)); }, 0},
      {"set", [](GoldBlock& blocks) { blocks.SetLastTimeOpenIssues(7); }, 7},
  };
  // The full write must skip the unreadable period. The second restart reads the same "x" again,
  // so each way of replacing it starts from a stored, damaged value. TakePeriod acts only while
  // the period is unreadable: the first call returns true, and the later one with 300 returns
  // false and changes nothing. A nullopt puts the first value, 0, in place, and a plain setter
  // ends the unreadable state too.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Store().DeleteAll();
    Store().SetString(kKey, "x");
    Store().SetInt("GoldBlock.goldBlockActivityLevel", 3);
    Restart();
    EXPECT_TRUE(DB::GoldBlock().PeriodUnreadable("lastTimeOpenIssues"));
    EXPECT_EQ(DB::GoldBlock().GoldBlockActivityLevel(), 3);
    EXPECT_TRUE(log.Contains(std::string("the period of '") + kKey + "' in store.db cannot be read"));
    DataManager::I().WriteLocalDataAll();
    EXPECT_EQ(Store().GetString(kKey), "x") << "never overwritten by its first value";
    Restart();
    c.take(DB::GoldBlock());
    EXPECT_FALSE(DB::GoldBlock().PeriodUnreadable("lastTimeOpenIssues"));
    EXPECT_FALSE(DB::GoldBlock().TakePeriod("lastTimeOpenIssues", 300)) << "taken once";
    EXPECT_EQ(Store().FindInt(kKey), c.stored);
    EXPECT_EQ(DB::GoldBlock().GoldBlockActivityLevel(), 3);
  }
  EXPECT_TRUE(log.Contains(std::string("'") + kKey + "' in store.db takes the current period, 201,"));
}

// The stored 2 counts as present, so the fallback of true is not used and the result is false.
TEST_F(StoreTest, AFlagIsTrueOnlyForOne) {
  Store().SetInt("Settings.bSound", 2);
  EXPECT_FALSE(DB::Settings().BSound());
  EXPECT_FALSE(StorageMgr::GetBool("Settings.bSound", true));
}

// FromJson goes on after a misfit and reports it by returning false: lastTaskID keeps its first
// value of -1, while buyNum behind it is still read. A null for a text is stored as an empty one,
// which differs from having no key.
TEST_F(StoreTest, ServerCopyWithNullsAndMisfitsGivesEmptyTextsAndKeepsTheRest) {
  Track track;
  EXPECT_FALSE(track.FromJson(Json::parse(R"({"teamStatus":null,"lastTaskID":"x","buyNum":2,"other":1})")));
  EXPECT_TRUE(log.Contains("Track.lastTaskID"));
  DB::Track().Ass()->SetData(track);
  DB::Track().Ass()->WriteLocalData();
  EXPECT_EQ(Store().GetString("Track.teamStatus", "absent"), "");
  EXPECT_EQ(DB::Track().LastTaskID(), -1);
  EXPECT_EQ(DB::Track().BuyNum(), 2);

  EXPECT_FALSE(track.FromJson(Json::array()));
  // A copy of another record type is ignored, so the user keeps its first values.
  DB::User().Ass()->SetData(track);
  EXPECT_EQ(DB::User().DifficultyLevel(), 1);
}

// Init leaves registered records in place. After ClearRecords the old record can still be used and
// writes its 8 to the store. The next Init builds a new one with first values, hence the 0, and
// only LoadLocalData brings the 8 back.
TEST_F(StoreTest, RegistryRefusesATakenNameAndOldRecordsKeepSavingUntilTheNextInit) {
  User& user = DB::User();
  EXPECT_EQ(DataManager::I().Create<User>(), nullptr);
  DB::Init();
  EXPECT_EQ(&DB::User(), &user);

  DataManager::I().ClearRecords();
  DB::User().SetSumStar(8);
  DB::Init();
  EXPECT_EQ(DB::User().SumStar(), 0);
  DataManager::I().LoadLocalData();
  EXPECT_EQ(DB::User().SumStar(), 8);
}

TEST_F(StoreTest, TheTokenIsNeitherLoggedNorUploadedAndOnlyTheOwnerReadsTheDatabase) {
  DataManager::I().bLogined = true;
  DB::Account().SetToken("s3cret-token");
  EXPECT_FALSE(log.Contains("s3cret"));
  EXPECT_FALSE(DB::Account().RemoteToJson().contains("token"));
  EXPECT_TRUE(Uploads(DB::Account()).empty());

  using std::filesystem::perms;
  // SQLite puts recent writes into the file ending in -wal before they reach the main one, so the
  // token may sit in either and both need the same restriction.
  for (const char* suffix : {"", "-wal"}) {
    const perms mode = std::filesystem::status(Store().File().string() + suffix).permissions();
    EXPECT_EQ(mode & (perms::group_all | perms::others_all), perms::none) << suffix;
  }
}

// A missing key is normal and gives the fallback silently. Text that cannot be read gives the
// fallback too but logs an error, one for each of the two reads of "broken".
TEST_F(StoreTest, LooseKeysFallBackWhenAbsentOrDamaged) {
  const DateTime fallback(2000, 1, 1);
  StorageMgr::SetObject("object", {{"a", 1}});
  StorageMgr::SetString("date", "3/5/2024 4:30:00 PM");
  StorageMgr::SetString("broken", "{");
  EXPECT_EQ(StorageMgr::GetObject("object"), Json({{"a", 1}}));
  EXPECT_EQ(StorageMgr::GetDateTime("date", fallback), DateTime(2024, 3, 5, 16, 30));
  EXPECT_EQ(StorageMgr::GetDateTime("absent", fallback), fallback);
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
  EXPECT_EQ(StorageMgr::GetObject("broken", "[]"), Json::array());
  EXPECT_EQ(StorageMgr::GetDateTime("broken", fallback), fallback);
  EXPECT_EQ(log.Errors().size(), 2u);
}

}  // namespace
}  // namespace data
