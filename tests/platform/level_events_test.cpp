#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/db.h"
#include "data/ports/region_port.h"
#include "data/records/user.h"
#include "engine/settings.h"
#include "platform/analytics/log_event.h"
#include "platform/desktop/analytics_stand_ins.h"
#include "platform/desktop/device_stand_ins.h"
#include "puzzle/difficulty/difficulty_level.h"
#include "puzzle/difficulty/dynamic_difficulty_manager.h"
#include "support/level_player.h"
#include "support/pointer_driver.h"

namespace platform {
namespace {

using desktop::StandIn;
using desktop::ThinkingAnalyticsStandIn;
using testing_support::LevelGame;

std::vector<StandIn::Call> Tracked(const std::string& name) {
  std::vector<StandIn::Call> out;
  for (const auto& call : engine::Service<ThinkingAnalyticsStandIn>().CallsOf("track"))
    if (call.name == name) out.push_back(call);
  return out;
}

TEST(LevelEvents, TheStartTimesTheEndsAndAMergeIsReported) {
  LevelGame game(4);
  const auto starts = Tracked("Level_Start");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].properties["Level_ID"], 4);
  EXPECT_EQ(starts[0].properties["LevelType"], "New");
  std::vector<std::string> keys;
  for (const auto& [key, value] : starts[0].properties.items()) keys.push_back(key);
  // The list is exact though its order is free: a property added to Level_Start or dropped from it
  // fails here and has to be changed in both places.
  EXPECT_THAT(keys, ::testing::UnorderedElementsAre(
                        "LevelScene", "Level_ID", "IsNew", "OriginalLevel_ID", "LevelType", "LevelGameType",
                        "WinStreak", "ResourceVersion", "MainSceneSkinName", "VictoryBoosterStage", "DifficultyLevel",
                        "DifficultyId", "LevelDifficultyType", "UserDifficultyLevel", "DifficultyStage", "isSample",
                        "NowItemHint", "NowItemFrozen", "NowGoldNum", "Group", "Label"));
  // timeEvent starts the clock for a later event of the same name, which then carries its
  // duration. How the level will end is not known at its start, so the clocks of all three endings
  // have to run.
  std::vector<std::string> timed;
  for (const auto& call : engine::Service<ThinkingAnalyticsStandIn>().CallsOf("timeEvent")) timed.push_back(call.name);
  EXPECT_THAT(timed, ::testing::IsSupersetOf({"Level_Quit", "Level_Victory", "Level_Fail"}));
  EXPECT_EQ(Tracked("Level_generate").size(), 1u);
  // The pointer is null when no difficulty row applies, and the event must then carry 0 as its id.
  const puzzle::DifficultyLevel* row = puzzle::DynamicDifficultyManager::Instance().DifficultyLevel();
  EXPECT_EQ(starts[0].properties["DifficultyId"], row ? row->Id : 0);
  EXPECT_EQ(starts[0].properties["LevelGameType"], game.Model().IsMoreStage() ? "InLevel" : "Normal");

  game.PlayUntil([] { return !Tracked("Good_Eliminate").empty(); });
  EXPECT_EQ(Tracked("Good_Eliminate")[0].properties["Eliminate_Type"], "Normal");
}

TEST(LevelEvents, ALossCountsTheFailureAndBucketsTheTimeLeft) {
  LevelGame game(4);
  // Taken before the loss, so that the event and the stored record can both be checked for one
  // more.
  const int fails = data::DB::User().LevelFailCount();
  game.LoseOnTime();
  game.Seconds(2);
  const auto failed = Tracked("Level_Fail");
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].properties["Type"], "Time");
  EXPECT_EQ(failed[0].properties["FailNum"], fails + 1);
  // A loss on time leaves 0 seconds, which is reported as bucket 1.
  EXPECT_EQ(failed[0].properties["FUUUTime"], 1);
  EXPECT_EQ(data::DB::User().LevelFailCount(), fails + 1);
}

TEST(LevelEvents, TheCurrentScreenIsTheTopVisibleLayersContent) {
  LevelGame game(4);
  auto& log = engine::Service<data::AnalyticsPort>();
  const auto openUi = [&] {
    // This event is never sent. Track empties the pending properties, so whatever CurrentUI adds
    // stands at index 0.
    log.Track("E").CurrentUI();
    // The pending properties belong to LogEvent and not to the port, hence the cast; a service of
    // another type would throw here.
    const auto& properties = dynamic_cast<LogEvent&>(log).PendingProperties();
    return properties.empty() ? std::string("none") : std::get<std::string>(properties[0].second);
  };
  EXPECT_EQ(openUi(), "GamePlayLayer");
  ASSERT_TRUE(testing_support::Click("Stop"));
  game.Seconds(1);
  EXPECT_EQ(openUi(), "PauseDialog");
  EXPECT_EQ(Tracked("Game_Pause").size(), 1u);
  EXPECT_EQ(Tracked("Button_Click").back().properties["Type"], "LevelPause");
}

TEST(LevelEvents, TheButtonsCarryTheirClickEvent) {
  testing_support::RunningGame game({.passedLevel = 4});
  ASSERT_TRUE(testing_support::Click("LevelButton"));
  const auto clicks = Tracked("Button_Click");
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].properties["Type"], "HomeLevel");
  // With four levels passed, the button leads to the fifth.
  EXPECT_EQ(clicks[0].properties["Level_ID"], 5);
  EXPECT_TRUE(clicks[0].properties.contains("NowGoldNum"));
}

TEST(Region, TheGameActivityGivesTheSettingOrNone) {
  testing_support::RunningGame game({.prepare = [] { engine::Service<engine::Settings>().Set("CountryCode", "mx"); }});
  EXPECT_EQ(engine::Service<data::RegionPort>().GetCountryCode(), "mx");
  // Changed while the game runs: the second answer shows that the setting is read at each call and
  // not kept from the start.
  engine::Service<engine::Settings>().Set("CountryCode", "");
  EXPECT_EQ(engine::Service<data::RegionPort>().GetCountryCode(), "");
}

}  // namespace
}  // namespace platform
