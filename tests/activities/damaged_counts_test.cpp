// A single stored count that stands for what was granted, damaged: nothing of the period is granted again, a
// rival of the medal board grows back by its rule, and the record's other values stay.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "activities/endless_treasure/endless_treasure_manager.h"
#include "activities/goldblock/gold_product_manager.h"
#include "activities/road_to_riches/road_to_riches_manager.h"
#include "activities/turntable/turntable_manager.h"
#include "activities/winning_streak/winner_streak_rank_manager.h"
#include "data/db.h"
#include "data/prop_id.h"
#include "data/records/all_records.h"
#include "engine/kv_store.h"
#include "support/log_capture.h"
#include "support/running_game.h"
#include "support/time_zone.h"

namespace activities {
namespace {

using data::DB;
using testing_support::GameOptions;
using testing_support::RunningGame;

constexpr int64_t kTreasureMillis = 1'772'884'800'000;  // inside the shipped treasure's window
constexpr int kGoldPeriod = 200;                       // the running game's own clock's gold period
constexpr const char* kSeason = "WinningStreakRank.winningStreakRankingData";

int Gold() { return DB::Bag().GetProp(data::PropID::Money); }
engine::KeyValueStore& Store() { return engine::Engine::Current().Store(); }

// A season of the medal board, activated a day ago and grown until an hour ago; the next home visit grows it on.
void ActivatedSeason() {
  data::WinningStreakRankingData& season = DB::WinningStreakRank().WinningStreakRankingData();
  season.State = 1 | 8;
  season.StartTime = season.ActivateTime = "20260310120000";
  season.LastAIAddMedalsTime = "20260311110000";
  season.EndTime = "20260313120000";
  season.Medals = 30;
  season.WinningStreakCount = 2;
  season.MaxWinningStreakCount = 4;
  season.AIsMedals = {{3, 12}, {7, 40}};
  DB::WinningStreakRank().SaveData();
}

// The season as stored, with one member replaced by a value of the wrong kind.
void DamageSeason(const std::function<void(nlohmann::json&)>& damage) {
  nlohmann::json season = nlohmann::json::parse(Store().GetString(kSeason));
  damage(season);
  Store().SetString(kSeason, season.dump());
}

struct Damage {
  const char* name;
  const char* key;
  int64_t clockMillis = 0;
  int passedLevel = 30;
  // The record before the damage.
  std::function<void()> preset;
  // The damage itself; by default the key holds the text "x".
  std::function<void()> damage = nullptr;
  // Checked after a start that reads it: what is offered and granted, and what else of the record stayed.
  std::function<void(RunningGame&)> check;
};

const Damage kDamages[] = {
    {.name = "TreasureStep",
     .key = "EndlessTreasureData.currentUnlockStep",
     .clockMillis = kTreasureMillis,
     .passedLevel = 20,
     .preset = [] { DB::EndlessTreasureData().SetCurrentUnlockStep(2); },
     .check =
         [](RunningGame&) {
           EndlessTreasureManager& treasure = EndlessTreasureManager::Instance();
           EXPECT_FALSE(treasure.IsActivityOpen()) << "no card is offered again";
           EXPECT_FALSE(treasure.IsAutoEject());
           const int gold = Gold();
           const auto* first = treasure.GetEndlessTreasureInfoWithStep(1);
           ASSERT_TRUE(first);
           EXPECT_FALSE(treasure.UnlockFree(*first));
           EXPECT_EQ(Gold(), gold);
           EXPECT_GT(DB::EndlessTreasureData().CurrentRewardGroupId(), 0);
           EXPECT_GT(DB::EndlessTreasureData().CurrentEndTime(), 0);
         }},
    {.name = "GoldBlockRow",
     .key = "GoldBlock.goldBlockActivityLevel",
     .passedLevel = 40,
     .preset =
         [] {
           data::GoldBlock& record = DB::GoldBlock();
           record.SetLastTimeOpenIssues(kGoldPeriod);
           record.SetIsAutoEjectedDialog(true);
           record.SetGoldBlockActivityLevel(3);
           record.SetGoldBlockCountInActivity(4);
           record.SetGoldBlockCount(9);
         },
     .check =
         [](RunningGame& game) {
           const int gold = Gold();
           game.Seconds(6);
           EXPECT_EQ(Gold(), gold) << "no row pays again";
           EXPECT_FALSE(GoldProductManager::Instance().CheckGoldBlockActivityIsOpening());
           EXPECT_EQ(DB::GoldBlock().GoldBlockCount(), 9);
           EXPECT_EQ(DB::GoldBlock().GoldBlockCountInActivity(), 4);
           EXPECT_EQ(DB::GoldBlock().LastTimeOpenIssues(), kGoldPeriod);
         }},
    {.name = "RoadStep",
     .key = "RoadToRiches.playProgress",
     .preset = [] { DB::RoadToRiches().SetPlayProgress(4); },
     .check =
         [](RunningGame&) {
           RoadToRichesManager& road = RoadToRichesManager::Instance();
           EXPECT_EQ(road.CurrentIndex(), road.MaxLevel() + 1) << "the road reads as walked";
           const int gold = Gold();
           road.AddActivityProgress();
           EXPECT_EQ(Gold(), gold);
           EXPECT_GT(DB::RoadToRiches().Issue(), 0);
         }},
    {.name = "TurntableVideos",
     .key = "Turntable.watchAdTimesOneDay",
     .preset = [] { DB::Turntable().SetLastOpenTurntableLevel(12); },
     .check =
         [](RunningGame&) {
           EXPECT_EQ(TurntableManager::Instance().AdTimes(), 0) << "the day's video spins count as taken";
           EXPECT_EQ(DB::Turntable().LastOpenTurntableLevel(), 12);
         }},
    {.name = "MedalRival",
     .key = kSeason,
     .preset = ActivatedSeason,
     .damage = [] { DamageSeason([](nlohmann::json& season) { season["AIsMedals"]["7"] = "x"; }); },
     .check =
         [](RunningGame&) {
           const data::WinningStreakRankingData& season = DB::WinningStreakRank().WinningStreakRankingData();
           ASSERT_TRUE(season.AIsMedals.contains(7)) << "the rival stays on the board";
           EXPECT_GT(season.AIsMedals.at(7), 0) << "grown by a day of its timed growth";
           EXPECT_EQ(season.Medals, 30);
           EXPECT_EQ(season.WinningStreakCount, 2);
           EXPECT_EQ(season.EndTime, "20260313120000");
           EXPECT_EQ(WinnerStreakRankManager::Instance().GetRankingsData().size(), season.AIsMedals.size() + 1);
         }},
    {.name = "MedalRivalId",
     .key = kSeason,
     .preset = ActivatedSeason,
     .damage =
         [] {
           DamageSeason([](nlohmann::json& season) {
             season["AIsMedals"].erase("7");
             season["AIsMedals"]["seven"] = 40;
           });
         },
     .check =
         [](RunningGame&) {
           const auto& rivals = DB::WinningStreakRank().WinningStreakRankingData().AIsMedals;
           EXPECT_EQ(rivals.size(), 19u) << "the board is filled again from the name table";
           EXPECT_GE(rivals.at(3), 12) << "kept, and grown since";
         }},
    {.name = "PlayersMedals",
     .key = kSeason,
     .preset = ActivatedSeason,
     .damage = [] { DamageSeason([](nlohmann::json& season) { season["Medals"] = "x"; }); },
     .check =
         [](RunningGame&) {
           const data::WinningStreakRankingData& season = DB::WinningStreakRank().WinningStreakRankingData();
           EXPECT_EQ(season.Medals, 1 + 2 + 3 + 5) << "what the best streak of 4 earned";
           EXPECT_GE(season.AIsMedals.at(7), 40);
           EXPECT_EQ(season.MaxWinningStreakCount, 4);
         }},
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.key; }

class DamagedCount : public testing::TestWithParam<Damage> {
 protected:
  testing_support::ScopedTimeZone utc{"UTC"};
  testing_support::LogCapture log;
};

TEST_P(DamagedCount, GrantsNothingAgainAndKeepsTheRestOfItsRecord) {
  const Damage& damage = GetParam();
  RunningGame game({.passedLevel = damage.passedLevel, .preset = damage.preset, .load = damage.clockMillis == 0});
  if (damage.clockMillis) {
    game.clock->Set(damage.clockMillis);
    game.FinishLoading();
  }
  if (damage.damage)
    damage.damage();
  else
    Store().SetString(damage.key, "x");
  game.Restart();
  if (damage.clockMillis) game.FinishLoading();
  EXPECT_TRUE(log.Contains("'" + std::string(damage.key) + "' in store.db")) << "logged by file and key";
  damage.check(game);
}

INSTANTIATE_TEST_SUITE_P(Counts, DamagedCount, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

}  // namespace
}  // namespace activities
