/*
 * Plays whole careers, one per seed, and turns levels that were not won or that took too many
 * tries into fault lines. PlayCareers is handed the same list, so what it adds stands before these
 * lines.
 */
#include "validatedata/career_checks.h"

#include <algorithm>

#include "foundation/text/format.h"

namespace validatedata {

std::vector<std::string> CheckCareers(const CareerLimits& limits) {
  std::vector<std::string> faults;
  const std::vector<levelbot::Career> careers =
      levelbot::PlayCareers(limits.options, limits.seeds, faults, limits.prepare);
  for (std::size_t seed = 0; seed < careers.size(); ++seed) {
    for (const levelbot::LevelCareer& level : careers[seed].levels) {
      if (!level.won) {
        faults.push_back(
            foundation::Format("seed {0} level {1}: not won in {2} tries", seed, level.level, level.tries));
        continue;
      }
      // Finds the first limit whose level is not below this one. With {30, 2} and {200, 4}, level
      // 30 may be lost 2 times and level 31 4 times. The level was won, so 4 tries mean 3 losses.
      const auto limit = std::ranges::lower_bound(limits.losingRuns, std::pair(level.level, 0));
      if (limit != limits.losingRuns.end() && level.tries - 1 > limit->second) {
        faults.push_back(foundation::Format("seed {0} level {1}: lost {2} times in a row, more than {3}", seed,
                                            level.level, level.tries - 1, limit->second));
      }
    }
  }
  return faults;
}

}  // namespace validatedata
