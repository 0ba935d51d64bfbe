#pragma once
// Announces the next level, with places for a booster and a prop. Its buttons start nothing.
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/ui/dialog_base.h"
#include "shell/widgets/m_button.h"

namespace play {

class LevelStartDialog final : public shell::DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/LevelStartDialog";

  // Descendants of the dialog's node.
  struct Nodes {
    engine::Text* titleTex;
    engine::SceneObject* boosterObj;
    engine::SceneObject* boosterCanUseIcon;
    engine::SceneObject* boosterNotCanUseIcon;
    engine::Image* barImg;
    engine::Text* barTex;
    shell::MButton* selectBtn;
    engine::SceneObject* propUnlockObj;
    engine::SceneObject* propLockObj;
    engine::SceneObject* propNumObj;
    engine::SceneObject* propSelected;
    engine::Text* propNumTex;
    engine::Text* unlockLvTex;
  };

  static void Build(engine::SceneObject& root);

  LevelStartDialog(engine::SceneObject* panel, const Nodes& nodes) : DialogBase(panel), nodes_(nodes) {}

  // Sets the title and opens the dialog.
  void Show();
  void ClickSelect(shell::MButton* /*button*/) {}
  void ClickStart(shell::MButton* button) { button->SetInteractable(false); }
  void _InitPropUI(int num, bool isSetNum);
  // Counts the prop's number from `last` to `end`.
  void _RefreshProp(int last, int end);

  void OnDestroyed() override;

 private:
  const Nodes nodes_;
  engine::Tween propTw_;
};

}  // namespace play
