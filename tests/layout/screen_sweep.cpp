/*
 * Boots the game in one setting, brings up stage after stage and gathers the layout findings in
 * one SweepResult. SweepEveryScreen does this first for a new player who wins through the early
 * levels, then for one with many levels passed, whose sweep carries on from the first one's
 * result. Each stage is opened, settled, checked and cleared away before the next. Meanwhile an
 * observer notes the templates being built, from which the second sweep sorts the registered ones
 * into shown, not shown and 3D.
 */
#include "layout/screen_sweep.h"

#include <map>

#include "data/db.h"
#include "data/records/user.h"
#include "engine/handle.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "engine/template_builds.h"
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
  // The elements of an initializer list are const, so the loop takes a copy of each vector and
  // moves the stages out of that copy.
  for (auto stages :
       {HomeStages(), ShellAndEconomyStages(), StoreStages(), ActivityStages(), OnlineStages(), ServiceStages(),
        LevelStages()})
    all.insert(all.end(), std::make_move_iterator(stages.begin()), std::make_move_iterator(stages.end()));
  return all;
}

// Owns one running game and the observer of its template builds. Run and RunEarly both move the
// result out, so an instance serves for one call of one of them.
class Sweep {
 public:
  // `earlier`: what the sweep of the same setting by another player found.
  Sweep(const Setting& setting, ScreenVisitor visit, int passedLevel, SweepResult earlier = {})
      : setting_(setting),
        visit_(std::move(visit)),
        result_(std::move(earlier)),
        game_({.passedLevel = passedLevel,
               .preset = PutPlayerAtLimits,
               .prepare =
                   [language = setting.language] {
                     shell::LanguageManager::Instance().SetLanguage(language);
                     ServiceRows::Shared().Connect();
                   },
               .load = false}) {
    // The window, clock and observer are set before CheckStartUp, so the loading screen already
    // has the right size and its templates are noted.
    game_.backend->SetWindowSize(setting.width, setting.height);
    game_.clock->Set(kSweepUtcMillis);
    engine::Service<engine::TemplateBuilds>().Observe(
        [this](const engine::Template& built, SceneObject& root) { Note(built, root); });
  }

  // The observer holds this, so it is taken away before the members that Note writes to are
  // destroyed.
  ~Sweep() { engine::Service<engine::TemplateBuilds>().Observe(nullptr); }

  SweepResult Run() {
    CheckStartUp();
    const std::vector<Stage> stages = AllStages();  // from the loaded tables
    ClearHome();
    for (const Stage& stage : stages)
      if (stage.where == Where::Home) RunStage(stage);
    // A level that a stage leaves unfinished is kept for the next one; after a win or a loss,
    // EnterLevel starts another from home.
    for (const Stage& stage : stages)
      if (stage.where == Where::Level) {
        if (EnterLevel()) {
          RunStage(stage);
        } else {
          result_.problems.push_back("no level to show " + stage.path + " in (" + setting_.Name() + ")");
        }
      }
    // Comes last because it needs what all the stages have shown, the earlier sweep's included.
    SortTemplates();
    return std::move(result_);
  }

  // A new player's first levels, each played until the next stage's level comes.
  SweepResult RunEarly() {
    CheckStartUp();
    std::vector<Stage> stages = EarlyLevelStages();
    // Levels can only be reached upwards. The sort is stable because order matters within a level
    // too: of the two stages of level 8, the shelf must come before the one that wins the level.
    std::ranges::stable_sort(stages, {}, &Stage::level);
    for (const Stage& stage : stages) {
      if (ReachLevel(stage.level)) {
        RunStage(stage);
      } else {
        result_.problems.push_back("level " + std::to_string(stage.level) + " to show " + stage.path +
                                   " in was not reached (" + setting_.Name() + ")");
      }
    }
    return std::move(result_);
  }

 private:
  // The loading screen of the start, while the game loads behind it.
  void CheckStartUp() {
    const Wait wait = [this](double seconds) { game_.Seconds(seconds); };
    if (WaitUntil(wait, [] { return ContentOf(LayerEnum::Load) != nullptr; }, 10))
      Check(*ContentOf(LayerEnum::Load), "Prefabs/Scenes/LoadingScene");
    game_.FinishLoading();
  }

  // Nothing over the home screen, and nothing queued to come.
  void ClearHome() {
    // Repeated because closing one dialog may bring up another. The queue is emptied first, so
    // that nothing waiting in it takes the place of what is closed.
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
    // A handle rather than a pointer: if the tree is destroyed while it settles, the second test
    // sees it empty and reports a problem instead of checking a dead node.
    const engine::Handle<SceneObject> root = stage.open([this](double seconds) { game_.Seconds(seconds); });
    if (root) Settle(stage.settleSeconds);
    if (!root) {
      result_.problems.push_back(stage.path + " did not open or closed at once (" + setting_.Name() + ")");
    } else {
      // A spinner left by an earlier stage would stand over the screen in the pictures.
      const SceneObject* waiting = ContentOf(LayerEnum::Waiting);
      if (waiting && waiting != root.Get() && !root->IsChildOf(waiting))
        result_.problems.push_back(stage.path + " is drawn under a waiting dialog (" + setting_.Name() + ")");
      Check(*root, stage.path);
    }
    // Runs even if the stage did not open, so a close function must cope with an opening that made
    // nothing.
    if (stage.close) stage.close();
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
    // Each round presses one Play button at most: the description box's if it is there, otherwise
    // the booster box's. Further rounds cover a press that did not yet start the level.
    for (int step = 0; step < 5 && !Playing(); ++step) {
      WaitUntil(wait, [] { return Playing() || testing_support::FindNode("BoosterBox/Root/Play"); });
      game_.Seconds(0.5);
      Press("BoosterDescriptionBox/Root/Play") || Press("BoosterBox/Root/Play");
    }
    return WaitUntil(wait, Playing);
  }

  // Wins the levels before that one and plays it.
  bool ReachLevel(int level) {
    // From level 1, reaching level 4 wins levels 1, 2 and 3 and then enters the fourth. A player
    // already past the level gets false, as there is no way back.
    while (data::DB::User().GetCurrentLevel() < level) {
      if (!EnterLevel()) return false;
      play::GameManager::Instance().Game()->End(true);
      game_.Seconds(1);
      LeaveFinishedLevel();
    }
    return data::DB::User().GetCurrentLevel() == level && EnterLevel();
  }

  // Closes what a level stage opened; a level that has ended goes back home.
  void LeaveFinishedLevel() {
    auto& layers = shell::LayerManager::Instance();
    for (const int layer : {LayerEnum::Popup, LayerEnum::Tip})
      if (auto* controller = layers.GetLayerController(layer)) controller->CloseAll();
    game_.Seconds(0.5);
    play::GameManager& manager = play::GameManager::Instance();
    if (manager.Pausing()) manager.ChangePauseState(false);
    // An unfinished level stays open, which spares the next level stage a new start.
    if (manager.Game() && manager.Game()->IsEnd()) {
      manager.ReturnToHome();
      WaitUntil([this](double seconds) { game_.Seconds(seconds); },
                [] { return shell::LayerManager::Instance().IsLayerVisible(LayerEnum::Main); }, 10);
      ClearHome();
    }
  }

  // A template built by the game: its path, and its tree while it stands.
  void Note(const engine::Template& built, SceneObject& root) {
    const std::string* path = PathOf(built);
    if (!path) return;
    // A root without a Rect marks a 3D template, of which the path is enough; canvas trees are
    // kept by handle to be looked for in the checked screens.
    if (!root.Rect()) {
      threeD_.insert(*path);
    } else {
      builds_.emplace_back(*path, &root);
    }
  }

  const std::string* PathOf(const engine::Template& built) {
    // Filled on the first miss. A later miss goes through all registered paths again; a template
    // found at none of them answers null, and Note passes over it.
    if (!paths_.contains(&built)) {
      auto& resources = engine::Service<engine::Resources>();
      for (const std::string& path : resources.TemplatePaths())
        if (const auto found = resources.TryLoad<engine::Template>(path)) paths_.emplace(found.get(), path);
    }
    const auto found = paths_.find(&built);
    return found == paths_.end() ? nullptr : &found->second;
  }

  // The templates whose trees stand in the checked tree and show something on the screen.
  void NoteShown(const SceneObject& root) {
    // Trees destroyed since the last call go first, so that the loop below asks only live nodes
    // for their parents.
    std::erase_if(builds_, [](const auto& build) { return !build.second; });
    const std::vector<const SceneObject*> shown = ShownParts(root);
    for (const auto& [path, node] : builds_) {
      if (result_.shown.contains(path) || !(node.Get() == &root || node->IsChildOf(&root))) continue;
      if (std::ranges::any_of(shown, [&](const SceneObject* part) { return part == node.Get() || part->IsChildOf(node.Get()); }))
        result_.shown.insert(path);
    }
  }

  // Every registered template, as shown, not shown or 3D; one that the game never built is built here to tell.
  void SortTemplates() {
    auto& resources = engine::Service<engine::Resources>();
    for (const std::string& path : resources.TemplatePaths()) {
      if (result_.shown.contains(path)) continue;
      // A path with neither a 3D mark nor a living tree is built on a canvas of its own, just to
      // see whether its root has a Rect; destroying the canvas takes the tree with it.
      if (!threeD_.contains(path) && std::ranges::none_of(builds_, [&](const auto& b) { return b.first == path; })) {
        SceneObject* canvas = &engine::Canvas::CreateRoot("LayoutCheck")->Object();
        const SceneObject* root = resources.Instantiate(path, canvas);
        if (root && !root->Rect()) threeD_.insert(path);
        game_->DestroyImmediate(canvas);
      }
      (threeD_.contains(path) ? result_.threeD : result_.notShown).push_back(path);
    }
  }

  // Steps of a tenth of a second, rounded to the nearest count: 2 seconds make 20 frames, 0.5 make
  // 5.
  void Settle(double seconds) { game_.Frames(static_cast<int>(seconds * 10 + 0.5), 0.1); }

  void Check(SceneObject& root, const std::string& path) {
    NoteShown(root);
    // Notes again after the two frames, so that templates which only scrolling brings into view
    // count as shown.
    const auto settle = [this, &root] {
      game_.Frames(2, 0.1);
      NoteShown(root);
    };
    for (Finding& finding : CheckScrolledThrough(root, path, settle)) {
      finding.setting = setting_.Name();
      result_.findings.push_back(std::move(finding));
    }
    if (visit_) visit_(root, path);
    result_.checked.push_back(path);
  }

  Setting setting_;
  ScreenVisitor visit_;
  SweepResult result_;
  RunningGame game_;
  // This and the next two are declared after the game and so destroyed before it, which lets the
  // handles go while the game still exists.
  std::map<const engine::Template*, std::string> paths_;
  std::vector<std::pair<std::string, engine::Handle<SceneObject>>> builds_;
  std::set<std::string> threeD_;
};

}  // namespace

std::string Setting::Name() const { return std::to_string(width) + "x" + std::to_string(height) + " " + language; }

// The first Sweep is a temporary, gone with its game at the end of its statement. If it lived on,
// its destructor would take away the second one's observer.
SweepResult SweepEveryScreen(const Setting& setting, const ScreenVisitor& visit) {
  SweepResult early = Sweep(setting, visit, 0).RunEarly();
  return Sweep(setting, visit, kSweepPassedLevel, std::move(early)).Run();
}

}  // namespace layout
