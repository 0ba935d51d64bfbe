#include "economy/adboxes/ad_break_box.h"
#include "economy/adboxes/victory_get_ad_box.h"
#include "economy/boosters/booster_box.h"
#include "layout/screen_stages.h"
#include "play/flow/game_manager.h"
#include "play/hud/game_play_layer.h"
#include "play/start_dialog/level_start_dialog.h"
#include "play/views/widgets/shelf_info_item.h"
#include "play/views/widgets/shelf_lock_item.h"
#include "puzzle/model/game.h"
#include "screens/levelend/failure_control.h"
#include "screens/levelend/make_sure_return_game.h"
#include "screens/levelend/restart_in_fail_dialog.h"
#include "screens/levelend/retry_dialog.h"
#include "screens/levelend/victory_control.h"
#include "shell/ui/layer_enum.h"
#include "shell/ui/layer_manager.h"
#include "shell/ui/scene_mgr.h"
#include "shell/widgets/m_button.h"
#include "support/pointer_driver.h"

namespace layout {
namespace {

using engine::SceneObject;
using shell::LayerEnum;
using shell::SceneMgr;

SceneObject* Popup() { return ContentOf(LayerEnum::Popup); }
SceneObject* Tip() { return ContentOf(LayerEnum::Tip); }

puzzle::Game* Level() { return play::GameManager::Instance().Game(); }

// Answers a dialog of the win's chain as a player would go on: its close, claim or continue button.
bool GoOn(SceneObject& dialog) {
  for (const char* name : {"Close", "GetGold", "Receive", "Continue", "Ok", "True"})
    for (engine::SceneObject* node : testing_support::FindNodes(name)) {
      auto* button = node->GetComponent<shell::MButton>();
      if (button && node->IsChildOf(&dialog) && node->ActiveInTree() && button->ClickSelf()) return true;
    }
  return false;
}

// Wins the level and goes on through the dialogs before the one asked for.
SceneObject* WinUntil(const Wait& wait, const std::string& name) {
  if (!Level()) return nullptr;
  Level()->End(true);
  for (int step = 0; step < 8; ++step) {
    if (!WaitUntil(
            wait, [] { return Popup() != nullptr; }, 10))
      return nullptr;
    SceneObject* shown = Popup();
    if (shown->Name() == name) return shown;
    wait(2.5);  // some ignore presses for a while
    if (Popup() == shown && !GoOn(*shown)) return nullptr;
    WaitUntil(
        wait, [shown] { return Popup() != shown; }, 10);  // a video plays first
  }
  return nullptr;
}

SceneObject* Lose(const Wait& wait) {
  if (!Level()) return nullptr;
  Level()->End(false);
  WaitUntil(
      wait, [] { return testing_support::FindNode("FailureDialog/Panel") != nullptr; }, 10);
  return Popup();
}

// The level as it is played once the pop-ups and waits of its start are over: with the banner ad over the bottom.
SceneObject* HudWithoutPopups(const Wait& wait) {
  for (int i = 0; i < 5 && (Popup() || ContentOf(LayerEnum::Waiting)); ++i) {
    for (const int layer : {LayerEnum::Popup, LayerEnum::Waiting})
      if (auto* controller = shell::LayerManager::Instance().GetLayerController(layer)) controller->CloseAll();
    wait(0.5);
  }
  return Popup() ? nullptr : ContentOf(LayerEnum::GamePlay);
}

Stage VictoryStage() {
  return {screens::VictoryControl::kPath,
          Where::Level,
          [](const Wait& wait) { return WinUntil(wait, "VictoryDialog"); }};
}

Stage Opened(const char* path, int layer = LayerEnum::Popup) {
  return {path, Where::Level, [path, layer](const Wait&) {
            SceneMgr::AddNode(path, layer);
            return ContentOf(layer);
          }};
}

}  // namespace

std::vector<Stage> LevelStages() {
  using namespace screens;
  return {
      {economy::BoosterBox::kPath, Where::Home,
       [](const Wait&) {
         economy::BoosterBox* box = economy::BoosterBox::Create();
         return box ? &box->Object() : nullptr;
       }},
      {economy::BoosterDescriptionBox::kPath, Where::Home,
       [](const Wait&) {
         economy::BoosterDescriptionBox* box = economy::BoosterDescriptionBox::Create();
         return box ? &box->Object() : nullptr;
       }},
      {play::LevelStartDialog::kPath, Where::Home,
       [](const Wait&) -> SceneObject* {
         auto* dialog = SceneMgr::AddTopNode<play::LevelStartDialog>(play::LevelStartDialog::kPath);
         if (!dialog) return nullptr;
         dialog->Show();
         return &dialog->Object();
       }},
      {RetryDialog::kPath, Where::Home,
       [](const Wait&) -> SceneObject* {
         RetryDialog* dialog = ShowRetryDialog("Language55", nullptr);
         return dialog ? &dialog->Object() : nullptr;
       }},
      {play::GamePlayLayer::kPath, Where::Level, HudWithoutPopups},
      {"Prefabs/UI/PauseDialog", Where::Level,
       [](const Wait&) {
         Press("GamePlayLayer/Top/Stop");
         return Popup();
       }},
      Opened(MakeSureReturnGame::kRestartPath),
      Opened(MakeSureReturnGame::kReturnHomePath),
      Opened(play::GamePlayLayer::kStageGuidePath),
      {economy::AdBreakBox::kPath,
       Where::Level,
       [](const Wait&) {
         economy::AdBreakBox::ShowAdBreakBox(nullptr);
         return Tip();
       },
       kTipSeconds},
      {FailureControl::kPath, Where::Level, Lose},
      {RestartInFailDialog::kPath, Where::Level,
       [](const Wait& wait) -> SceneObject* {
         if (!Lose(wait)) return nullptr;
         RestartInFailDialog::TryOpenDialog();
         wait(0.5);
         return Popup();
       }},
      {economy::VictoryGetAdBox::kPath, Where::Level,
       [](const Wait& wait) { return WinUntil(wait, economy::VictoryGetAdBox::kPath); }},
      // Twice: the banner under the panel differs between odd and even levels.
      VictoryStage(),
      VictoryStage(),
  };
}

}  // namespace layout
