/*
 * Builds the level's view tree once and, as the root goes, empties the product view cache, which
 * lies outside that tree.
 */
#include "play/views/game_view.h"

#include "play/views/level_view.h"
#include "play/views/product_view.h"
#include "puzzle/model/game.h"

namespace play {

engine::Routine GameView::Load(puzzle::PlaceHolderList shelfPlaceHolders,
                               engine::Handle<engine::SceneObject> collectorRoot) {
  if (levelView_) co_return;
  collectorRoot_ = collectorRoot;
  // Set before the await, so a call made during loading returns too.
  levelView_ = std::make_shared<play::LevelView>(game_->Level());
  AddChild(levelView_);
  co_await levelView_->Load(std::move(shelfPlaceHolders));
}

void GameView::OnDestroy() { ProductView::ClearProductViewCache(); }

}  // namespace play
