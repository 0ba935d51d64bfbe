/*
 * Keeps a sliding window of sample levels in two parallel lists, where the same index means the
 * same level, and folds it into one weighted sum of fails.
 */
#include "puzzle/difficulty/sample_levels.h"

#include <algorithm>

#include "data/db.h"
#include "data/records/user.h"
#include "puzzle/difficulty/difficulty_const.h"

namespace puzzle {

bool RecordSampleLevel(const DifficultyConst& constants, int failCount, float boosterWeight) {
  auto fails = data::DB::User().DifficultySampleLevelsFailCount();
  auto boosters = data::DB::User().BoosterVictoryValueOfSampleLevels();
  if (fails.Count() >= constants.SampleLevelStatisticsNum) {
    // With a window of 3, adding 4 to {2, 0, 1} leaves {0, 1, 4}.
    fails.RemoveAt(0, false);
    boosters.RemoveAt(0, false);
  }
  fails.Add(failCount);
  boosters.Add(boosterWeight);
  return fails.Count() >= constants.SampleLevelStatisticsNum;
}

float CalculateUpOrDownStageThreshold(const DifficultyConst& constants) {
  const data::User& user = data::DB::User();
  const auto& fails = user.DifficultySampleLevelsFailCount();
  const auto& boosters = user.BoosterVictoryValueOfSampleLevels();
  const auto& weights = constants.SampleLevelStatisticsWeighted;
  float sum = 0;
  for (std::size_t i = 0; i < fails.size(); ++i) {
    // Positions past the end reuse the last weight. Weights {1, 2}, fails {3, 0, 2} and boosters
    // {1, 1, 0.5} give 3 + 0 + 2 = 5.
    const float weight = weights.empty() ? 1 : weights[std::min(i, weights.size() - 1)];
    sum += weight * static_cast<float>(fails[i]) * (i < boosters.size() ? boosters[i] : 1);
  }
  return sum;
}

}  // namespace puzzle
