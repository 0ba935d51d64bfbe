#pragma once
// The root of a level's views. It keeps the game, which owns everything the views point at.
#include "engine/scene_object.h"
#include "play/views/view_base.h"
#include "puzzle/model/stage_info.h"

namespace puzzle {
class Game;
}

namespace play {

class LevelView;

class GameView : public ViewBase {
 public:
  explicit GameView(std::shared_ptr<puzzle::Game> game) : game_(std::move(game)) {}

  // Builds the views of the current stage; only the first call does anything.
  engine::Routine Load(puzzle::PlaceHolderList shelfPlaceHolders, engine::Handle<engine::SceneObject> collectorRoot);

  // Null before the load.
  play::LevelView* LevelView() const { return levelView_.get(); }
  engine::SceneObject* CollectorRoot() const { return collectorRoot_.Get(); }

 private:
  void OnDestroy() override;

  std::shared_ptr<puzzle::Game> game_;
  engine::Handle<engine::SceneObject> collectorRoot_;
  std::shared_ptr<play::LevelView> levelView_;
};

}  // namespace play
