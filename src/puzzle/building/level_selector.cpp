/*
 * Turns level numbers into table rows without storing any choice per player. RefreshLevelLoops
 * builds two indexes, stages by label and loops by threshold, and the look-ups read them. Both
 * hold pointers into the configuration tables, so they must be rebuilt when those tables are
 * replaced. The random choices are seeded with the level number, which makes repeated calls agree.
 */
#include "puzzle/building/level_selector.h"

#include <algorithm>

#include "data/config/config_manager.h"
#include "puzzle/fixed_random.h"

namespace puzzle {

using data::ConfigManager;

void LevelSelector::RefreshLevelLoops() {
  levelLoopInStages_.clear();
  for (const LevelStage& row : ConfigManager::GetConfigOrEmpty<LevelStageConfig>().Rows()) {
    for (const int label : row.TypeLabels) levelLoopInStages_[label].push_back(&row);
  }

  loops_.clear();
  for (const LevelLoopStage& step : ConfigManager::GetConfigOrEmpty<LevelLoopStageConfig>().Rows()) {
    // Inserting at the lower bound keeps the loops sorted for the binary search in PickLoopStage,
    // whatever the order of the table rows. A loop is created just before its first step is added,
    // so none is left empty.
    auto loop = std::ranges::lower_bound(loops_, step.LevelThreshold, {}, &LevelLoop::LevelThreshold);
    if (loop == loops_.end() || loop->LevelThreshold != step.LevelThreshold)
      loop = loops_.insert(loop, {step.LevelThreshold, {}});
    loop->Stages.push_back(&step);
  }
  for (LevelLoop& loop : loops_) std::ranges::stable_sort(loop.Stages, {}, &LevelLoopStage::LoopOrder);
}

const LevelFixed* LevelSelector::FindFixedLevel(int levelID) {
  return ConfigManager::GetConfigOrEmpty<LevelFixedConfig>().FindRow(levelID);
}

const LevelLoopStage* LevelSelector::PickLoopStage(int levelID) const {
  if (loops_.empty()) return nullptr;
  const auto after = std::ranges::upper_bound(loops_, levelID, {}, &LevelLoop::LevelThreshold);
  // Levels below the first threshold get the first step of the first loop.
  if (after == loops_.begin()) return loops_.front().Stages.front();
  const LevelLoop& loop = after[-1];
  // With thresholds 10 and 50 and three steps in the second loop, level 57 gives (57 - 50) % 3 =
  // 1, the second step.
  return loop.Stages[(levelID - loop.LevelThreshold) % loop.Stages.size()];
}

const LevelStage* LevelSelector::GetLoopLevel(int levelID, const LevelLoopStage*& levelLoopStage) const {
  levelLoopStage = PickLoopStage(levelID);
  if (!levelLoopStage) return nullptr;

  std::vector<const LevelStage*> candidates;
  for (const int label : levelLoopStage->LevelSets) {
    if (const auto rows = levelLoopInStages_.find(label); rows != levelLoopInStages_.end())
      candidates.insert(candidates.end(), rows->second.begin(), rows->second.end());
  }
  // Labels that match no stage fall back to the whole stage table.
  if (candidates.empty()) {
    for (const LevelStage& row : ConfigManager::GetConfigOrEmpty<LevelStageConfig>().Rows()) candidates.push_back(&row);
  }
  if (candidates.empty()) return nullptr;
  // The seed fixes an index, not a row: reordering the table or the labels changes which stage a
  // level number gets. A stage found under two of the labels is in the list twice.
  return candidates[FixedRandom(levelID).Range(0, static_cast<int>(candidates.size()))];
}

bool LevelSelector::CheckLevelIsDifficult(int levelId) const {
  // A fixed level's own row decides, even when it says no; the loops are not asked then.
  if (const LevelFixed* fixed = FindFixedLevel(levelId)) return fixed->IsDifficult == 1;
  const LevelLoopStage* step = PickLoopStage(levelId);
  return step && step->IsDifficult == 1;
}

bool LevelSelector::CheckLevelIsHard(int levelId) const {
  if (const LevelFixed* fixed = FindFixedLevel(levelId)) return IsHard(*fixed);
  const LevelLoopStage* step = PickLoopStage(levelId);
  return step && IsHard(*step, levelId);
}

bool LevelSelector::IsHard(const LevelLoopStage& step, int levelId) {
  // -1 asks for the coin flip, 1 means hard and other values mean not hard. The generator is
  // created anew from the level number, so the answer does not depend on earlier calls.
  return step.IsHardLevel == -1 ? FixedRandom(levelId).RandomInt(0, 100) < 50 : step.IsHardLevel == 1;
}

}  // namespace puzzle
