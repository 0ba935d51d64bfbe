#pragma once
// The home screen in its simplest form: the player's counters and the level button.
#include "engine/ui/text.h"
#include "shell/ui/layer_content.h"

namespace screens {

class SimpleHome final : public shell::LayerContent {
 public:
  static void RegisterTemplate();

  void OnStarted() override;
  void OnActivated() override { Refresh(); }
  void OnFrame() override { Refresh(); }

 private:
  static void Build(engine::SceneObject& root);
  void Refresh();
  void ClickLevel();

  engine::Handle<engine::Text> energy_, gold_, stars_, level_;
};

}  // namespace screens
