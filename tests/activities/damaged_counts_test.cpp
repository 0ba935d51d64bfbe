// A single stored count that stands for what was granted, damaged: nothing of the period is granted again, a
// rival of the medal board grows back by its rule, and the record's other values stay. A damaged period number
// (an issue, a day, a start, a level mark) keeps the claims and counts stored with it as the current period's, and
// the next real period starts them again.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "activities/battle_pass/battle_pass_manager.h"
#include "activities/endless_treasure/endless_treasure_manager.h"
#include "activities/goldblock/gold_product_manager.h"
#include "activities/road_to_riches/road_to_riches_manager.h"
#include "activities/specialblock/special_block_tables.h"
#include "activities/star_league/star_activity_manager.h"
#include "activities/turntable/turntable_manager.h"
#include "activities/victories/victories_activity_mgr.h"
#include "activities/winning_streak/winner_streak_rank_manager.h"
#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/player_manager.h"
#include "data/prop_id.h"
#include "data/records/all_records.h"
#include "economy/adboxes/ad_reward_box_manager.h"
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
// One key holds the whole season as JSON text, so the medal rows damage a member inside it and
// leave the key itself readable.
constexpr const char* kSeason = "WinningStreakRank.winningStreakRankingData";
constexpr int kRoadIssue = 114;    // the running game's own clock's road period
constexpr int kLeagueSeason = 114;  // and league season
constexpr int64_t kDay = 86'400;
// Tuesday 2026-03-10 08:00 UTC: the start of the shipped victories event that the running game's clock is in.
constexpr int64_t kVictoriesStart = 1'773'129'600;
// The shipped pass's first issue opens on 2026-12-01; the clock stands a day and a half later.
constexpr int64_t kPassDate = 1'796'083'200;
// The record keeps seconds and the clock milliseconds. The sum is 1,796,083,200 + 129,600 =
// 1,796,212,800 seconds, then times 1000.
constexpr int64_t kPassMillis = (kPassDate + kDay + kDay / 2) * 1000;

// Read anew at each call. The checks take it before and after an action, so the starting amount
// doesn't matter.
int Gold() { return DB::Bag().GetProp(data::PropID::Money); }
// Asks for the current engine each time, so no reference to a store is carried across a restart.
engine::KeyValueStore& Store() { return engine::Engine::Current().Store(); }
// Writes past the record straight into the store: the running record keeps its old value and the
// damage shows at the next start. The rows call it after their setters, so that no later write
// replaces the "x".
void Spoil(const std::string& key) { Store().SetString(key, "x"); }
// The next period, day or event on the device's clock.
void Later(RunningGame& game, int64_t seconds) { game.clock->Advance(seconds * 1000); }

// The shipped pass's first issue, opened on the clock's day with five tiers unlocked, bought, and the first two
// tiers' rewards taken.
void PassIssue() {
  data::BattlePass& pass = DB::BattlePass();
  pass.SetShortIssue(1);
  pass.SetRewardsPool(1);
  // The stored opening is the clock's time, a day and a half after the issue's own date. The gap
  // is deliberate use for the checks: an opening time that was kept and one that was worked out
  // again can be told apart.
  pass.SetOpenTime(kPassMillis / 1000);
  pass.SetIsBeenGuided(true);
  pass.SetUnlockLevel(5);
  pass.SetIsBought(true);
  pass.SetGottenIds({{0, 3}, {1, 3}});
}

// Shared by the three pass rows, whichever key was damaged. It first compares the record with what
// PassIssue() stored, then tries the two calls that could do harm, a claim of a taken tier and a
// new issue. The unlock level is read once more at the end, since starting an issue anew would
// have changed it.
void PassKept() {
  const data::BattlePass& pass = DB::BattlePass();
  EXPECT_TRUE(BattlePassManager::Instance().IsActivityValid()) << "the issue runs on";
  EXPECT_EQ(pass.ShortIssue(), 1);
  EXPECT_EQ(pass.RewardsPool(), 1);
  EXPECT_EQ(pass.UnlockLevel(), 5);
  EXPECT_TRUE(pass.IsBought());
  EXPECT_EQ(pass.GottenIds(), (data::CountById{{0, 3}, {1, 3}}));
  EXPECT_FALSE(BattlePassManager::Instance().CollectNormalReward(0)) << "a taken tier pays nothing again";
  EXPECT_FALSE(BattlePassManager::Instance().TrySetNewIssue());
  EXPECT_EQ(pass.UnlockLevel(), 5);
}

// A season of the medal board, activated a day ago and grown until an hour ago; the next home visit grows it on.
void ActivatedSeason() {
  // The season is a plain struct changed through a reference, so nothing reaches the store until
  // SaveData(). DamageSeason() parses the stored text and depends on that save.
  data::WinningStreakRankingData& season = DB::WinningStreakRank().WinningStreakRankingData();
  season.State = 1 | 8;
  season.StartTime = season.ActivateTime = "20260310120000";
  season.LastAIAddMedalsTime = "20260311110000";
  season.EndTime = "20260313120000";
  // 30 is not what a best streak of 4 earns, which is 11. The row that damages the player's medals
  // can therefore tell a rebuilt count from a kept one.
  season.Medals = 30;
  season.WinningStreakCount = 2;
  season.MaxWinningStreakCount = 4;
  season.AIsMedals = {{3, 12}, {7, 40}};
  DB::WinningStreakRank().SaveData();
}

// A season that began on Monday noon, the weekday of a three-day season, and runs until Thursday noon.
void MondaySeason() {
  // Takes the activated season and moves its window to Monday noon until Thursday noon. The
  // activation stays on Tuesday, a day after the start, so a lost start can't pass the check by
  // being copied from the activation time.
  ActivatedSeason();
  data::WinningStreakRankingData& season = DB::WinningStreakRank().WinningStreakRankingData();
  season.StartTime = "20260309120000";
  season.ActivateTime = "20260310120000";
  season.EndTime = "20260312120000";
  DB::WinningStreakRank().SaveData();
}

// Updates the state first and then asks for it, so the answers follow from the repaired times. The
// 30 medals are the proof that the season was not begun again in between.
void SeasonRunsOn() {
  WinnerStreakRankManager& medals = WinnerStreakRankManager::Instance();
  medals.UpdateActivityState(false, 30);
  EXPECT_TRUE(medals.IsActivityInProgress(false)) << "the season neither ends early nor starts again";
  EXPECT_FALSE(medals.IsActivityInWaitingEnd());
  EXPECT_EQ(DB::WinningStreakRank().WinningStreakRankingData().Medals, 30);
}

// The season as stored, with one member replaced by a value of the wrong kind.
void DamageSeason(const std::function<void(nlohmann::json&)>& damage) {
  // Parses, changes and writes back the whole text. The result is still valid JSON with one bad
  // member, so the neighbouring values can be expected to survive. The preset has to have stored a
  // season before this runs.
  nlohmann::json season = nlohmann::json::parse(Store().GetString(kSeason));
  damage(season);
  Store().SetString(kSeason, season.dump());
}

// The treasure's window, read again from the clock: the two cards taken of it stay taken.
void TreasureKept() {
  // Shared by the two rows that lose one edge of the window. The treasure has to be open, with an
  // end later than the clock, and the step still has to be 2. Unlocking the first card again is
  // then refused and pays no gold.
  EndlessTreasureManager& treasure = EndlessTreasureManager::Instance();
  EXPECT_TRUE(treasure.IsActivityOpen());
  EXPECT_EQ(DB::EndlessTreasureData().CurrentUnlockStep(), 2);
  EXPECT_GT(DB::EndlessTreasureData().CurrentEndTime(), kTreasureMillis / 1000);
  const int gold = Gold();
  const auto* first = treasure.GetEndlessTreasureInfoWithStep(1);
  ASSERT_TRUE(first);
  EXPECT_FALSE(treasure.UnlockFree(*first));
  EXPECT_EQ(Gold(), gold);
}

// One row of the table below, in the order its parts run: preset goes into the game at creation,
// damage spoils the store of the running game, and check looks at the game after a restart. Values
// that need a period already opened by the running game are set in damage, not in preset.
struct Damage {
  // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
  // or underscores.
  const char* name;
  // Also searched for in the log, so it has to name the damaged key even in rows that bring their
  // own damage.
  const char* key;
  // The key holds a period, whose place the current one takes.
  bool period = false;
  // Milliseconds. Zero keeps the game's own clock and loads at once; another value holds the
  // loading back until the clock is set.
  int64_t clockMillis = 0;
  // Decides which activities the player has reached, so some rows need another level than the
  // default.
  int passedLevel = 30;
  // The record before the damage.
  std::function<void()> preset = nullptr;
  // The damage itself; by default the key holds the text "x".
  std::function<void()> damage = nullptr;
  // Checked after a start that reads it: what is offered and granted, and what else of the record stayed.
  std::function<void(RunningGame&)> check;
};

// Designated initializers have to follow the order of the members in the struct. Rows without
// period lose a count or a window edge; those with it lose the mark of a period and also have to
// log the replacement.
const Damage kDamages[] = {
    {.name = "TreasureStep",
     .key = "EndlessTreasureData.currentUnlockStep",
     .clockMillis = kTreasureMillis,
     .passedLevel = 20,
     .preset = [] { DB::EndlessTreasureData().SetCurrentUnlockStep(2); },
     .check =
         [](RunningGame&) {
           // With the step lost, nobody can tell which cards were taken, so the treasure reads as
           // closed. Starting again at the first card would pay it twice. The group and the end
           // time, stored under other keys, have to come through.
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
           // The current period's number is stored on purpose: with an older one the activity
           // would begin a new period and reset the counts by its usual rule, which would hide the
           // effect of the damage.
           record.SetLastTimeOpenIssues(kGoldPeriod);
           record.SetIsAutoEjectedDialog(true);
           record.SetGoldBlockActivityLevel(3);
           record.SetGoldBlockCountInActivity(4);
           record.SetGoldBlockCount(9);
         },
     .check =
         [](RunningGame& game) {
           const int gold = Gold();
           // Six seconds of play give a payment the time to happen, if one were going to. The gold
           // is read before them for that reason.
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
           // One past the last step means that nothing is left to walk, so the progress added
           // below has no reward to reach.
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
           // AdTimes() is what is left, not what was watched, so a lost count has to come out as 0
           // here. The level mark of 12 shows that the neighbouring key was not touched.
           EXPECT_EQ(TurntableManager::Instance().AdTimes(), 0) << "the day's video spins count as taken";
           EXPECT_EQ(DB::Turntable().LastOpenTurntableLevel(), 12);
         }},
    {.name = "MedalRival",
     .key = kSeason,
     .preset = ActivatedSeason,
     .damage = [] { DamageSeason([](nlohmann::json& season) { season["AIsMedals"]["7"] = "x"; }); },
     .check =
         [](RunningGame&) {
           // The old 40 of rival 7 can't be recovered, so the check asks for more than zero and
           // for no exact number. The board has to list the rivals and one entry more, the player.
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
           // The damage is in the id here, not in the count: "seven" is no number, so the entry
           // can't be matched to a rival. Rival 7 is removed first, so the misnamed entry is the
           // one place where its 40 medals are left.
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
           // Worked out from the best streak, 4, and not from the running streak of 2: 1 + 2 + 3 +
           // 5 = 11. The stored 30 is lost, and 11 is less, so the repair hands out no extra
           // medals.
           EXPECT_EQ(season.Medals, 1 + 2 + 3 + 5) << "what the best streak of 4 earned";
           EXPECT_GE(season.AIsMedals.at(7), 40);
           EXPECT_EQ(season.MaxWinningStreakCount, 4);
         }},
    {.name = "MedalSeasonEnd",
     .key = kSeason,
     .preset = MondaySeason,
     .damage = [] { DamageSeason([](nlohmann::json& season) { season["EndTime"] = "x"; }); },
     .check =
         [](RunningGame&) {
           const data::WinningStreakRankingData& season = DB::WinningStreakRank().WinningStreakRankingData();
           // Worked out from the start that was kept: Monday 9 March at noon and three days make
           // Thursday 12 March at noon.
           EXPECT_EQ(season.EndTime, "20260312120000") << "Monday's season lasts three days";
           SeasonRunsOn();
         }},
    {.name = "MedalSeasonStart",
     .key = kSeason,
     .preset = MondaySeason,
     .damage = [] { DamageSeason([](nlohmann::json& season) { season["StartTime"] = 5; }); },
     .check =
         [](RunningGame&) {
           // Has to come back as Monday noon. Tuesday noon would mean that the activation time had
           // been taken for the start.
           EXPECT_EQ(DB::WinningStreakRank().WinningStreakRankingData().StartTime, "20260309120000");
           SeasonRunsOn();
         }},
    {.name = "GoldBlockPeriod",
     .key = "GoldBlock.lastTimeOpenIssues",
     .period = true,
     .passedLevel = 40,
     .preset =
         [] {
           // The same record as in GoldBlockRow without the total, but this time the period number
           // is spoiled and the row is readable. The activity therefore stays open, where the lost
           // row closed it.
           data::GoldBlock& record = DB::GoldBlock();
           record.SetLastTimeOpenIssues(kGoldPeriod);
           record.SetIsAutoEjectedDialog(true);
           record.SetGoldBlockActivityLevel(3);
           record.SetGoldBlockCountInActivity(4);
         },
     .check =
         [](RunningGame& game) {
           const int gold = Gold();
           game.Seconds(6);
           EXPECT_EQ(Gold(), gold) << "no row pays again";
           GoldProductManager& blocks = GoldProductManager::Instance();
           EXPECT_TRUE(blocks.CheckGoldBlockActivityIsOpening()) << "the period runs on";
           const data::GoldBlock& record = DB::GoldBlock();
           EXPECT_EQ(record.LastTimeOpenIssues(), kGoldPeriod);
           EXPECT_EQ(record.GoldBlockActivityLevel(), 3);
           EXPECT_EQ(record.GoldBlockCountInActivity(), 4);
           // Four days on, the period goes from 200 to 201. The record is held by reference, so
           // the same variable shows the old values above and the new ones below.
           Later(game, 4 * kDay);
           EXPECT_TRUE(blocks.CheckGoldBlockActivityIsOpening());
           EXPECT_EQ(record.LastTimeOpenIssues(), kGoldPeriod + 1);
           EXPECT_EQ(record.GoldBlockActivityLevel(), 1) << "the next period starts at row 1";
         }},
    {.name = "RoadIssue",
     .key = "RoadToRiches.issue",
     .period = true,
     .damage =
         [] {
           // Set in the running game, which has already opened the current issue, so the four
           // steps belong to that issue when its number is lost.
           DB::RoadToRiches().SetPlayProgress(4);
           Spoil("RoadToRiches.issue");
         },
     .check =
         [](RunningGame& game) {
           RoadToRichesManager& road = RoadToRichesManager::Instance();
           EXPECT_TRUE(road.IsActivityOpen(true));
           EXPECT_EQ(road.CurrentIssue(), kRoadIssue);
           EXPECT_EQ(road.CurrentIndex(), 4) << "the steps walked stay walked";
           // One more step shows that the road can still be walked after the repair, from 4 to 5.
           // A week later the issue is 115 and the walk begins at 0.
           road.AddActivityProgress();
           EXPECT_EQ(road.CurrentIndex(), 5);
           Later(game, 7 * kDay);
           EXPECT_TRUE(road.IsActivityOpen(true));
           EXPECT_EQ(road.CurrentIssue(), kRoadIssue + 1);
           EXPECT_EQ(road.CurrentIndex(), 0);
         }},
    {.name = "VictoriesStart",
     .key = "VictoriesActivity.startTime",
     .period = true,
     .damage =
         [] {
           data::VictoriesActivity& record = DB::VictoriesActivity();
           record.SetCurrentProgress(5);
           record.SetHighestVictoryNum(5);
           // std::as_const picks the const accessor, whose content is copied into a plain vector.
           // The copy is edited and handed back in one piece through Set() of the other accessor.
           std::vector<int> chests = std::as_const(record).ReceivedChests();
           ASSERT_GE(chests.size(), 2u);
           chests[0] = chests[1] = 1;
           record.ReceivedChests().Set(chests);
           Spoil("VictoriesActivity.startTime");
         },
     .check =
         [](RunningGame& game) {
           VictoriesActivityMgr& victories = VictoriesActivityMgr::Instance();
           EXPECT_TRUE(victories.JudgeActivityStarting()) << "the event runs on";
           const data::VictoriesActivity& record = DB::VictoriesActivity();
           // The start has to be the event's exact beginning and not the time of the repair, since
           // a later start would shift the event's end or look like another event.
           EXPECT_EQ(record.StartTime(), kVictoriesStart);
           EXPECT_EQ(record.CurrentProgress(), 5);
           ASSERT_GE(record.ReceivedChests().size(), 2u);
           EXPECT_EQ(record.ReceivedChests()[0], 1) << "opened chests stay opened";
           EXPECT_EQ(record.ReceivedChests()[1], 1);
           // Three days are 259,200 seconds, and the next event's start is expected exactly that
           // much later. The progress of 5 goes back to 0 with it.
           Later(game, 3 * kDay);  // Friday's event
           EXPECT_TRUE(victories.JudgeActivityStarting());
           EXPECT_EQ(record.StartTime(), kVictoriesStart + 3 * kDay);
           EXPECT_EQ(record.CurrentProgress(), 0);
         }},
    {.name = "LeagueSeason",
     .key = "StarActivity.currentIssues",
     .period = true,
     .damage =
         [] {
           // The join reward is marked as taken and twelve stars are stored before the season
           // number is lost. A repair that began a season anew would clear the mark and offer the
           // reward a second time.
           data::StarActivity& league = DB::StarActivity();
           league.SetIsGetJoinReward(true);
           league.SetStarCount(12);
           Spoil("StarActivity.currentIssues");
         },
     .check =
         [](RunningGame& game) {
           StarActivityManager& league = StarActivityManager::Instance();
           // The refresh comes first, so that the season checks below see the state it leaves. The
           // final reward has to remain open, as the season isn't over yet.
           league.RefreshActivity(false);
           EXPECT_EQ(league.CurrentIssue(), kLeagueSeason);
           EXPECT_TRUE(league.IsActivityOpen(true));
           EXPECT_TRUE(league.IsGetJoinReward());
           EXPECT_EQ(DB::StarActivity().StarCount(), 12) << "the season's stars stay";
           EXPECT_FALSE(DB::StarActivity().IsGetReward());
           // After a week the recorded season has to read as over and not be replaced silently,
           // because its stars are still to be settled.
           Later(game, 7 * kDay);
           EXPECT_TRUE(league.IsRecordedSeasonOver()) << "and are settled once the season is over";
         }},
    {.name = "TurntableDay",
     .key = "Turntable.dailyInitTime",
     .period = true,
     .damage =
         [] {
           // Five of the six daily spins are used, which leaves one. If the lost day were taken
           // for an old one, the count would start again within the same day.
           DB::Turntable().SetWatchAdTimesOneDay(5);
           Spoil("Turntable.dailyInitTime");
         },
     .check =
         [](RunningGame& game) {
           TurntableManager& wheel = TurntableManager::Instance();
           EXPECT_EQ(wheel.AdTimes(), 1) << "one of the day's six video spins is left";
           EXPECT_EQ(DB::Turntable().WatchAdTimesOneDay(), 5);
           EXPECT_GT(DB::Turntable().DailyInitTime(), 0);
           Later(game, kDay);
           // The new day is taken in by calling InitData() again; moving the clock alone is not
           // relied on here.
           wheel.InitData();
           EXPECT_EQ(wheel.AdTimes(), 2) << "the next day counts again";
         }},
    {.name = "TurntableLevelMark",
     .key = "Turntable.lastOpenTurntableLevel",
     .period = true,
     .preset =
         [] {
           // The mark of 25 lies below the 30 levels passed, so the repaired value of 30 can't be
           // mistaken for the stored one.
           DB::Turntable().SetLastOpenTurntableLevel(25);
           DB::Turntable().SetCurrentTurntableLevelId(2);
         },
     .check =
         [](RunningGame&) {
           TurntableManager& wheel = TurntableManager::Instance();
           // Were the lost mark read as 0, thirty passed levels would count as progress and open a
           // wheel. Taken as 30, the progress starts at nothing, and with eight levels to go the
           // next wheel opens at 30 + 8 = 38.
           EXPECT_FALSE(wheel.CheckLevelProgressComplete()) << "the levels passed open no wheel again";
           EXPECT_EQ(DB::Turntable().LastOpenTurntableLevel(), 30);
           EXPECT_EQ(DB::Turntable().CurrentTurntableLevelId(), 2);
           EXPECT_EQ(wheel.GetCurrentLevelProgress().maxCount, 8);
           DB::User().SetMaxPassedLevel(38);
           EXPECT_TRUE(wheel.CheckLevelProgressComplete()) << "the row's eight levels later a wheel opens";
         }},
    {.name = "SpecialBlocksToday",
     .key = "SpecialBlockData.availableDailyCount",
     .damage =
         [] {
           // The login check comes first so that today is already recorded. Without it the check
           // after the restart could take the day for a new one and clear the count by its usual
           // rule.
           data::PlayerManager::Instance().CheckLoginDate();
           DB::SpecialBlockData().SetRewardCount(2);
           Spoil("SpecialBlockData.availableDailyCount");
         },
     .check =
         [](RunningGame& game) {
           // The limit is read from the shipped table, so the check holds when the number there
           // changes. At or above the limit means that the day has nothing left to grant.
           const int limit = data::ConfigManager::GetConfigOrEmpty<SpecialRewardConst>().AvailableDailyLimit;
           ASSERT_GT(limit, 0);
           EXPECT_GE(DB::SpecialBlockData().AvailableDailyCount(), limit) << "the day's rewards read as granted";
           EXPECT_EQ(DB::SpecialBlockData().RewardCount(), 2);
           // A second login check on the same day must not reset the repaired count. A day later
           // the same call has to bring it to 0.
           data::PlayerManager::Instance().CheckLoginDate();
           EXPECT_GE(DB::SpecialBlockData().AvailableDailyCount(), limit);
           Later(game, kDay);
           data::PlayerManager::Instance().CheckLoginDate();
           EXPECT_EQ(DB::SpecialBlockData().AvailableDailyCount(), 0) << "the next day grants again";
         }},
    {.name = "FreeGoldDay",
     .key = "AdsData.adFreeGoldUtcDay",
     .period = true,
     .damage =
         [] {
           // This first call records the day before the remaining times are lowered to 2. The
           // number counts what is left: it has to stay at 2 on the same day and go back to 5 on
           // the next.
           economy::AdRewardBoxManager::Instance().InitAdFreeData();
           DB::AdsData().SetAdFreeGoldTimes(2);
           Spoil("AdsData.adFreeGoldUtcDay");
         },
     .check =
         [](RunningGame& game) {
           economy::AdRewardBoxManager& ads = economy::AdRewardBoxManager::Instance();
           ads.InitAdFreeData();
           EXPECT_EQ(DB::AdsData().AdFreeGoldTimes(), 2) << "the day's free-gold videos stay watched";
           EXPECT_GT(DB::AdsData().AdFreeGoldUtcDay(), 0);
           Later(game, kDay);
           ads.InitAdFreeData();
           EXPECT_EQ(DB::AdsData().AdFreeGoldTimes(), 5) << "the next day refills them";
         }},
    {.name = "AdBoxesRenewal",
     .key = "AdRewardBox.timeStamp",
     .period = true,
     .damage =
         [] {
           // UpdateInfo() begins a set of boxes, and the open level of 2 is stored as part of it.
           // With its time stamp lost, the set must not be renewed early, which would let the same
           // boxes be opened twice.
           economy::AdRewardBoxManager::Instance().UpdateInfo();
           DB::AdRewardBox().SetOpenLevel(2);
           Spoil("AdRewardBox.timeStamp");
         },
     .check =
         [](RunningGame& game) {
           economy::AdRewardBoxManager& boxes = economy::AdRewardBoxManager::Instance();
           boxes.UpdateInfo();
           EXPECT_EQ(boxes.OpenLevel(), 2) << "the boxes opened of the set stay opened";
           // The countdown to the next set has to be running again, or the boxes would stay at
           // level 2 without a renewal.
           EXPECT_GT(boxes.GetCDTimes(), 0);
           Later(game, kDay);
           boxes.UpdateInfo();
           EXPECT_EQ(boxes.OpenLevel(), 0) << "the next day's set starts afresh";
         }},
    {.name = "DailyQuotasDay",
     .key = "User.loginTimestamp",
     .period = true,
     .damage =
         [] {
           // The quotas are set to 0 after the login check, since a check that finds a new day
           // refills them. Zero is the telling value: a refill after the restart would show at
           // once.
           data::PlayerManager::Instance().CheckLoginDate();
           DB::User().SetSurFreeGoldNum(0);
           DB::User().SetSurReviveAdNum(0);
           Spoil("User.loginTimestamp");
         },
     .check =
         [](RunningGame& game) {
           data::PlayerManager::Instance().CheckLoginDate();
           EXPECT_EQ(DB::User().SurFreeGoldNum(), 0) << "the day's quotas stay used";
           EXPECT_EQ(DB::User().SurReviveAdNum(), 0);
           Later(game, kDay);
           data::PlayerManager::Instance().CheckLoginDate();
           EXPECT_GT(DB::User().SurReviveAdNum(), 0) << "the next day refills them";
         }},
    {.name = "PassOpening",
     .key = "BattlePass.openTime",
     .period = true,
     .clockMillis = kPassMillis,
     .passedLevel = 20,
     .preset = PassIssue,
     .check =
         [](RunningGame&) {
           // The lost time comes back as the date the issue opens on, a day and a half before the
           // time that PassIssue() stored. The pass still falls within the issue, so the claims
           // remain valid.
           EXPECT_EQ(DB::BattlePass().OpenTime(), kPassDate) << "the issue's own date";
           PassKept();
         }},
    {.name = "PassRow",
     .key = "BattlePass.shortIssue",
     .period = true,
     .clockMillis = kPassMillis,
     .passedLevel = 20,
     .preset = PassIssue,
     .check =
         [](RunningGame&) {
           // The opening time was not damaged here, so it has to stay at 1,796,212,800 and not be
           // moved to the issue's date as in the row above.
           EXPECT_EQ(DB::BattlePass().OpenTime(), kPassMillis / 1000);
           PassKept();
         }},
    {.name = "PassPool",
     .key = "BattlePass.rewardsPool",
     .period = true,
     .clockMillis = kPassMillis,
     .passedLevel = 20,
     .preset = PassIssue,
     .check = [](RunningGame&) { PassKept(); }},
    {.name = "TreasureWindowEnd",
     .key = "EndlessTreasureData.currentEndTime",
     .clockMillis = kTreasureMillis,
     .passedLevel = 20,
     .damage =
         [] {
           // The step is set after loading, when the game has opened the window, so the two cards
           // are recorded as taken from it. The end is spoiled afterwards.
           DB::EndlessTreasureData().SetCurrentUnlockStep(2);
           Spoil("EndlessTreasureData.currentEndTime");
         },
     .check = [](RunningGame&) { TreasureKept(); }},
    {.name = "TreasureWindowStart",
     .key = "EndlessTreasureData.currentStartTime",
     .clockMillis = kTreasureMillis,
     .passedLevel = 20,
     .damage =
         [] {
           // The same damage at the other edge of the window: the start is lost and the stored end
           // stays.
           DB::EndlessTreasureData().SetCurrentUnlockStep(2);
           Spoil("EndlessTreasureData.currentStartTime");
         },
     .check = [](RunningGame&) { TreasureKept(); }},
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Damage. Without
// it a failing row would be printed as raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.key; }

class DamagedCount : public testing::TestWithParam<Damage> {
 protected:
  // The stored times are plain local digits such as 20260310120000, and days change at local
  // midnight. A fixed zone makes both come out alike on each machine.
  testing_support::ScopedTimeZone utc{"UTC"};
  // Belongs to the fixture, so it is listening before the game is created in the test body and is
  // still there after the game is gone.
  testing_support::LogCapture log;
};

TEST_P(DamagedCount, GrantsNothingAgainAndKeepsTheRestOfItsRecord) {
  const Damage& damage = GetParam();
  // Loading waits when the row brings its own clock. Otherwise the activities would open by the
  // game's default date first and leave a record of the wrong period.
  RunningGame game({.passedLevel = damage.passedLevel, .preset = damage.preset, .load = damage.clockMillis == 0});
  if (damage.clockMillis) {
    game.clock->Set(damage.clockMillis);
    game.FinishLoading();
  }
  if (damage.damage)
    damage.damage();
  else
    Store().SetString(damage.key, "x");
  // The damage is met here, as the game starts again from the store. A row with its own clock has
  // to finish the loading itself, as it did the first time.
  game.Restart();
  if (damage.clockMillis) game.FinishLoading();
  const std::string where = "'" + std::string(damage.key) + "' in store.db";
  // Looked for before the row's check runs, so the damage has to be reported by the start itself
  // and not by the first use of the value.
  EXPECT_TRUE(log.Contains(where)) << "logged by file and key";
  damage.check(game);
  // Looked for after the check, as a period may be replaced when its activity is first asked for.
  if (damage.period) {
    EXPECT_TRUE(log.Contains(where + " takes the current period")) << "and what took its place";
  }
}

// The row's name replaces the plain index, so a failure reads as TreasureStep or PassRow and one
// row can be picked by a filter.
INSTANTIATE_TEST_SUITE_P(Counts, DamagedCount, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

}  // namespace
}  // namespace activities
