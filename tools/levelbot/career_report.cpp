#include "levelbot/career_report.h"

#include <algorithm>
#include <map>
#include <set>

#include "foundation/text/format.h"

namespace levelbot {
namespace {

using foundation::Format;

struct LevelSums {
  int plays = 0, tries = 0, mostTries = 0, firstTryWins = 0, wins = 0;
  double secondsLeft = 0;
  bool isDifficult = false, isHard = false;
};

std::map<int, LevelSums> SumByLevel(const std::vector<Career>& careers) {
  std::map<int, LevelSums> levels;
  for (const Career& career : careers) {
    for (const LevelCareer& level : career.levels) {
      LevelSums& sums = levels[level.level];
      ++sums.plays;
      sums.tries += level.tries;
      sums.mostTries = std::max(sums.mostTries, level.tries);
      sums.firstTryWins += level.won && level.tries == 1;
      sums.wins += level.won;
      sums.secondsLeft += level.won ? level.secondsLeft : 0;
      sums.isDifficult |= level.isDifficult;
      sums.isHard |= level.isHard;
    }
  }
  return levels;
}

}  // namespace

CareerSummary Summarize(const std::vector<Career>& careers) {
  CareerSummary summary;
  std::set<std::vector<int>> boards;
  int plays = 0, tries = 0, firstTryWins = 0;
  for (const Career& career : careers) {
    for (const LevelCareer& level : career.levels) {
      ++plays;
      tries += level.tries;
      firstTryWins += level.won && level.tries == 1;
      boards.insert(level.stages);
      const int losses = level.tries - level.won;
      if (losses > summary.longestLosingRun) {
        summary.longestLosingRun = losses;
        summary.longestLosingRunLevel = level.level;
      }
      if (level.tries > summary.mostTries) {
        summary.mostTries = level.tries;
        summary.mostTriesLevel = level.level;
      }
    }
    summary.unfinished += !career.levels.empty() && !career.levels.back().won;
  }
  if (plays > 0) {
    summary.triesPerLevel = static_cast<double>(tries) / plays;
    summary.firstTryWins = static_cast<double>(firstTryWins) / plays;
  }
  summary.distinctBoards = static_cast<int>(boards.size());
  return summary;
}

void PrintCareers(const CareerOptions& options, const std::vector<Career>& careers, std::ostream& out) {
  for (const auto& [level, sums] : SumByLevel(careers)) {
    out << Format("level {0}: tries {1:F2}, first-try win {2:F0}%, time left {3:F0}, most tries {4}{5}{6}\n", level,
                  static_cast<double>(sums.tries) / sums.plays, 100.0 * sums.firstTryWins / sums.plays,
                  sums.wins > 0 ? sums.secondsLeft / sums.wins : 0.0, sums.mostTries, sums.isDifficult ? ", difficult" : "",
                  sums.isHard ? ", hard" : "");
  }
  const CareerSummary s = Summarize(careers);
  out << Format(
      "career: levels {0}-{1}, tries {2:F2} a level, first-try win {3:F0}%, longest losing run {4} at level {5}, "
      "most tries {6} at level {7}, distinct boards {8}, {9} unfinished\n",
      options.firstLevel, options.lastLevel, s.triesPerLevel, 100 * s.firstTryWins, s.longestLosingRun,
      s.longestLosingRunLevel, s.mostTries, s.mostTriesLevel, s.distinctBoards, s.unfinished);
}

}  // namespace levelbot
