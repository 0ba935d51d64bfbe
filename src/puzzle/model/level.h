#pragma once
// The shelves of every stage of a running level. The operations work on the game's current stage.
#include <memory>
#include <vector>

#include "engine/routine.h"
#include "puzzle/model/stage_info.h"
#include "puzzle/shelves/no_push_shelf.h"

namespace puzzle {

class Game;

class Level : public foundation::IEventSender {
 public:
  // Makes the shelves of all stages and plans their refills. Every stage needs its row, stash and rule.
  Level(puzzle::Game& game, const std::vector<StageInfo>& stageInfos);
  Level(const Level&) = delete;
  Level& operator=(const Level&) = delete;

  puzzle::Game& Game() const { return game_; }
  // One per place holder, then the hidden no-push shelf.
  const ShelfList& Shelves() const;
  puzzle::NoPushShelf* NoPushShelf() const;
  StashBase& Stash() const;
  OutQuestionMarkBlockRule& QuestionMarkBlockRule() const;
  // The stash and every shelf are empty.
  bool IsFinished() const;
  // The shelf is one of the current stage.
  bool IsInPlay(const ShelfBase& shelf) const;
  // Goods of the stash that no shelf's plan will ask for.
  int UnplannedCount() const;
  // Appends the uncollected goods of all shelves, shelf by shelf.
  void AppendFrontProducts(ProductList& out) const;
  void AppendAllProducts(ProductList& out) const;

  // The start of a stage, in this order; the routines handle one shelf a frame.
  void FillAllShelves();
  engine::Routine ResetShelvesLock(StageInfo info);
  engine::Routine ResetShelvesInfo();
  // Every unlocked shelf looks for a triple.
  void CheckShelfMerge();

  // Pushes and refills every shelf and counts down the first locked one.
  void OnProductMerge();
  // Plans the common shelves anew for the goods still in play (a revive).
  void ResetShelvesRound(int productCount, const std::vector<int>& roundsEmptyPlaceCount);
  // Drops one delivery of a single-push shelf when the stash can no longer serve them all.
  void UpdateShelvesInfo();

 private:
  void AddStage(const StageInfo& info);
  void FillRows(bool front);

  puzzle::Game& game_;
  const std::vector<StageInfo>& stageInfos_;  // the game's
  std::vector<std::unique_ptr<ShelfBase>> ownedShelves_;
  std::vector<ShelfList> allShelves_;  // by stage
};

}  // namespace puzzle
