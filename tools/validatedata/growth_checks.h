#pragma once
// The simulated opponents' growth tables keep their opponents growing until their season ends.
#include <string>
#include <vector>

#include "activities/star_league/star_activity_config.h"
#include "activities/winning_streak/winning_streak_config.h"
#include "data/config/activity_info_config.h"

namespace validatedata {

// The medal ranking: its timed segments reach the longest season, each gives a step within its length, and the
// growth rows hold every medal count from 0 up with a chance above 0. The star league: a tick within the running
// time, and not all of it forgone at the first advance.
std::vector<std::string> CheckGrowthToTheSeasonsEnd(
    const activities::WinningStreakConst& streak, const activities::WinningStreakRankingAIFixedGrowthDataConfig& rows,
    const activities::StarActivityConst& league, const data::ActivityInfo* leagueSchedule);
// The same for the packed tables.
std::vector<std::string> CheckShippedGrowth();

}  // namespace validatedata
