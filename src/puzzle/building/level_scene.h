#pragma once
// The scene objects of a level: its room, and one shelf model per stage.
#include <vector>

#include "data/config/cells.h"
#include "engine/handle.h"

namespace engine {
class SceneObject;
}

namespace puzzle {

class LevelScene {
 public:
  using Object = engine::Handle<engine::SceneObject>;

  // The model of stage i stands at x = -i * `stageShelfSpace` under the shelf root.
  void SetRoots(Object roomRoot, Object shelfRoot, float stageShelfSpace);

  engine::SceneObject* Room() const { return gameRoom_.Get(); }
  // In stage order; they start hidden.
  const std::vector<Object>& ShelfModels() const { return shelfModels_; }

  // Keeps the room that is shown when it is the same one.
  void ShowRoom(const data::AssetCell& roomRes);
  // Null when the model cannot be loaded.
  engine::SceneObject* AddShelfModel(const data::AssetCell& shelfRes);
  // Destroys the shelf models and releases their assets.
  void ClearShelfModels();

 private:
  Object roomRoot_;
  Object shelfRoot_;
  float stageShelfSpace_ = 20;
  Object gameRoom_;
  data::AssetCell assetRoomRef_;
  std::vector<Object> shelfModels_;
  std::vector<data::AssetCell> assetShelfRefs_;
};

}  // namespace puzzle
