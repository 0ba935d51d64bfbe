#pragma once
#include <map>
#include <string>

namespace data {

// One season of the medal ranking. Times are "yyyyMMddHHmmss" of the local clock.
struct WinningStreakRankingData {
  std::string StartTime;
  std::string EndTime;
  int State = 0;  // activity-state flags
  int Medals = 0;
  int WinningStreakCount = 0;
  int MaxWinningStreakCount = 0;
  int Integral = 0;  // spend score; drives the opponents' special growth
  std::string ActivateTime;
  std::string LastAIAddMedalsTime;
  int FailLevel = 0;
  int InGameEndLevel = 0;
  std::map<int, int> AIsMedals;  // by row of the opponent-name table

  bool operator==(const WinningStreakRankingData&) const = default;
};

}  // namespace data
