#pragma once
// A short career through the shipped levels: the players of a middling pace must get through every level, and no
// level may keep them losing long.
#include <functional>
#include <string>
#include <vector>

#include "levelbot/career.h"

namespace validatedata {

struct CareerLimits {
  levelbot::CareerOptions options{.firstLevel = 1, .lastLevel = 200, .moveSeconds = 5, .maxTries = 12};
  int seeds = 3;
  // Up to a level (ascending), the most losses of one level in a row.
  std::vector<std::pair<int, int>> losingRuns = {{30, 2}, {200, 4}};
  std::function<void()> prepare = nullptr;  // runs on each player's fresh data
};

// A line per logged error, per level not won within the tries, and per losing run above its limit.
std::vector<std::string> CheckCareers(const CareerLimits& limits = {});

}  // namespace validatedata
