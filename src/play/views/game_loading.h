#pragma once
// The shop doors that close over the screen while a level is built.
#include "shell/ui/layer_content.h"

namespace engine {
class Animator;
}

namespace play {

class GameLoading : public shell::LayerContent {
 public:
  static constexpr char kResource[] = "Prefabs/Scenes/GameLoading";
  static void Build(engine::SceneObject& root);

  // The animator has the states "close" and "open".
  explicit GameLoading(engine::Animator* door) : door_(door) {}

  // Opens the doors and removes them a second later.
  void OpenTheDoor();

  void OnCreated() override;
  void OnActivated() override;

 private:
  engine::Animator* door_;
};

}  // namespace play
