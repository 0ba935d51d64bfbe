/*
 * Replays level selection over a range of generated levels and judges the result: how soon a stage
 * sequence returns, how many distinct ones there are, and which stages and layouts are left out.
 * CheckVariety builds the sequence map first, and the later checks draw on the stages found in it.
 * CheckCommonShelves stands apart and looks only at shelf sizes.
 */
#include "validatedata/variety_checks.h"

#include <algorithm>
#include <map>
#include <set>

#include "puzzle/building/level_selector.h"
#include "puzzle/model/product.h"
#include "puzzle/tables/level_tables.h"
#include "shell/assets/asset_ref.h"

namespace validatedata {
namespace {

using namespace puzzle;

std::string Joined(const std::vector<int>& numbers, std::string_view separator) {
  std::string text;
  for (const int number : numbers) text += (text.empty() ? "" : std::string(separator)) + std::to_string(number);
  return text;
}

// The stage sequence of each generated level of the range, by the levels that play it.
std::map<data::IntList, std::vector<int>> LevelsBySequence(int firstLevel, int lastLevel) {
  std::map<data::IntList, std::vector<int>> levels;
  const LevelSelector& selector = LevelSelector::Instance();
  for (int level = firstLevel; level <= lastLevel; ++level) {
    const LevelLoopStage* step = nullptr;
    // Fixed levels and levels without a sequence are left out. The key is the list of ids, so two
    // rows with equal LevelIds count as one sequence.
    const LevelStage* sequence = LevelSelector::FindFixedLevel(level) ? nullptr : selector.GetLoopLevel(level, step);
    if (sequence) levels[sequence->LevelIds].push_back(level);
  }
  return levels;
}

// A null scene gives an empty name, so callers can pass a lookup's result straight in.
std::string LayoutOf(const LevelSceneData* scene) {
  return scene && scene->ShelfRes ? scene->ShelfRes->AssetName() : "";
}

}  // namespace

void CheckVariety(Report& report, const VarietyRules& rules) {
  const LevelLoopStageConfig& steps = report.Open<LevelLoopStageConfig>();
  if (steps.Rows().empty()) return;
  // Starts at the top of the range, so thresholds above lastLevel still leave one level to check.
  int firstLevel = rules.lastLevel;
  for (const LevelLoopStage& step : steps.Rows()) firstLevel = std::min(firstLevel, step.LevelThreshold);

  report.Open<LevelStageConfig>();
  const auto bySequence = LevelsBySequence(firstLevel, rules.lastLevel);
  std::set<int> played;
  for (const auto& [sequence, levels] : bySequence) {
    played.insert(sequence.begin(), sequence.end());
    // Levels were added in rising order, so neighbours are the closest plays. With the default 15,
    // plays at 40 and 55 are a fault, while 40 and 56 pass.
    const auto close = std::ranges::adjacent_find(levels, [&](int a, int b) { return b - a <= rules.noRepeatWithin; });
    report.Require(close == levels.end(), "stages {0} repeat within {1} levels: at levels {2}", Joined(sequence, "|"),
                   rules.noRepeatWithin, Joined(levels, ", "));
  }
  report.Require(std::ssize(bySequence) >= rules.leastSequences,
                 "levels {0}-{1} play {2} distinct stage sequences, fewer than {3}", firstLevel, rules.lastLevel,
                 bySequence.size(), rules.leastSequences);

  std::set<int> handMade;
  for (const LevelFixed& level : Loaded<LevelFixedConfig>().Rows())
    handMade.insert(level.LevelIds.begin(), level.LevelIds.end());
  // Only stages played in the range add their layout; one used by hand-made levels alone is still
  // reported below.
  std::set<std::string> layoutsPlayed;
  for (const LevelData& stage : Loaded<LevelDataConfig>().Rows()) {
    if (played.contains(stage.Id))
      layoutsPlayed.insert(LayoutOf(Loaded<LevelSceneDataConfig>().FindRow(stage.SceneId)));
  }
  report.EachRow<LevelDataConfig>([&](const LevelData& stage) {
    report.Require(played.contains(stage.Id) || handMade.contains(stage.Id),
                   "is neither a hand-made level's stage nor played in levels {0}-{1}", firstLevel, rules.lastLevel);
  });
  report.EachRow<LevelSceneDataConfig>([&](const LevelSceneData& scene) {
    const std::string layout = LayoutOf(&scene);
    report.Require(layoutsPlayed.contains(layout), "layout {0} is not played in levels {1}-{2}", layout, firstLevel,
                   rules.lastLevel);
  });
}

void CheckCommonShelves(Report& report, const ShelfLayout& layout) {
  for (const ShelfLayout::Shelf& shelf : layout.Shelves) {
    // The division drops any remainder, so a shelf one tile short of three places counts as two
    // and is reported.
    const int places = shelf.Place.Size / kPlaceSize;
    report.Require(shelf.Place.Type != ShelfType::Common || places > 2,
                   "a common shelf of {0} tiles would be misjudged by the dead-end test", shelf.Place.Size);
  }
}

}  // namespace validatedata
