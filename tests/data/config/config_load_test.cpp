/*
 * Loads tables and constants from bundles built in memory and checks what the config classes then
 * hold. SetUp fills a valid package, a test may change its files, Start brings up the engine, and
 * LoadShippedConfig or DataCfg reads the result. Replace puts a user segment's paths in place of
 * the shipped ones for the next load. The log capture shows which failures were reported while
 * loading went on.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/config/activity_info_config.h"
#include "data/config/cf_const.h"
#include "data/config/common_const.h"
#include "data/config/data_cfg.h"
#include "data/labels/user_label_manager.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"
#include "support/packed_bundles.h"

namespace {

using namespace data;
using namespace testing_support;

class ConfigLoad : public testing::Test, public PackedBundles {
 protected:
  void SetUp() override {
    // Naming a file is enough to create it empty, so that each known table and constant set exists
    // and a test sees only the errors it causes.
    for (const TableFile& table : TableFiles()) File("config/tables", std::string(table.name) + ".csv");
    for (const std::string_view name : ConstFiles()) File("config/const", std::string(name) + ".csv");
    File("config/tables", "ActivityInfo.csv") = "1,1,,10,,0,0,\n2,1,,20,,0,0,\n";
    File("config/const", "CommonConst.csv") = "HintNeedGold,100,\nFreezeNeedGold,120,\n";
    File("config/json", "cf_const.json") = R"({"nReviveTime": 60})";
    File("segment", "Activities.csv") = "3,1,,30,,0,0,\n";
    File("segment", "Common.csv") = "HintNeedGold,5,\n";
    File("segment", "Constants.json") = R"({"nReviveTime": 90})";
  }

  // Creates the bundle and the file when they are absent and returns a reference, so the caller
  // can assign the content directly.
  std::string& File(const std::string& bundle, const std::string& name) { return package.bundles[bundle].files[name]; }
  static void Replace(const std::map<std::string, std::string>& paths) {
    UserRule rule("segment");
    for (const auto& [origin, replacement] : paths) rule.AddReplacement(origin, replacement);
    UserLabelManager::Instance().SetMatchedRule(rule);
  }

  LogCapture log;
};

TEST_F(ConfigLoad, ReadsEveryFileThenInitialisesTheManagersInTheirFixedOrder) {
  Start();
  std::string calls;
  ConfigManager& manager = ConfigManager::Instance();
  ConfigManager::OnClear([&] { calls += "clear "; });
  // Registered in the reverse of the order in which they must run. This last one sees Loaded()
  // still false, because the flag is set only after the initialisers are done.
  ConfigManager::OnDataInit(DataInit::WinnerStreakRankManager, [&] { calls += manager.Loaded() ? "late" : "last"; });
  // An exception from one initialiser is logged under its number, 9, and the ones after it still
  // run.
  ConfigManager::OnDataInit(DataInit::GameManager, [] { throw std::runtime_error("no levels"); });
  ConfigManager::OnDataInit(DataInit::StoreRef, [&] {
    calls += std::to_string(ConfigManager::GetConfig<CommonConst>()->HintNeedGold) + " ";
  });
  manager.SetNeedReloadConfig(true);
  // Before the first load there is no config object to return.
  EXPECT_FALSE(ConfigManager::GetConfig<CommonConst>());

  LoadShippedConfig();
  EXPECT_EQ(calls, "clear 100 last");
  EXPECT_TRUE(manager.Loaded());
  EXPECT_FALSE(manager.NeedReloadConfig());
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Data initialisation 9 failed: no levels"});
  EXPECT_FALSE(Bundles().GetCachedAssetBundle("config/tables") || Bundles().GetCachedAssetBundle("config/json"));
}

TEST_F(ConfigLoad, ASegmentReplacesATableWholeAndConstantsKeyByKey) {
  Start();
  LoadShippedConfig();
  // Taken before the second load and read after it: a row pointer handed out earlier must stay
  // valid when the table is replaced.
  const ActivityInfo* earlierRow = ConfigManager::GetConfig<ActivityInfoConfig>()->GetRowData(2);
  // The last two entries must do nothing. A replacement path is not itself looked up again, and
  // origins match by exact letter case. Following either would lead to a file the segment bundle
  // does not hold and log an error.
  Replace({{"config/tables/ActivityInfo", "segment/Activities"},
           {"config/const/CommonConst", "segment/Common"},
           {"config/json/cf_const", "segment/Constants"},
           {"segment/Common", "segment/NotLookedUpAgain"},
           {"config/const/pigconst", "segment/OtherLetterCase"}});
  LoadShippedConfig();

  const auto& rows = ConfigManager::GetConfig<ActivityInfoConfig>()->Rows();
  // The segment's single row displaces both shipped rows, whereas FreezeNeedGold, which the
  // segment does not name, keeps its shipped 120.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Id, 3);
  EXPECT_EQ(ConfigManager::GetConfig<CommonConst>()->HintNeedGold, 5);
  EXPECT_EQ(ConfigManager::GetConfig<CommonConst>()->FreezeNeedGold, 120);
  EXPECT_EQ(cf_const::Instance().nReviveTime, 90);
  EXPECT_EQ(earlierRow->UnlockLevel, 20);
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ConfigLoad, AMissingReplacementLeavesItsClassUnregistered) {
  Start();
  // Among these are a file its bundle lacks, a bundle that does not exist and a path without a
  // slash. There is no falling back to the shipped file: the class stays unregistered, yet the
  // load as a whole completes.
  for (const char* replacement : {"segment/Missing", "nowhere/File", "NoBundle", ""}) {
    const std::size_t errorsBefore = log.Errors().size();
    Replace({{"config/tables/ActivityInfo", replacement}, {"config/const/CommonConst", replacement}});
    LoadShippedConfig();
    EXPECT_TRUE(ConfigManager::Instance().Loaded());
    EXPECT_FALSE(ConfigManager::GetConfig<ActivityInfoConfig>() || ConfigManager::GetConfig<CommonConst>());
    // One table and one constant set are redirected in each round, which makes two new errors.
    EXPECT_EQ(log.Errors().size(), errorsBefore + 2) << replacement;
  }
}

TEST_F(ConfigLoad, FinishesWithBrokenFilesOrWithoutAny) {
  File("config/tables", "Stores.csv") = "1,too,few\n";
  File("config/json", "cf_const.json") = "{broken";
  Start();
  LoadShippedConfig();
  EXPECT_TRUE(log.Contains("Config:Stores line:1 columns:3 expected:5"));
  EXPECT_TRUE(log.Contains("config/json/cf_const is not valid JSON"));
  EXPECT_TRUE(ConfigManager::GetConfig<CommonConst>());

  package.bundles.clear();
  Start();
  LoadShippedConfig();
  EXPECT_TRUE(ConfigManager::Instance().Loaded());
}

struct Opponent {
  static constexpr const char* ConfigName = "Opponent";
  int points;
};
// Has to stay in the namespace of Opponent, where the JSON library finds it by argument-dependent
// lookup. at() throws when the member is missing.
void from_json(const nlohmann::json& json, Opponent& opponent) { json.at("points").get_to(opponent.points); }

TEST_F(ConfigLoad, AListIsReadFromTheSetNamedAfterItsType) {
  File("config/json", "Opponent.json") = R"([{"points": 3}])";
  Start();
  EXPECT_EQ(DataCfg::LoadJson<Opponent>().value().at(0).points, 3);
  // Constants.json holds an object instead of a list, so the read yields no value and the error is
  // logged under the type's ConfigName.
  Replace({{"config/json/Opponent", "segment/Constants"}});
  EXPECT_FALSE(DataCfg::LoadJson<Opponent>());
  EXPECT_TRUE(log.Contains("Opponent: "));
}

TEST_F(ConfigLoad, JsonConstantsFillByExactNameAndRoundTiesToEven) {
  File("config/json", "cf_const.json") = R"({
    "nReviveTime": 2.5, "nFreezeTime": 3.5, "addEnergyTime": "600", "MaxPopupCount": 9, "unknown": 1,
    "highlightTipInterval": 4, "victoryStarAdsMul": [[2, 1, 3], [5, 0, 1]], "victoriesActivityDate": "1,2,3",
    "victoriesActivityBannerJumpHomeLookAd": true, "teamMaxMembers": "many", "teamUnlockLv": 1e12})";
  Start();
  cf_const& c = cf_const::Instance();
  // The 7 marks fields that must be left alone: MaxPopupCount differs in letter case, "many" is no
  // number, and 1e12 exceeds an int.
  c.maxPopupCount = c.teamMaxMembers = c.teamUnlockLv = 7;
  DataCfg::Init();

  // Ties go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4; a number written as text is
  // accepted too.
  EXPECT_EQ((std::vector{c.nReviveTime, c.nFreezeTime, c.addEnergyTime}), (std::vector{2, 4, 600}));
  EXPECT_EQ((std::vector{c.maxPopupCount, c.teamMaxMembers, c.teamUnlockLv}), (std::vector{7, 7, 7}));
  EXPECT_EQ(c.highlightTipInterval, 4);
  EXPECT_EQ(c.victoryStarAdsMul, (std::vector<std::vector<int>>{{2, 1, 3}, {5, 0, 1}}));
  EXPECT_EQ(c.victoriesActivityDate, "1,2,3");
  EXPECT_TRUE(c.victoriesActivityBannerJumpHomeLookAd);
  // Only the two values that cannot be converted are reported; unknown names are passed over
  // silently.
  EXPECT_EQ(log.Errors().size(), 2u);
  EXPECT_TRUE(log.Contains("teamMaxMembers") && log.Contains("teamUnlockLv"));
  EXPECT_EQ(DataCfg::LoadJson("Constants", "segment/")->at("nReviveTime"), 90);
}

}  // namespace
