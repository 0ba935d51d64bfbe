#include <memory>

#include "data/db.h"
#include "engine/engine.h"
#include "engine/handle.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "engine/ui/canvas.h"
#include "data/records/battle_pass.h"
#include "economy/adboxes/ad_break_box.h"
#include "economy/adboxes/turn_ads_control.h"
#include "economy/adboxes/victory_get_ad_box.h"
#include "economy/boosters/booster_box.h"
#include "layout/screen_stages.h"
#include "play/flow/game_manager.h"
#include "play/hud/game_play_layer.h"
#include "play/start_dialog/level_start_dialog.h"
#include "play/views/game_loading.h"
#include "play/views/widgets/shelf_info_item.h"
#include "play/views/widgets/shelf_lock_item.h"
#include "puzzle/model/game.h"
#include "screens/levelend/failure_control.h"
#include "screens/levelend/make_sure_return_game.h"
#include "screens/levelend/restart_in_fail_dialog.h"
#include "screens/levelend/retry_dialog.h"
#include "screens/levelend/victory_control.h"
#include "screens/rateus/rate_us_box.h"
#include "screens/unlock/product_unlock_dialogs.h"
#include "shell/ui/layer_enum.h"
#include "shell/ui/layer_manager.h"
#include "shell/ui/scene_mgr.h"
#include "shell/widgets/m_button.h"
#include "support/pointer_driver.h"

namespace layout {
namespace {

using engine::SceneObject;
using shell::LayerEnum;
using play::GameLoading;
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

// A win that reaches the battle pass's next tier, whose title the victory shows.
Stage VictoryStage() {
  return {screens::VictoryControl::kPath, Where::Level, [](const Wait& wait) {
            data::DB::BattlePass().SetKeyCount(9'999);
            return WinUntil(wait, "VictoryDialog");
          }};
}

Stage Opened(const char* path, int layer = LayerEnum::Popup) {
  return {path, Where::Level, [path, layer](const Wait&) {
            SceneMgr::AddNode(path, layer);
            return ContentOf(layer);
          }};
}

// The level's HUD once the tutorial's hand shows the first move.
SceneObject* HudWithTheHand(const Wait& wait) {
  SceneObject* hud = HudWithoutPopups(wait);
  const auto shown = [] { return testing_support::FindNode("Input/Hand_2d/Hand") != nullptr; };
  return hud && WaitUntil(wait, shown) ? hud : nullptr;
}

// The canvas that hangs on a shelf in the level's scene, in the first stage of the level.
template <class Widget>
Stage OnAShelf(int level) {
  return {Widget::kResource, Where::Level,
          [](const Wait& wait) -> SceneObject* {
            HudWithoutPopups(wait);
            return testing_support::FindNode(Widget::kResource);
          },
          kSettleSeconds, nullptr, level};
}

Stage AtTheWinOf(int level, const char* path, const char* name, double settleSeconds = kSettleSeconds) {
  return {path, Where::Level, [name](const Wait& wait) { return WinUntil(wait, name); }, settleSeconds, nullptr,
          level};
}

}  // namespace

std::vector<Stage> EarlyLevelStages() {
  using screens::ProductUnlockDialog;
  using screens::ProductUnlockProgressDialog;
  return {
      {play::GamePlayLayer::kPath, Where::Level, HudWithTheHand, kSettleSeconds, nullptr, 1},
      // Halfway through its filling: once full, it makes way for the unlocked goods.
      AtTheWinOf(4, ProductUnlockProgressDialog::kPath, "ProductUnlockProgressDialog", 0.5),
      OnAShelf<play::ShelfLockItem>(6),
      OnAShelf<play::ShelfInfoItem>(8),
      AtTheWinOf(8, screens::RateUsBox::kPath, "RateUsBox"),
      // Once the progress has filled, the unlocked goods.
      {ProductUnlockDialog::kPath, Where::Level,
       [](const Wait& wait) -> SceneObject* {
         if (!WinUntil(wait, "ProductUnlockProgressDialog")) return nullptr;
         WaitUntil(wait, [] { return Popup() && Popup()->Name() == "ProductUnlockDialog"; });
         return Popup();
       },
       kSettleSeconds, nullptr, 12},
  };
}

std::vector<Stage> LevelStages() {
  using namespace screens;
  auto reel = std::make_shared<engine::Handle<SceneObject>>();
  return {
      // No screen places the multiplier reel: rolling on a canvas of its own, as its owner would start it.
      {economy::TurnAdsControl::kPath, Where::Home,
       [reel](const Wait&) {
         *reel = &engine::Canvas::CreateRoot("Reel")->Object();
         return engine::Service<engine::Resources>().Instantiate(economy::TurnAdsControl::kPath, reel->Get());
       },
       0.5, [reel] {
         if (*reel) (*reel)->Owner().DestroyImmediate(reel->Get());
       }},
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
      // Its panels take turns in its window: the first in view, and the last, which stays.
      {FailureControl::kPath, Where::Level, Lose, 1},
      {FailureControl::kPath, Where::Level, Lose, 5},
      {RestartInFailDialog::kPath, Where::Level,
       [](const Wait& wait) -> SceneObject* {
         if (!Lose(wait)) return nullptr;
         RestartInFailDialog::TryOpenDialog();
         wait(0.5);
         return Popup();
       }},
      {economy::VictoryGetAdBox::kPath, Where::Level,
       [](const Wait& wait) { return WinUntil(wait, economy::VictoryGetAdBox::kPath); }},
      // Levels 41 to 45: the banner under the panel differs between odd and even levels, and the victories
      // event's shows after every third level.
      VictoryStage(),
      VictoryStage(),
      VictoryStage(),
      VictoryStage(),
      VictoryStage(),
      // Its loading screen, as the level is played again from the pause.
      {GameLoading::kResource, Where::Level,
       [](const Wait& wait) -> SceneObject* {
         if (!Press("GamePlayLayer/Top/Stop")) return nullptr;
         wait(0.5);
         shell::LayerManager::Instance().GetLayerController(LayerEnum::Popup)->CloseAll();
         play::GameManager::Instance().ChangePauseState(false);
         play::GameManager::Instance().ReplayGame(true);
         WaitUntil(wait, [] { return ContentOf(LayerEnum::Load) != nullptr; });
         return ContentOf(LayerEnum::Load);
       },
       0.1},

  };
}

}  // namespace layout
