// The stages, their scenes, the levels made of them and the level constants.
#include <algorithm>
#include <set>

#include "engine/art/room_art.h"
#include "engine/resources.h"
#include "puzzle/building/shelf_layout.h"
#include "puzzle/model/product.h"
#include "puzzle/tables/level_data_const.h"
#include "puzzle/tables/level_tables.h"
#include "puzzle/tables/level_view_const.h"
#include "shell/assets/asset_ref.h"
#include "validatedata/report.h"
#include "validatedata/variety_checks.h"

namespace validatedata {
namespace {

using namespace puzzle;

// With fewer free places than this at the start, the first move can already be a dead end.
constexpr int kMinFreePlaces = 3;

// Null when the scene names no shelf layout; callers also take a null from the loading as no
// layout and stop there.
std::shared_ptr<ShelfLayout> LayoutOf(const LevelSceneData& scene) {
  return scene.ShelfRes ? engine::Service<engine::Resources>().TryLoad<ShelfLayout>(scene.ShelfRes->Path()) : nullptr;
}

// One entry per common shelf, in layout order, so the length of the answer is also the number of
// common shelves.
std::vector<int> CommonSizes(const ShelfLayout& layout) {
  std::vector<int> sizes;
  for (const ShelfLayout::Shelf& shelf : layout.Shelves) {
    if (shelf.Place.Type == ShelfType::Common) sizes.push_back(shelf.Place.Size);
  }
  return sizes;
}

// Returns early where later checks would have nothing to work on: without a layout there are no
// sizes, and without sizes neither the minimum nor sizes[0] exists.
void CheckScene(Report& report, const LevelSceneData& scene) {
  report.Require(scene.RoomRes && std::ranges::count(engine::art::RoomNames(), scene.RoomRes->AssetName()) > 0,
                 "RoomRes names no room");
  const auto layout = LayoutOf(scene);
  if (!report.Require(layout != nullptr, "ShelfRes names no shelf layout")) return;
  const std::vector<int> sizes = CommonSizes(*layout);
  if (!report.Require(!sizes.empty(), "the layout has no common shelf")) return;
  CheckCommonShelves(report, *layout);
  // Refill rounds are handed to the shelves at random.
  report.Require(std::ranges::min(sizes) == std::ranges::max(sizes), "common shelves differ in size");
  // The check before this one wants equal sizes, so the first stands for all. The size must be a
  // whole number of places, and at least kGroupSize of them.
  report.Require(sizes[0] % kPlaceSize == 0 && sizes[0] >= kGroupSize * kPlaceSize, "a common shelf holds no triple");
}

// TotalProductCount and the counts in Products are numbers of groups, not of single goods; only
// the question-mark check multiplies by kGroupSize to compare blocks.
void CheckStageGoods(Report& report, const LevelData& stage) {
  report.Require(stage.TotalProductCount > 0, "TotalProductCount must be positive");
  int fixedGroups = 0, drawnKinds = 0;
  for (const auto& [id, count] : stage.Products) {
    report.RequireRow<ProductDataConfig>("Products", id);
    fixedGroups += count;
  }
  for (const auto& [id, count] : stage.ProductSets) {
    report.RequireRow<ProductSetConfig>("ProductSets", id);
    drawnKinds += count;
  }
  // With a total of 20, Products adding up to 12 needs some ProductSets to draw the other 8 from,
  // 20 needs none, and 22 is too many.
  report.Require(fixedGroups <= stage.TotalProductCount, "Products holds more groups than TotalProductCount");
  report.Require(fixedGroups >= stage.TotalProductCount || drawnKinds > 0, "ProductSets cannot fill the stage");

  report.RequireRows<ProductDataConfig>("DynamicProducts", stage.DynamicProducts);
  report.RequireRows<ProductSetConfig>("DynamicProductSets", stage.DynamicProductSets);
  report.RequireRows<ProductSetConfig>("SupplementProductSets", stage.SupplementProductSets);
  // Any one of the three lists is enough; a stage fails only when all of them are empty.
  report.Require(
      stage.DynamicProducts.size() + stage.DynamicProductSets.size() + stage.SupplementProductSets.size() > 0,
      "no goods for a dynamic stash");
  report.Require(stage.QuestionMarkBlockCount <= stage.TotalProductCount * kGroupSize,
                 "QuestionMarkBlockCount exceeds the goods");
  report.Require(stage.GoldProductGroupCount <= stage.TotalProductCount, "GoldProductGroupCount exceeds the goods");
}

// Compares the stage's numbers with the room its scene offers. A missing scene row is reported
// here; a missing layout is not, because CheckScene reports it once for the scene rather than for
// each stage that uses it.
void CheckStageShelves(Report& report, const LevelData& stage) {
  const LevelSceneData* scene = report.RequireRow<LevelSceneDataConfig>("SceneId", stage.SceneId);
  const auto layout = scene ? LayoutOf(*scene) : nullptr;
  if (!layout) return;
  const std::vector<int> sizes = CommonSizes(*layout);
  const int shelves = static_cast<int>(sizes.size());
  int sparePlaces = 0;  // every shelf gets a product in every round
  // A shelf's size divided by kPlaceSize is its number of places, and one of them is taken by the
  // product it must get. Ten shelves of three places leave 10 * 2 = 20 spare.
  for (const int size : sizes) sparePlaces += size / kPlaceSize - 1;

  const data::IntList& empty = stage.RoundsEmptyPlaceCount;
  // Only the first round has a lower limit, as the stage starts with it; the upper limit below
  // holds for every round. The empty test guards the index.
  report.Require(!empty.empty() && empty[0] >= kMinFreePlaces, "RoundsEmptyPlaceCount leaves too few free places");
  for (const int count : empty)
    report.Require(count <= sparePlaces, "RoundsEmptyPlaceCount {0} exceeds the {1} spare places", count, sparePlaces);
  // These counts are shared by all stages, but whether they fit depends on the shelves of each
  // layout, so they are compared here and not in CheckConstants.
  for (const int count : Loaded<LevelDataConst>().ReviveRoundsEmptyPlaceCount) {
    report.Require(count <= sparePlaces, "ReviveRoundsEmptyPlaceCount {0} exceeds the {1} spare places", count,
                   sparePlaces);
  }
  // The two numbers differ only when the layout has shelves of another type than common, and those
  // need a round count above 0.
  report.Require(sizes.size() == layout->Shelves.size() || stage.SinglePushMaxRoundCount > 0,
                 "SinglePushMaxRoundCount leaves the single-push shelves empty");

  const data::IntList& randomLocks = Loaded<LevelDataConst>().ShelfLockRandomCount;
  // A negative LockedShelfCount stands for a random number from ShelfLockRandomCount, whose upper
  // end is exclusive. The worst case is tested: a range of 2 to 5 can lock 4 shelves, so the
  // layout needs at least 6 common ones.
  const int locks =
      stage.LockedShelfCount < 0 && !randomLocks.empty() ? randomLocks.back() - 1 : stage.LockedShelfCount;
  report.Require(locks <= shelves - 2, "LockedShelfCount leaves fewer than two shelves open");
}

// A template, since loop rows and hand-made levels are different types that both carry LevelIds
// and GoldProductStage. The two lists run in parallel, one entry per stage.
template <class Row>
void CheckSequence(Report& report, const Row& row) {
  report.Require(!row.LevelIds.empty(), "LevelIds is empty");
  report.RequireRows<LevelDataConfig>("LevelIds", row.LevelIds);
  report.Require(row.GoldProductStage.size() == row.LevelIds.size(), "GoldProductStage needs one entry per stage");
}

// The first pass gathers the labels the sequences carry, the second looks up the labels the loop
// steps ask for; the order matters, as a step may name the label of any row.
void CheckLoops(Report& report) {
  std::set<int> labels;
  report.EachRow<LevelStageConfig>([&](const LevelStage& sequence) {
    CheckSequence(report, sequence);
    labels.insert(sequence.TypeLabels.begin(), sequence.TypeLabels.end());
  });
  // Ordered by threshold and then by order, so the first element holds the lowest level at which a
  // loop begins. The pair must be unique, while the same LoopOrder may occur under another
  // threshold.
  std::set<std::pair<int, int>> steps;
  report.EachRow<LevelLoopStageConfig>([&](const LevelLoopStage& step) {
    report.Require(steps.emplace(step.LevelThreshold, step.LoopOrder).second, "LoopOrder repeats in its loop");
    for (const int label : step.LevelSets)
      report.Require(labels.contains(label), "LevelSets names {0}, which no LevelStage row carries", label);
  });
  // Empty only when the table has no rows, which EachRow has already reported; begin() could not
  // be read then.
  if (steps.empty()) return;
  // Opening the table makes it the subject, so gaps are not blamed on the last loop row. If the
  // lowest threshold is 101, levels 1 to 100 each need a row here.
  const LevelFixedConfig& fixed = report.Open<LevelFixedConfig>();
  for (int level = 1; level < steps.begin()->first; ++level)
    report.Require(fixed.FindRow(level) != nullptr, "level {0} is neither hand-made nor in a loop", level);
}

void CheckConstants(Report& report) {
  const LevelDataConst& level = report.Open<LevelDataConst>();
  // Equal ends pass, so 3 and 3 is a range; a negative start or a third number is not. The size is
  // tested before the entries are read.
  const auto isRange = [](const auto& list) { return list.size() == 2 && 0 <= list[0] && list[0] <= list[1]; };
  report.Require(isRange(level.ShelfLockRandomCount), "ShelfLockRandomCount is no range");
  report.Require(isRange(level.OpenQuestionMarkBlockCountRandomRange),
                 "OpenQuestionMarkBlockCountRandomRange is no range");
  report.Require(level.ShelfUnlockCondition > 0, "ShelfUnlockCondition must be positive");
  report.Require(level.ReviveRoundsEmptyPlaceCount.size() == 2, "ReviveRoundsEmptyPlaceCount needs two numbers");
  // An empty list passes here because the size check above has already named it.
  report.Require(level.ReviveRoundsEmptyPlaceCount.empty() || level.ReviveRoundsEmptyPlaceCount[0] >= kMinFreePlaces,
                 "ReviveRoundsEmptyPlaceCount leaves too few free places");

  const LevelViewConst& view = report.Open<LevelViewConst>();
  report.Require(view.ProductWaitingDestroyTime > 0, "ProductWaitingDestroyTime must be positive");
  report.Require(view.ProductCollectingDuration > 0, "ProductCollectingDuration must be positive");
}

}  // namespace

// Scenes come before the stages that use them, and the constants last. All parts run whatever the
// earlier ones found, so one report can hold faults of each.
void CheckLevels(Report& report) {
  report.EachRow<LevelSceneDataConfig>([&](const LevelSceneData& scene) { CheckScene(report, scene); });
  report.EachRow<LevelDataConfig>([&](const LevelData& stage) {
    CheckStageGoods(report, stage);
    CheckStageShelves(report, stage);
  });
  report.EachRow<LevelFixedConfig>([&](const LevelFixed& level) { CheckSequence(report, level); });
  CheckLoops(report);
  CheckConstants(report);
}

}  // namespace validatedata
