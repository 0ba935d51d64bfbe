/*
 * Builds the shelves of every stage up front, plans how many goods each receives per round, and
 * then runs whichever stage the game is on. Lookups go through the game's current stage index, so
 * changing it switches shelves, stash and question mark rule together. Filling a stage consumes
 * the first planned rounds, front row before back row; after that each merge pushes and refills
 * the shelves. A revive replaces the plans of the common shelves, while a hint that drains the
 * stash can cancel a planned single-push delivery.
 */
#include "puzzle/model/level.h"

#include <algorithm>

#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/records/user.h"
#include "engine/log.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/text/format.h"
#include "puzzle/model/game.h"
#include "puzzle/model/round_planner.h"
#include "puzzle/model/row_dealer.h"
#include "puzzle/model_random.h"
#include "puzzle/shelves/common_shelf.h"
#include "puzzle/shelves/shelf_factory.h"
#include "puzzle/tables/level_data_const.h"

namespace puzzle {
namespace {

constexpr int kNoPushShelfSize = 9;

bool IsFirstLevel() { return data::DB::User().MaxPassedLevel() == 0; }

ShelfList OfType(const ShelfList& shelves, ShelfType type) {
  ShelfList found;
  std::ranges::copy_if(shelves, std::back_inserter(found), [type](auto* shelf) { return shelf->Type() == type; });
  return found;
}

void ClearPlans(const ShelfList& shelves) {
  for (ShelfBase* shelf : shelves) {
    shelf->ResetRound();
    shelf->ResetRoundSize();
  }
}

// Single-push shelves take their share first and the common shelves get the rest. With 10 triples,
// two single-push shelves and at most 4 rounds, 30 goods split into 8 and 22.
void InitShelvesRound(const ShelfList& shelves, const LevelData& row) {
  const int remaining = RoundPlanner::RefreshSinglePushShelfRoundSize(
      OfType(shelves, ShelfType::Single), row.TotalProductCount * kGroupSize, row.SinglePushMaxRoundCount);
  RoundPlanner::FromConfig(IsFirstLevel())
      .RefreshCommonShelfRoundSize(OfType(shelves, ShelfType::Common), remaining, row.RoundsEmptyPlaceCount);
}

// Pools the next round of every common shelf in the dealer. Answers how many goods each shelf gave, by its index.
std::vector<int> GetProductsByCommonShelf(const ShelfList& shelves, RowDealer& dealer) {
  // Sized for all shelves, not just the common ones, because it is looked up by shelf index; the
  // other entries stay 0.
  std::vector<int> counts(shelves.size());
  for (ShelfBase* shelf : OfType(shelves, ShelfType::Common)) {
    const ProductList products = shelf->RequestNextRoundPush(true);
    counts[shelf->Index()] = static_cast<int>(products.size());
    dealer.Add(products);
  }
  return counts;
}

int RandomLockCount(const LevelDataConst& constants) {
  const data::IntList& range = constants.ShelfLockRandomCount;
  if (range.size() >= 2) return ModelRandom::Instance().Range(range[0], range[1]);
  engine::Log::Error("LevelDataConst: ShelfLockRandomCount needs two numbers");
  return 0;
}

}  // namespace

// Keeps a reference to the stage list, so the list has to outlive the level.
Level::Level(puzzle::Game& game, const std::vector<StageInfo>& stageInfos) : game_(game), stageInfos_(stageInfos) {
  for (const StageInfo& info : stageInfos) AddStage(info);
}

void Level::AddStage(const StageInfo& info) {
  info.Stash->SetLevel(this);
  ShelfList& shelves = allShelves_.emplace_back();
  // The index equals the position in the stage's list, which IsInPlay relies on. A place of
  // unknown type is skipped without using up an index, so no gap arises.
  const auto nextIndex = [&] { return static_cast<int>(shelves.size()); };
  const auto append = [&](std::unique_ptr<ShelfBase> shelf) {
    shelves.push_back(shelf.get());
    ownedShelves_.push_back(std::move(shelf));
  };

  for (const ShelfPlace& place : info.Places) {
    std::unique_ptr<ShelfBase> shelf = ShelfFactory::CreateShelf(place, *this, nextIndex());
    if (!shelf) {
      engine::Log::Error(foundation::Format("LevelData {0}: unknown shelf type {1}", info.LevelData->Id, place.Type));
      continue;
    }
    append(std::move(shelf));
    shelves.back()->SetLockStateAndCondition(false, 0);
  }

  // Planning waits until all place holders have their shelves, since the goods are divided among
  // them.
  InitShelvesRound(shelves, *info.LevelData);
  // Has to be added last: NoPushShelf() casts the last shelf of the list without checking its
  // type.
  append(std::make_unique<puzzle::NoPushShelf>(*this, kNoPushShelfSize, nextIndex()));
}

const ShelfList& Level::Shelves() const { return allShelves_[game_.CurrentStage()]; }

NoPushShelf* Level::NoPushShelf() const { return static_cast<puzzle::NoPushShelf*>(Shelves().back()); }

StashBase& Level::Stash() const { return *stageInfos_[game_.CurrentStage()].Stash; }

OutQuestionMarkBlockRule& Level::QuestionMarkBlockRule() const {
  return *stageInfos_[game_.CurrentStage()].QuestionMarkBlockRule;
}

bool Level::IsFinished() const { return Stash().Count() == 0 && std::ranges::all_of(Shelves(), &ShelfBase::Empty); }

// Each stage numbers its shelves from 0, so an index alone does not tell stages apart and the
// pointer is compared too. The bound check covers a shelf from a stage with more shelves than this
// one.
bool Level::IsInPlay(const ShelfBase& shelf) const {
  const ShelfList& shelves = Shelves();
  return shelf.Index() < static_cast<int>(shelves.size()) && shelves[shelf.Index()] == &shelf;
}

// With 10 goods in the stash and plans for 4 and 3, 3 are unplanned. When the plans ask for more
// than the stash holds, the answer is 0.
int Level::UnplannedCount() const {
  int count = Stash().Count();
  for (const ShelfBase* shelf : Shelves()) {
    if (count <= 0) break;
    count -= shelf->PlannedCount();
  }
  return std::max(count, 0);
}

void Level::AppendFrontProducts(ProductList& out) const {
  for (const ShelfBase* shelf : Shelves()) shelf->AppendProducts(true, out);
}

void Level::AppendAllProducts(ProductList& out) const {
  for (const ShelfBase* shelf : Shelves()) {
    shelf->AppendProducts(true, out);
    shelf->AppendProducts(false, out);
  }
}

// The stash is told of the new stage before any shelf asks for goods, and the front rows take the
// earlier planned rounds.
void Level::FillAllShelves() {
  Stash().OnStageStart();
  FillRows(true);
  FillRows(false);
  // After a refused fill a shelf would show nothing until the first merge, which may then never come.
  for (ShelfBase* shelf : Shelves()) {
    // The forced push is limited to shelves whose front row is still empty, so rows already dealt
    // stay as they are.
    if (shelf->FrontProductCount() == 0) shelf->PushProductsAndReFillShelf(true);
  }
}

void Level::FillRows(bool front) {
  const ShelfList& shelves = Shelves();
  RowDealer dealer(IsFirstLevel());
  // Every common shelf hands in its round before any goods are dealt out again. Goods can thus
  // change shelves while each shelf asks for as many as it gave: shelves that gave 2 and 3 pool 5
  // and ask for 2 and 3.
  const std::vector<int> counts = GetProductsByCommonShelf(shelves, dealer);
  for (ShelfBase* shelf : shelves) {
    if (shelf->Type() == ShelfType::Common)
      static_cast<CommonShelf*>(shelf)->InitialFillShelf(dealer.GetFixedCountProducts(counts[shelf->Index()]), front);
    else
      shelf->InitialFillShelf(front);
  }
}

// The stage info is taken by value because the routine runs on over several frames and may outlast
// the caller's copy.
engine::Routine Level::ResetShelvesLock(StageInfo info) {
  int count = info.LevelData->LockedShelfCount;
  if (count == 0 || !info.IsOutLockedShelf) co_return;

  ShelfList candidates = OfType(Shelves(), ShelfType::Common);
  ModelRandom::Instance().Shuffle(candidates);
  // The fullest front rows are locked first. The sort is stable, so the shuffle before it decides
  // between equals: with front counts 3, 2 and 3 and one lock, either shelf with 3 can get it.
  std::ranges::stable_sort(candidates, std::greater<>{}, &ShelfBase::FrontProductCount);
  const auto& constants = data::ConfigManager::GetConfigOrEmpty<LevelDataConst>();
  // A negative count in the row asks for a random number of locks; 0 has already returned above.
  if (count < 0) count = RandomLockCount(constants);
  for (int i = 0; i < std::min(count, static_cast<int>(candidates.size())); ++i) {
    candidates[i]->SetLockStateAndCondition(true, constants.ShelfUnlockCondition);
    co_await engine::NextFrame{};
  }
}

engine::Routine Level::ResetShelvesInfo() {
  // A copy of the list, so the loop keeps to the same shelves even if the stage changes between
  // two frames.
  const ShelfList shelves = OfType(Shelves(), ShelfType::Single);
  for (ShelfBase* shelf : shelves) {
    const int total = static_cast<int>(shelf->RoundsSize().size());
    foundation::EventDispatcher::DispatchEvent<ShelfBase::ShelfInfoInitEvent>(this, shelf, total);
    co_await engine::NextFrame{};
  }
}

void Level::CheckShelfMerge() {
  for (ShelfBase* shelf : Shelves()) {
    if (!shelf->IsLocked()) shelf->CheckMergeProducts();
  }
}

void Level::OnProductMerge() {
  const ShelfList& shelves = Shelves();
  for (ShelfBase* shelf : shelves) shelf->PushProductsAndReFillShelf();
  // Looked up after the refills, so the countdown cannot affect the refill of the same merge. The
  // other locked shelves wait their turn in shelf order.
  const auto locked = std::ranges::find_if(shelves, &ShelfBase::IsLocked);
  if (locked != shelves.end()) (*locked)->ReduceLockTimes();
}

void Level::ResetShelvesRound(int productCount, const std::vector<int>& roundsEmptyPlaceCount) {
  const ShelfList common = OfType(Shelves(), ShelfType::Common);
  // The planner only appends rounds, so the old ones have to go first or the goods would be
  // planned twice.
  ClearPlans(common);
  // Single-push shelves keep their plans. Of 20 goods in play, one such shelf with 4 planned and 2
  // standing on it leaves 14 for the common shelves.
  const int remaining =
      RoundPlanner::CalculateRemainingExcludingSinglePush(OfType(Shelves(), ShelfType::Single), productCount);
  RoundPlanner::FromConfig(IsFirstLevel()).RefreshCommonShelfRoundSize(common, remaining, roundsEmptyPlaceCount);
}

void Level::UpdateShelvesInfo() {
  ShelfList waiting = OfType(Shelves(), ShelfType::Single);
  std::erase_if(waiting, [](const ShelfBase* shelf) { return shelf->PlannedCount() == 0; });
  int expected = 0;
  for (const ShelfBase* shelf : waiting) expected += shelf->PlannedCount();
  // Plans of 2 and 3 need 5 goods: a stash of 5 changes nothing, a stash of 4 costs one random
  // shelf a delivery. Without waiting shelves the sum is 0 and this returns, so Pick is not given
  // an empty list.
  if (Stash().Count() >= expected) return;
  ShelfBase* shelf = ModelRandom::Instance().Pick(waiting);
  // Moving the round on skips that delivery without handing out any goods.
  shelf->SetRound(shelf->Round() + 1);
}

}  // namespace puzzle
