/*
 * Turns a reward row's text into prop and count pairs, dropping the parts it cannot read instead
 * of the whole row.
 */
#include "economy/boosters/booster_tables.h"

#include "data/config/cells.h"
#include "engine/log.h"

namespace economy {

BoosterPairs ParseBoosterPairs(const std::string& text, int rowId) {
  BoosterPairs pairs;
  for (const std::string_view part : data::SplitCells(text, '|')) {
    // Empty parts pass without a log entry, so "1:2||x" gives the one pair (1, 2) and logs only
    // "x".
    if (part.empty()) continue;
    const auto numbers = data::SplitCells(part, ':');
    int prop = 0;
    int count = 0;
    if (numbers.size() != 2 || !data::ParseCell(numbers[0], prop) || !data::ParseCell(numbers[1], count)) {
      engine::Log::Error("Config:VictoryBoosterReward row " + std::to_string(rowId) + " key Rewards: skipped \"" +
                         std::string(part) + "\"");
      continue;
    }
    pairs.emplace_back(static_cast<data::PropID>(prop), count);
  }
  return pairs;
}

}  // namespace economy
