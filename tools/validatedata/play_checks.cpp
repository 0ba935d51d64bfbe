/*
 * Plays each level with every seed through one shared greedy policy and collects the model's
 * errors along with the levels it could not win.
 */
#include "validatedata/play_checks.h"

#include "foundation/text/format.h"
#include "levelbot/greedy_policy.h"
#include "levelbot/play_driver.h"

namespace validatedata {

std::vector<std::string> CheckLevelsAreWinnable(int firstLevel, int lastLevel, int seeds) {
  std::vector<std::string> faults;
  levelbot::GreedyPolicy policy;
  for (int level = firstLevel; level <= lastLevel; ++level) {
    bool won = false;
    for (int seed = 0; seed < seeds; ++seed) {
      const levelbot::PlayResult result = levelbot::PlayLevel(level, seed, policy);
      for (const std::string& error : result.errors)
        faults.push_back(foundation::Format("level {0} seed {1}: {2}", level, seed, error));
      // A win does not end the seeds, so errors in later games still surface; one win is enough
      // for the level.
      won |= result.won;
    }
    if (!won) faults.push_back(foundation::Format("level {0}: lost with all {1} seeds", level, seeds));
  }
  return faults;
}

}  // namespace validatedata
