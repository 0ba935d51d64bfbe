#include "layout/screen_sweep.h"

#include <set>

#include "engine/resources.h"
#include "engine/services.h"
#include "engine/ui/canvas.h"
#include "layout/player_at_limits.h"
#include "layout/screen_stages.h"
#include "layout/service_rows.h"
#include "play/flow/game_manager.h"
#include "puzzle/model/game.h"
#include "screens/home/scene_main_bottom.h"
#include "shell/language/language_manager.h"
#include "shell/ui/layer_manager.h"
#include "shell/ui/pop_dialog_manager.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"

namespace layout {
namespace {

using engine::SceneObject;
using shell::LayerEnum;
using testing_support::RunningGame;

std::vector<Stage> AllStages() {
  std::vector<Stage> all;
  for (auto stages :
       {HomeStages(), ShellAndEconomyStages(), StoreStages(), ActivityStages(), OnlineStages(), ServiceStages(),
        LevelStages()})
    all.insert(all.end(), std::make_move_iterator(stages.begin()), std::make_move_iterator(stages.end()));
  return all;
}

class Sweep {
 public:
  Sweep(const Setting& setting, ScreenVisitor visit)
      : setting_(setting),
        visit_(std::move(visit)),
        game_({.passedLevel = kSweepPassedLevel,
               .preset = PutPlayerAtLimits,
               .prepare =
                   [language = setting.language] {
                     shell::LanguageManager::Instance().SetLanguage(language);
                     ServiceRows::Shared().Connect();
                   },
               .load = false}) {
    game_.backend->SetWindowSize(setting.width, setting.height);
    game_.clock->Set(kSweepUtcMillis);
    game_.FinishLoading();
  }

  SweepResult Run() {
    const std::vector<Stage> stages = AllStages();
    std::set<std::string> staged;
    for (const Stage& stage : stages) {
      staged.insert(stage.path);
      staged.insert(stage.parts.begin(), stage.parts.end());
    }
    ClearHome();
    for (const Stage& stage : stages)
      if (stage.where == Where::Home) RunStage(stage);
    for (const std::string& path : engine::Service<engine::Resources>().TemplatePaths())
      if (!staged.contains(path)) BuildAlone(path);
    for (const Stage& stage : stages)
      if (stage.where == Where::Level) {
        if (EnterLevel()) {
          RunStage(stage);
        } else {
          result_.problems.push_back("no level to show " + stage.path + " in (" + setting_.Name() + ")");
        }
      }
    return std::move(result_);
  }

 private:
  // Nothing over the home screen, and nothing queued to come.
  void ClearHome() {
    for (int i = 0; i < 5; ++i) {
      shell::PopDialogManager::Clear();
      auto& layers = shell::LayerManager::Instance();
      for (const int layer : {LayerEnum::Popup, LayerEnum::Tip})
        if (auto* controller = layers.GetLayerController(layer)) controller->CloseAll();
      game_.Seconds(0.5);
    }
    KeepCountsAtLimits();
    if (auto* bar = screens::SceneMainBottom::instance()) {
      bar->ClickBtnHome();
      game_.Seconds(0.5);
    }
  }

  void RunStage(const Stage& stage) {
    const engine::Handle<SceneObject> root = stage.open([this](double seconds) { game_.Seconds(seconds); });
    if (root) Settle(stage.settleSeconds);
    if (!root) {
      result_.problems.push_back(stage.path + " did not open or closed at once (" + setting_.Name() + ")");
    } else {
      Check(*root, stage.path);
    }
    stage.where == Where::Home ? ClearHome() : LeaveFinishedLevel();
  }

  static bool Playing() {
    return play::GameManager::Instance().Playing() && !shell::LayerManager::Instance().IsLayerVisible(LayerEnum::Load);
  }

  // From the home screen through the booster dialog, as a player starts the next level.
  bool EnterLevel() {
    if (Playing()) return true;
    const Wait wait = [this](double seconds) { game_.Seconds(seconds); };
    if (!Press("SceneMainContent/Start/LevelButton")) return false;
    for (int step = 0; step < 5 && !Playing(); ++step) {
      WaitUntil(wait, [] { return Playing() || testing_support::FindNode("BoosterBox/Root/Play"); });
      game_.Seconds(0.5);
      Press("BoosterDescriptionBox/Root/Play") || Press("BoosterBox/Root/Play");
    }
    return WaitUntil(wait, Playing);
  }

  // Closes what a level stage opened; a level that has ended goes back home.
  void LeaveFinishedLevel() {
    auto& layers = shell::LayerManager::Instance();
    for (const int layer : {LayerEnum::Popup, LayerEnum::Tip})
      if (auto* controller = layers.GetLayerController(layer)) controller->CloseAll();
    game_.Seconds(0.5);
    play::GameManager& manager = play::GameManager::Instance();
    if (manager.Pausing()) manager.ChangePauseState(false);
    if (manager.Game() && manager.Game()->IsEnd()) {
      manager.ReturnToHome();
      WaitUntil([this](double seconds) { game_.Seconds(seconds); },
                [] { return shell::LayerManager::Instance().IsLayerVisible(LayerEnum::Main); }, 10);
      ClearHome();
    }
  }

  // As the builder leaves it, on a canvas of its own.
  void BuildAlone(const std::string& path) {
    SceneObject* canvas = &engine::Canvas::CreateRoot("LayoutCheck")->Object();
    SceneObject* root = engine::Service<engine::Resources>().Instantiate(path, canvas);
    if (root && root->Rect()) {
      Settle(kSettleSeconds);
      Check(*root, path);
    }
    game_->DestroyImmediate(canvas);
  }

  void Settle(double seconds) { game_.Frames(static_cast<int>(seconds * 10 + 0.5), 0.1); }

  void Check(const SceneObject& root, const std::string& path) {
    for (Finding& finding : CheckLayout(root, path)) {
      finding.setting = setting_.Name();
      result_.findings.push_back(std::move(finding));
    }
    if (visit_) visit_(root, path);
    result_.checked.push_back(path);
  }

  Setting setting_;
  ScreenVisitor visit_;
  RunningGame game_;
  SweepResult result_;
};

}  // namespace

std::string Setting::Name() const { return std::to_string(width) + "x" + std::to_string(height) + " " + language; }

SweepResult SweepEveryScreen(const Setting& setting, const ScreenVisitor& visit) {
  return Sweep(setting, visit).Run();
}

}  // namespace layout
