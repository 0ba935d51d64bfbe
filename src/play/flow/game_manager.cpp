// The controller's set-up, its frame step, the touches and the stage changes.
#include "play/flow/game_manager.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/scene3d/physics.h"
#include "engine/tween/tweens.h"
#include "foundation/time/time_manager.h"
#include "play/effects/effect_templates.h"
#include "play/guides/game_play_tutorial.h"
#include "play/hud/game_play_layer.h"
#include "play/ports/ads_port.h"
#include "play/views/game_view.h"
#include "play/views/level_view.h"
#include "play/views/scene_templates.h"
#include "play/views/shelf_framing.h"
#include "play/views/shelf_view.h"
#include "puzzle/building/level_selector.h"
#include "puzzle/ports/play_port.h"

namespace play {

using engine::Service;

// Answers the model's questions about the controller and falls back to "not playing", null or
// level 0 once the manager is gone.
class GameManager::ModelPort final : public puzzle::PlayPort {
 public:
  explicit ModelPort(GameManager* manager) : manager_(manager) {}

  // A board reset holds the player and the clock; the model goes on merging.
  bool Playing() const override { return manager_ && manager_->playing_; }
  puzzle::Game* RunningGame() const override { return manager_ ? manager_->Game() : nullptr; }
  int CurrentLevel() const override { return manager_ ? manager_->CurrentLevel() : 0; }

 private:
  // A handle, because the provided service may be asked after the manager's destruction.
  engine::Handle<GameManager> manager_;
};

void GameManager::Init() {
  roomRoot_ = Object().AddChild("RoomRoot");
  shelfRoot_ = Object().AddChild("ShelfRoot");
  collectorRoot_ = Object().AddChild("CollectorRoot");
  // Without the camera resource or its camera, framing_ stays null and FrameStage does nothing.
  if (engine::SceneObject* eye = Service<engine::Resources>().Instantiate(kPlayCameraResource, &Object()))
    if (auto* camera = eye->GetComponentInChildren<engine::Camera>())
      framing_ = camera->Object().AddComponent<ShelfFraming>();
  AddSceneEffects(Object());
  builder_.Scene().SetRoots(roomRoot_, shelfRoot_, kStageShelfSpace);
  engine::Provide<puzzle::PlayPort>(std::make_unique<ModelPort>(this));

  using puzzle::Collector;
  // Clears earlier subscriptions, so that running Init again does not handle events twice.
  subscriber_.Dispose();
  subscriber_.Subscribe<puzzle::Game::GameEndResultEvent>(this, &GameManager::OnGameEnd);
  subscriber_.Subscribe<Collector::ProductCollectedEvent>(this, &GameManager::UpdatePropsCouldBeUse);
  subscriber_.Subscribe<Collector::ProductsDestroyedEvent>(this, &GameManager::UpdatePropsCouldBeUse);
  subscriber_.Subscribe<puzzle::ShelfBase::ShelfPushedProductsFrontEvent>(this, &GameManager::UpdatePropsCouldBeUse);
  subscriber_.Subscribe<puzzle::Game::LevelStagePass>(this, &GameManager::OnLevelStagePass);
  subscriber_.Subscribe<Collector::ProductsMergeEvent>(this, [this](const Collector::ProductsMergeEvent& event) {
    if (game_) game_->OnProductsMerge(event.ProductId());
  });
}

void GameManager::InitData() { puzzle::LevelSelector::Instance().RefreshLevelLoops(); }

void GameManager::OnDestroyed() {
  UnloadView();
  NodeSingleton::OnDestroyed();
  subscriber_.Dispose();
}

// The view is updated even while the game is paused or not playing. The model's clock needs more:
// a running level, no pause, no open tutorial stage and no freeze.
void GameManager::OnFrame() {
  const auto deltaTime = static_cast<float>(Owner().Time().deltaTime);
  // A copy: a handler may end the level in the middle of the step.
  if (const auto view = gameView_) view->Update(deltaTime);
  if (!game_ || !Playing() || pausing_) return;
  // A clock at none has run out, also where a guide or the freeze holds it (a console's time): the level is lost.
  if (game_->Timer() <= 0 && !game_->IsEnd()) return game_->End(false);
  // A tutorial that exists holds the clock in every stage but Close.
  if (gamePlayTutorial_ && gamePlayTutorial_->CurrentPlayTutorialStage() != PlayTutorialStage::Close) return;
  if (!isInFreeze_) game_->Update(deltaTime);
}

// The alert belongs to levelLife_, so it goes when the level does. Outside a level the callback is
// dropped, not run.
void GameManager::AfterInLevel(float seconds, std::function<void()> callback) {
  if (levelLife_) foundation::TimeManager::Instance().SetupAlert(seconds, levelLife_.get(), std::move(callback));
}

// Finds the shelf by the object that owns the hit collider. An empty result means a refused touch
// or a hit on something else; a shelf with tile -1 means a hit beside its tiles.
GameManager::TouchedTile GameManager::FindTouchedTile(const engine::RaycastHit& hit) const {
  if (!game_ || !gameView_ || !Playing() || pausing_ || !hit.collider) return {};
  for (const auto& view : gameView_->LevelView()->ShelfViews())
    if (view->ShelfObject() == &hit.collider->Object())
      return {view->Shelf(), view->GetIndexByWorldPosition(hit.point)};
  return {};
}

puzzle::Product* GameManager::OnShelfTouchDown(const engine::RaycastHit& hit) {
  const auto [shelf, tile] = FindTouchedTile(hit);
  if (!shelf) return nullptr;
  // Checked before the tile, so a touch anywhere on a locked shelf brings up the offer.
  if (shelf->IsLocked()) {
    OfferShelfUnlock(*shelf);
    return nullptr;
  }
  return tile != -1 ? shelf->GetProductWithIndex(tile) : nullptr;
}

void GameManager::OfferShelfUnlock(puzzle::ShelfBase& shelf) {
  engine::Log::Info("hitShelfView.Shelf.IsLocked  show reward video");
  // The video's result may arrive after the level was left. The handle to levelLife_ is then null,
  // and the captured shelf reference is not used.
  const auto unlock = [level = engine::Handle(levelLife_.get()), &shelf](const std::string& result) {
    if (level && result == "succ") shelf.SetLockStateAndCondition(false, 0);
  };
  Service<AdsPort>().ShowRewardedVideo(unlock, REWARD_PLACE::AdShelfUnlock);
}

bool GameManager::OnShelfTouchUp(const engine::RaycastHit& hit, puzzle::Product* product) {
  const auto [shelf, tile] = FindTouchedTile(hit);
  // The order matters: a tile other than -1 implies a shelf, so the pointer is used only after
  // that test. The product is put in last, once nothing else refuses it.
  return product && tile != -1 && !shelf->IsLocked() && shelf->InputProductWithIndex(tile, product);
}

void GameManager::OnShelfClicked(const engine::RaycastHit& hit) {
  // Tile -1 also covers a refused touch, where the shelf is null.
  if (const auto [shelf, tile] = FindTouchedTile(hit); tile != -1) shelf->HitIndex(tile);
}

void GameManager::OnLevelStagePass(const puzzle::Game::LevelStagePass& event) {
  // The last stage has no successor: of three stages, passing 0 or 1 loads another and passing 2
  // does not.
  if (event.BeforeStageIndex() < StageInfosCount() - 1)
    StartRoutine(LoadNextStage(event.BeforeStageIndex(), event.CurrentStageIndex()));
}

// Slides to the next stage, fills its shelves and hands control back. playing_ stays false from
// the start until the new shelves are ready, which keeps out touches and stops the clock.
engine::Routine GameManager::LoadNextStage(int beforeStageIndex, int nextStageIndex) {
  ReportGeneratedGoods();
  playing_ = false;
  co_await engine::Seconds{0.5};

  const float slideTo = kStageShelfSpace * static_cast<float>(nextStageIndex);
  // Measured before the tween starts. Going from stage 1 to stage 2 the root moves from 20 to 40,
  // so the slide is 20.
  const float slide = slideTo - shelfRoot_->GetTransform().LocalPosition().x;
  engine::tween::LocalMoveX(shelfRoot_.Get(), slideTo, 1);
  ShowShelfModel(nextStageIndex, true);
  // The models have yet to move, so the slide is added to aim the camera at where they will stand.
  FrameStage(nextStageIndex, true, slide);
  co_await engine::Seconds{1};

  // The old stage is hidden only now, as it is still in view during the one-second slide.
  ShowShelfModel(beforeStageIndex, false);
  game_->Level().FillAllShelves();
  co_await gameView_->LevelView()->Load(game_->StageInfos()[nextStageIndex].Shelves);
  co_await ResetStageShelves();
  // Framed again from the loaded shelves, without a slide because the root has arrived.
  FrameStage(nextStageIndex, true);
  playing_ = true;
  co_await engine::NextFrame{};
  // Shelves may already hold a match after being filled, so merging is checked once play is on.
  game_->Level().CheckShelfMerge();
}

engine::Routine GameManager::ResetStageShelves() {
  // Locks are reset for the current stage before the shelves' info, each step awaited in turn.
  co_await game_->Level().ResetShelvesLock(game_->StageInfos()[game_->CurrentStage()]);
  co_await game_->Level().ResetShelvesInfo();
}

void GameManager::ShowShelfModel(int stage, bool shown) {
  if (const auto& model = builder_.Scene().ShelfModels().at(stage)) model->SetActive(shown);
}

void GameManager::FrameStage(int stage, bool ease, float slide) {
  const auto& models = builder_.Scene().ShelfModels();
  // Returns quietly when the camera, the HUD or the stage's model is absent, so callers need not
  // check.
  if (!framing_ || !gamePlayLayer_ || stage < 0 || stage >= static_cast<int>(models.size()) || !models[stage]) return;
  engine::SceneObject* area = gamePlayLayer_->Object().Find(GamePlayLayer::kPlayArea);
  if (!area) return;
  // The shelf root slides in its parent's space, which is this object's.
  const engine::Transform& space = Object().GetTransform();
  // Subtracting the transformed origin leaves a pure offset in world space. With this object at x
  // 5 and unscaled, a slide of 20 gives 25 - 5 = 20.
  const glm::vec3 moved = space.TransformPoint({slide, 0.f, 0.f}) - space.TransformPoint(glm::vec3(0.f));
  framing_->Frame(DrawnCorners(*models[stage], moved), *area, ease);
}

}  // namespace play
