// The star league and the winning-streak ranking tables.
#include <set>

#include "activities/star_league/install_star_league.h"
#include "activities/star_league/star_activity_config.h"
#include "activities/winning_streak/install_winning_streak.h"
#include "activities/winning_streak/winning_streak_config.h"
#include "data/config/data_cfg.h"
#include "levelbot/model_controller.h"
#include "validatedata/report.h"

namespace validatedata {
namespace {

using namespace activities;

// Ranks numbered 1, 2, ... and small ranks 1 up to each big rank's count; a row per rank in the limit and reward
// tables; growth goals ascending from 0.
void CheckStarLeague(Report& report) {
  // The small ranks are grouped by big rank in ordered containers, so the checks below do not
  // depend on the order of the rows.
  std::map<int, std::set<int>> ranks;
  report.EachRow<StarActivityRankConfig>(
      [&](const StarActivityRank& row) { ranks[row.BigRankId].insert(row.SmallRankId); });
  report.Open<StarActivityRankConfig>();
  int big = 0;
  for (const auto& [id, smalls] : ranks) {
    // Each big rank is compared with the one before it, not with a running count. Ranks 1, 2, 4, 5
    // therefore give one fault, at 4.
    report.Require(id == big + 1, "big rank {0} follows {1}", id, big);
    big = id;
    // The set holds distinct values, so a lowest of 1 and a highest equal to the size prove that
    // none is missing. Small ranks 1, 2, 4 fail, as the highest is 4 and the size 3. The set has
    // at least one member, because a big rank enters the map only together with a small one.
    report.Require(*smalls.begin() == 1 && *smalls.rbegin() == static_cast<int>(smalls.size()),
                   "the small ranks of big rank {0} do not run 1 to {1}", id, smalls.size());
  }
  // Takes either table, as both have BigRankId and SmallRankId. It counts the matching rows
  // instead of stopping at the first, so a missing rank (0) and a doubled one (2) are both
  // reported.
  const auto rowPerRank = [&](const auto& table) {
    for (const auto& [id, smalls] : ranks)
      for (const int small : smalls) {
        int count = 0;
        for (const auto& row : table.Rows()) count += row.BigRankId == id && row.SmallRankId == small;
        report.Require(count == 1, "{0} rows for rank {1}:{2}", count, id, small);
      }
  };
  rowPerRank(report.Open<StarActivityRankLimitConfig>());
  rowPerRank(report.Open<StarActivityRewardConfig>());
  report.EachRow<StarActivityRewardConfig>([&](const StarActivityReward& row) {
    report.Require(!row.RewardStage.empty() && row.RewardStage.size() <= 5, "RewardStage needs 1 to 5 stages");
  });
  // -1 stands for no row read yet. The first goal must be exactly 0 and each later one greater
  // than the last, so 0, 10, 10 fails at the third row.
  int previous = -1;
  report.EachRow<StarActivityPointAddConfig>([&](const StarActivityPointAdd& row) {
    report.Require(previous == -1 ? row.StarGoal == 0 : row.StarGoal > previous, "StarGoal {0} is out of order",
                   row.StarGoal);
    previous = row.StarGoal;
  });
  const StarActivityConst& constants = report.Open<StarActivityConst>();
  report.Require(constants.AddPointTime > 0, "AddPointTime is not positive");
  report.Require(constants.StarActivityPlayerNumber > 1, "StarActivityPlayerNumber is below 2");
  const auto names = data::DataCfg::LoadJson("cfgRankingStar");
  // Stays empty when the file is missing or has another shape, and the count below then reports
  // it.
  std::set<std::string> unique;
  // Only non-empty strings of at most 24 bytes count as usable. The size is in bytes, so a name in
  // a multi-byte script reaches the limit with fewer characters.
  if (names && names->is_object() && (*names)["names"].is_array())
    for (const auto& name : (*names)["names"])
      if (name.is_string() && !name.get<std::string>().empty() && name.get<std::string>().size() <= 24)
        unique.insert(name.get<std::string>());
  // One place needs no name from the list: with StarActivityPlayerNumber 50, 49 unique names pass
  // and 48 fail.
  report.Require(static_cast<int>(unique.size()) >= constants.StarActivityPlayerNumber - 1,
                 "cfgRankingStar holds {0} usable unique names", unique.size());
}

// Enough opponent names, a rate per threshold, positive growth intervals.
void CheckWinningStreak(Report& report) {
  const WinningStreakConst& constants = report.Open<WinningStreakConst>();
  // The fault names the segment by its key, since these entries belong to one constants row and
  // have no row of their own.
  for (const auto& [length, interval] : constants.AIScoreFixedGrowthTimeInterval)
    report.Require(interval > 0, "the growth interval of segment {0} is not positive", length);
  for (const auto& [day, seconds] : constants.ActivityTime)
    report.Require(day >= 0 && day <= 6 && seconds > 0, "ActivityTime {0}:{1} is no weekday and length", day, seconds);
  // Repeated names fold into one, so the count below is of different names and not of rows.
  std::set<std::string> names;
  report.EachRow<RankAIPlayerNameConfig>([&](const RankAIPlayerName& row) { names.insert(row.Name); });
  report.Open<RankAIPlayerNameConfig>();
  // AICount covers the opponents alone, so nothing is taken off here, unlike in the star league
  // check.
  report.Require(static_cast<int>(names.size()) >= constants.AICount, "{0} unique names for {1} opponents",
                 names.size(), constants.AICount);
  report.EachRow<WinningStreakRankingAISpecialGrowthDataConfig>(
      [&](const WinningStreakRankingAISpecialGrowthData& row) {
        report.Require(row.GrowthRate.size() == row.BehaviorIntegral.size(), "a GrowthRate per BehaviorIntegral");
      });
  report.EachRow<WinningStreakRankingAIFixedGrowthDataConfig>([&](const WinningStreakRankingAIFixedGrowthData& row) {
    // Equal bounds fail as well: the range must hold more than one value.
    report.Require(row.GrowthMaxMedal > row.GrowthMinMedal, "GrowthMaxMedal is not above GrowthMinMedal");
  });
  report.EachRow<WinningStreakRankingRewardConfig>(
      [&](const WinningStreakRankingReward& row) { report.Require(!row.Rewards.empty(), "no reward"); });
}

}  // namespace

// Loads the tables of both competitions and checks them, adding the faults to the caller's report.
// Both attach calls must come before the load, and the load must run to its end before a table is
// read.
void CheckCompetitions(Report& report) {
  // The puzzle's session loads no activity files: load again with them.
  activities::AttachStarLeagueConfigs();
  activities::AttachWinningStreakConfigs();
  levelbot::RunToEnd(data::ConfigManager::Instance().LoadConfigs());
  CheckStarLeague(report);
  CheckWinningStreak(report);
}

}  // namespace validatedata
