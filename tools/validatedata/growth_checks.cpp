/*
 * Compares how long the simulated opponents can keep scoring with how long their season lasts, and
 * answers one text per fault. One function does the comparing on tables handed to it, so it needs
 * nothing loaded; the other attaches the configs, loads the packed tables and passes them in. The
 * medal ranking is checked first, by time and then by medal count, and the star league after it.
 * No fault ends the run early, so the answer can mix faults of both competitions.
 */
#include "validatedata/growth_checks.h"

#include <algorithm>
#include <limits>

#include "activities/star_league/install_star_league.h"
#include "activities/winning_streak/install_winning_streak.h"
#include "data/config/config_manager.h"
#include "foundation/text/format.h"
#include "levelbot/model_controller.h"

namespace validatedata {

std::vector<std::string> CheckGrowthToTheSeasonsEnd(
    const activities::WinningStreakConst& streak, const activities::WinningStreakRankingAIFixedGrowthDataConfig& rows,
    const activities::StarActivityConst& league, const data::ActivityInfo* leagueSchedule) {
  using foundation::Format;
  std::vector<std::string> faults;

  // The longest season sets the demand, since the same segments serve every entry of ActivityTime.
  // It stays 0 when there are none.
  int longest = 0;
  for (const auto& [day, seconds] : streak.ActivityTime) longest = std::max(longest, seconds);
  int64_t covered = 0;
  // A length of 0 or less marks a segment without end: it covers any season, and the segments
  // after it are not looked at. Otherwise lengths add up, so 3600 and 7200 cover 10800 s, which
  // falls short of an 86400 s season.
  for (const auto& [length, interval] : streak.AIScoreFixedGrowthTimeInterval) {
    if (length <= 0) {
      covered = std::numeric_limits<int64_t>::max();
      break;
    }
    // An interval as long as its segment still passes, as one step fits.
    if (interval > length)
      faults.push_back(Format("WinningStreakConst: AIScoreFixedGrowthTimeInterval segment {0}:{1} gives no step",
                              length, interval));
    covered += length;
  }
  if (covered < longest)
    faults.push_back(Format("WinningStreakConst: AIScoreFixedGrowthTimeInterval grows for {0} s of a {1} s season",
                            covered, longest));

  // Sorted by lower bound so that one pass can find the gaps; the table itself may list its rows
  // in any order. The pointers refer into rows.
  std::vector<const activities::WinningStreakRankingAIFixedGrowthData*> brackets;
  for (const auto& row : rows.Rows()) brackets.push_back(&row);
  std::ranges::stable_sort(brackets, {}, &activities::WinningStreakRankingAIFixedGrowthData::OwnedMinMedal);
  // The lowest medal count not yet held. OwnedMaxMedal counts as exclusive: rows 0 to 10, 10 to 50
  // and 60 to 0 move it from 0 to 10 to 50, then the third reports 50 to 59 as held by no row.
  int from = 0;
  bool bounded = true;
  for (const auto* row : brackets) {
    if (!bounded) break;
    if (row->OwnedMinMedal > from)
      faults.push_back(Format("WinningStreakRankingAIFixedGrowthData {0}: no row holds {1} to {2} medals", row->Id,
                              from, row->OwnedMinMedal - 1));
    if (row->GrowthProbability <= 0)
      faults.push_back(Format("WinningStreakRankingAIFixedGrowthData {0}: GrowthProbability is not above 0", row->Id));
    // A maximum below 1 means no upper end, so the loop stops at the next row and the closing
    // check is satisfied.
    bounded = row->OwnedMaxMedal >= 1;
    // The larger value is kept, so a short row inside a longer one does not move the mark back.
    from = std::max(from, row->OwnedMaxMedal);
  }
  // Also reached when the table has no rows, and then names 0 medals or more.
  if (bounded)
    faults.push_back(Format("WinningStreakRankingAIFixedGrowthData: no row holds {0} medals or more", from));

  // The schedule is a pointer because its row may be absent; both league checks read ContinuedTime
  // from it.
  if (!leagueSchedule) {
    faults.emplace_back("ActivityInfo: no star league row, key:2");
  } else {
    if (league.AddPointTime <= 0 || league.AddPointTime > leagueSchedule->ContinuedTime)
      faults.push_back(Format("StarActivityConst: AddPointTime {0} gives no tick within a season of {1} s",
                              league.AddPointTime, leagueSchedule->ContinuedTime));
    if (league.LastJoinActivityTime >= leagueSchedule->ContinuedTime)
      faults.push_back(Format("StarActivityConst: LastJoinActivityTime {0} forgoes the whole season of {1} s",
                              league.LastJoinActivityTime, leagueSchedule->ContinuedTime));
  }
  return faults;
}

std::vector<std::string> CheckShippedGrowth() {
  // The configs are attached before the load, which runs to its end before any table is read.
  activities::AttachStarLeagueConfigs();
  activities::AttachWinningStreakConfigs();
  levelbot::RunToEnd(data::ConfigManager::Instance().LoadConfigs());
  using data::ConfigManager;
  const auto* schedule = ConfigManager::GetConfigOrEmpty<data::ActivityInfoConfig>().FindRow(data::ActivityInfo::kStarLeague);
  return CheckGrowthToTheSeasonsEnd(
      ConfigManager::GetConfigOrEmpty<activities::WinningStreakConst>(),
      ConfigManager::GetConfigOrEmpty<activities::WinningStreakRankingAIFixedGrowthDataConfig>(),
      ConfigManager::GetConfigOrEmpty<activities::StarActivityConst>(), schedule);
}

}  // namespace validatedata
