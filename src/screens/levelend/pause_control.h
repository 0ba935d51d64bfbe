#pragma once
// The dialog behind the pause button: back to the level, restart it or leave it.
#include "screens/levelend/game_pause_hold.h"
#include "screens/levelend/level_exit.h"
#include "shell/ui/dialog_show.h"

namespace screens {

class PauseControl final : public engine::Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/PauseDialog";

  explicit PauseControl(shell::DialogShow* frame);

  // Runs after the frame has closed for a restart; replays the level unless the opener replaces it.
  std::function<void()> func_restart;

  void closeClick(shell::MButton* button);
  void restartClick(shell::MButton* button);
  void homeClick(shell::MButton* button);

  void OnCreated() override;
  void OnDestroyed() override { pause_.Release(); }

 private:
  // Hands over to a confirmation when the level holds activity progress that would be lost.
  bool AskFirst(shell::MButton* button, const char* confirmationPath);
  void CloseThen(LevelExit::Step next);

  engine::Handle<shell::DialogShow> pDialog_;
  GamePauseHold pause_;
  LevelExit exit_{*this};
};

}  // namespace screens
