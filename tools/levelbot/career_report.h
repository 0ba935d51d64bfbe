#pragma once
// Sums up the careers of several players who play the same levels.
#include <functional>
#include <ostream>
#include <vector>

#include "levelbot/career.h"

namespace levelbot {

struct CareerSummary {
  double triesPerLevel = 0;
  double firstTryWins = 0;  // share of the levels won at the first try
  int longestLosingRun = 0;
  int longestLosingRunLevel = 0;
  int mostTries = 0;
  int mostTriesLevel = 0;
  int distinctBoards = 0;
  int unfinished = 0;  // careers that ended at a level never won
};

// Over the levels that `counts` accepts, all by default.
CareerSummary Summarize(const std::vector<Career>& careers,
                        const std::function<bool(const LevelCareer&)>& counts = nullptr);

// A line per level (`level N: tries T, first-try win W, time left L, most tries M`), then the summary line, the
// summaries of the hand-made and the generated levels, and how the levels shown as difficult compare with the others
// within 5 of them.
void PrintCareers(const CareerOptions& options, const std::vector<Career>& careers, std::ostream& out);

}  // namespace levelbot
