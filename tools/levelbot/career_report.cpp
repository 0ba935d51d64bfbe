/*
 * Turns the careers into per-level lines, overall summaries and a comparison of the levels marked
 * difficult with their neighbours. SumByLevel groups the records by level number across careers,
 * while Summarize runs over the records themselves and can be narrowed by a filter. PrintCareers
 * combines both and writes the text.
 */
#include "levelbot/career_report.h"

#include <algorithm>
#include <map>
#include <set>

#include "foundation/text/format.h"

namespace levelbot {
namespace {

using foundation::Format;

// Totals of one level over the careers that reached it. An entry is created together with its
// first play, so dividing by `plays` is sound. The flags are set if any career saw the level that
// way.
struct LevelSums {
  int plays = 0, tries = 0, mostTries = 0, firstTryWins = 0, wins = 0;
  double secondsLeft = 0;
  bool isDifficult = false, isHard = false, isGenerated = false;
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
      // Lost levels add nothing, so the printed average is divided by the wins, not by the plays.
      sums.secondsLeft += level.won ? level.secondsLeft : 0;
      sums.isDifficult |= level.isDifficult;
      sums.isHard |= level.isHard;
      sums.isGenerated |= level.isGenerated;
    }
  }
  return levels;
}

}  // namespace

CareerSummary Summarize(const std::vector<Career>& careers, const std::function<bool(const LevelCareer&)>& counts) {
  CareerSummary summary;
  std::set<std::vector<int>> boards;
  int plays = 0, tries = 0, firstTryWins = 0;
  for (const Career& career : careers) {
    for (const LevelCareer& level : career.levels) {
      if (counts && !counts(level)) continue;
      ++plays;
      tries += level.tries;
      firstTryWins += level.won && level.tries == 1;
      // Compares the lists of stage ids, so two careers that met the same stages in the same order
      // count as one board.
      boards.insert(level.stages);
      // The winning try is not a loss: a win at try 5 gives 4 losses, and so does giving up after
      // 4 tries. On equal runs the first level met is kept.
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
    // A career stops at the first level it does not win, so looking at its last record is enough.
    summary.unfinished +=
        !career.levels.empty() && !career.levels.back().won && (!counts || counts(career.levels.back()));
  }
  // With no accepted level the averages stay 0 instead of dividing by zero.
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
                  sums.wins > 0 ? sums.secondsLeft / sums.wins : 0.0, sums.mostTries,
                  sums.isDifficult ? ", difficult" : "", sums.isHard ? ", hard" : "");
  }
  const auto print = [&](std::string_view name, int first, int last, const CareerSummary& s) {
    out << Format(
        "{0}: levels {1}-{2}, tries {3:F2} a level, first-try win {4:F0}%, longest losing run {5} at level {6}, "
        "most tries {7} at level {8}, distinct boards {9}, {10} unfinished\n",
        name, first, last, s.triesPerLevel, 100 * s.firstTryWins, s.longestLosingRun, s.longestLosingRunLevel,
        s.mostTries, s.mostTriesLevel, s.distinctBoards, s.unfinished);
  };
  print("career", options.firstLevel, options.lastLevel, Summarize(careers));

  const std::map<int, LevelSums> levels = SumByLevel(careers);
  // Split only a range that holds both kinds.
  std::map<bool, std::vector<int>> byKind;
  // The map sorts false first, so the hand-made levels are printed before the generated ones. The
  // level numbers are ascending, which makes front and back the printed range.
  for (const auto& [level, sums] : levels) byKind[sums.isGenerated].push_back(level);
  for (const auto& [generated, numbers] : byKind) {
    if (byKind.size() < 2) break;
    print(generated ? "generated" : "hand-made", numbers.front(), numbers.back(),
          Summarize(careers, [generated](const LevelCareer& level) { return level.isGenerated == generated; }));
  }

  const auto rate = [](const LevelSums& sums) { return static_cast<double>(sums.firstTryWins) / sums.plays; };
  double badged = 0, others = 0;
  int badges = 0, notHarder = 0;
  for (const auto& [level, sums] : levels) {
    if (!sums.isDifficult) continue;
    double near = 0;
    int count = 0;
    // The window takes in both ends: for level 10 it runs from 5 to 15, as far as those levels
    // were played. Other difficult levels in it are skipped, which also leaves out the level
    // itself.
    for (auto other = levels.lower_bound(level - 5); other != levels.upper_bound(level + 5); ++other) {
      if (!other->second.isDifficult) near += rate(other->second), ++count;
    }
    // Without an ordinary neighbour there is nothing to compare with, so the level is left out of
    // both averages.
    if (count == 0) continue;
    ++badges;
    badged += rate(sums);
    others += near / count;
    // Neighbours are averaged per difficult level first, so each such level weighs the same. A tie
    // counts as no harder.
    notHarder += rate(sums) >= near / count;
  }
  if (badges > 0) {
    out << Format(
        "difficult: first-try win {0:F0}%, the others within 5 levels {1:F0}%, {2} of {3} no harder than those\n",
        100 * badged / badges, 100 * others / badges, notHarder, badges);
  }
}

}  // namespace levelbot
