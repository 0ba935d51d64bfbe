/*
 * Deals the goods of a lost level again on the same shelves. Revive plans the new rounds, sends
 * all goods to the stash, pushes them back and looks for merges, with an event at each end and
 * waits for the views between. InitData must have run before, as the waits and the plan read the
 * tables it points to.
 */
#include "play/flow/revive_controller.h"

#include "data/config/config_manager.h"
#include "foundation/events/event_dispatcher.h"
#include "play/views/product_view.h"
#include "puzzle/model/level.h"
#include "puzzle/tables/level_data_const.h"
#include "puzzle/tables/level_view_const.h"

namespace play {

using foundation::EventDispatcher;

void ReviveController::InitData() {
  levelDataConst_ = &data::ConfigManager::GetConfigOrEmpty<puzzle::LevelDataConst>();
  levelViewConst_ = &data::ConfigManager::GetConfigOrEmpty<puzzle::LevelViewConst>();
}

engine::Routine ReviveController::Revive(puzzle::Level* level, int reamingCount) {
  EventDispatcher::DispatchEvent<GameReviveEvent>(this, true);
  // A copy, so the fallback does not touch the table. A list of any length but two is replaced by
  // 5 and 6.
  std::vector<int> emptyPlaces = levelDataConst_->ReviveRoundsEmptyPlaceCount;
  if (emptyPlaces.size() != 2) emptyPlaces = {5, 6};
  level->ResetShelvesRound(reamingCount, emptyPlaces);
  PutAllProductToStash(*level);
  co_await engine::Seconds{levelViewConst_->ProductReturnHideDuration};

  RefillShelfAndPushProducts(*level);
  SetShelfAllProductShow(*level);
  co_await engine::Seconds{levelViewConst_->ProductPushShowDuration};

  level->CheckShelfMerge();
  EventDispatcher::DispatchEvent<GameReviveEvent>(this, false);
}

void ReviveController::PutAllProductToStash(puzzle::Level& level) {
  // Locked shelves are emptied too, though only unlocked ones are refilled afterwards.
  for (puzzle::ShelfBase* shelf : level.Shelves()) shelf->ReturnProductsToStash(shelf->AllProducts(), true);
}

void ReviveController::RefillShelfAndPushProducts(puzzle::Level& level) {
  for (puzzle::ShelfBase* shelf : level.Shelves())
    if (!shelf->IsLocked()) shelf->PushProductsAndReFillShelf(true);
}

void ReviveController::SetShelfAllProductShow(puzzle::Level& level) {
  for (const puzzle::ShelfBase* shelf : level.Shelves())
    for (puzzle::Product* product : shelf->AllProducts())
      EventDispatcher::DispatchEvent<ProductView::ProductPushShowEvent>(this, product);
}

}  // namespace play
