#pragma once
// The star chest's widget: the stars against the chest's need and the chest figure; a press on a completed chest
// opens it.
#include "engine/ui/ui_component.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine
namespace shell {
class MButton;
}

namespace economy {

struct ModelChest;

class ModelChestControl final : public engine::UiComponent {
 public:
  struct Nodes {
    engine::Animator* anim;  // "idle", "close-idle" once completed
    engine::Text* valueTex;
    engine::Image* imgProgress;
    shell::MButton* button;
    bool isInGame = false;  // the in-level variant shows the level's stars
  };

  explicit ModelChestControl(const Nodes& nodes) : nodes_(nodes) {}

  void Refresh();
  void Add(int num);
  void SetSumStar(int value);
  void ClickBtnGet(shell::MButton*);

  void OnCreated() override;
  void OnStarted() override { Refresh(); }
  void OnDestroyed() override;

 private:
  void Draw();

  Nodes nodes_;
  const ModelChest* modelChest_ = nullptr;
  bool opening_ = false;
};

// Fills a slot of about 100 x 100 with the home screen's widget.
void BuildModelChestControl(engine::SceneObject& slot);

}  // namespace economy
