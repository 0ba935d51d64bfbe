/*
 * Loads one shelf view per shelf, in order, each finished before the next starts and added as a
 * child once loaded.
 */
#include "play/views/level_view.h"

#include "play/views/shelf_view.h"
#include "puzzle/model/level.h"

namespace play {

engine::Routine LevelView::Load(puzzle::PlaceHolderList shelfPlaceHolders) {
  RemoveAllChild();
  const puzzle::ShelfList shelves = level_.Shelves();
  const engine::Handle<engine::SceneObject> root =
      shelfPlaceHolders.empty() ? nullptr : shelfPlaceHolders.front()->Object().Parent();
  for (std::size_t i = 0; i < shelves.size(); ++i) {
    const auto view = std::make_shared<ShelfView>(shelves[i]);
    // Shelves beyond the placeholders are loaded with the first placeholder's parent instead: with
    // 5 shelves and 3 placeholders, the last two are. Without placeholders that parent is null.
    if (i < shelfPlaceHolders.size())
      co_await view->Load(*shelfPlaceHolders[i]);
    else
      co_await view->Load(root.Get());
    shelfViews_.push_back(view);
    AddChild(view);
  }
}

void LevelView::RemoveAllChild() {
  for (const auto& view : shelfViews_) RemoveChild(*view);
  shelfViews_.clear();
}

}  // namespace play
