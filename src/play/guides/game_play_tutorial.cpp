/*
 * Caches the front rows that hold products, asks ChooseTutorialMove for a move and loops a hand
 * from the product to a free place on the target shelf. Destroyed products trigger a new round of
 * this. When no front row holds anything, the tutorial closes itself, makes the touch input
 * clickable and has its component destroyed.
 */
#include "play/guides/game_play_tutorial.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/tween/tweens.h"
#include "play/flow/game_manager.h"
#include "play/flow/touch_input_reader.h"
#include "play/guides/tutorial_move.h"
#include "play/screen_points.h"
#include "play/views/game_view.h"
#include "play/views/level_view.h"
#include "play/views/product_view.h"
#include "play/views/shelf_view.h"
#include "puzzle/model/game.h"
#include "puzzle/shelves/common_shelf.h"

namespace play {
namespace {

constexpr float kGripHeight = 1.3f;
constexpr float kRestSeconds = 0.5f;
constexpr float kMoveSeconds = 1.5f;

// Lies 1.3 units along the node's own up axis, so it follows the node's rotation.
glm::vec3 GripPoint(const engine::SceneObject& node) {
  return node.GetTransform().WorldPosition() + node.GetTransform().Up() * kGripHeight;
}

const ShelfView* ViewOf(const puzzle::ShelfBase* shelf) {
  const GameView* gameView = GameManager::Instance().GameView();
  if (!gameView || !gameView->LevelView()) return nullptr;
  for (const auto& view : gameView->LevelView()->ShelfViews())
    if (view->Shelf() == shelf) return view.get();
  return nullptr;
}

}  // namespace

void GamePlayTutorial::OnCreated() {
  subscriber_.Subscribe<puzzle::Collector::ProductsDestroyedEvent>(this, &GamePlayTutorial::UpdateCacheInfo);
  // Has to come before UpdateCacheInfo, which may start the loop at once. If there is no hand,
  // LoopHand returns early and the rest of the tutorial still works.
  hand_ = engine::Service<engine::Resources>().Instantiate(kHandPath, &Object());
  if (hand_) hand_->SetActive(false);  // until it has a path to show
  UpdateCacheInfo();
}

void GamePlayTutorial::OnDestroyed() {
  // CloseTutorial has already called Stop when it is the cause of the destruction, so Stop must
  // bear being run twice.
  Stop();
  if (hand_) Owner().Destroy(hand_.Get());
}

void GamePlayTutorial::CloseTutorial() {
  Stop();
  if (auto* inputReader = Object().GetComponent<TouchInputReader>()) inputReader->SetClickable(true);
  playTutorialStage_ = PlayTutorialStage::Close;
  Owner().Destroy(this);
}

void GamePlayTutorial::UpdateCacheInfo() {
  cacheInfo_.clear();
  if (puzzle::Game* game = GameManager::Instance().Game())
    for (const puzzle::ShelfBase* shelf : game->Level().Shelves())
      if (puzzle::ProductList row = shelf->FrontProducts(); !row.empty()) cacheInfo_.push_back(std::move(row));
  // CloseTutorial asks for this component's destruction, so nothing that uses it should be added
  // after this branch.
  if (cacheInfo_.empty())
    CloseTutorial();
  else
    PlayTutorialAnimation();
}

void GamePlayTutorial::PlayTutorialAnimation() {
  const auto [start, target] = ChooseTutorialMove(cacheInfo_);
  if (!target) return;
  const auto* shelf = dynamic_cast<const puzzle::CommonShelf*>(target->Shelf());
  const ShelfView* shelfView = ViewOf(shelf);
  const engine::SceneObject* product = ProductView::GetProductView(start)->Node();
  // The view is tested first for a reason: a target that is not a CommonShelf leaves shelf null,
  // no view matches it as long as views have shelves, and the test stops before shelf is used.
  if (!shelfView || !product || shelf->FirstFreePlace() < 0) return;

  playTutorialStage_ = PlayTutorialStage::Move;
  // The shelves of a small layout are scaled up, and their places with them.
  const engine::SceneObject& shelfNode = *shelfView->ShelfObject();
  // An offset of 2 on a shelf scaled by 1.5 becomes 3, which can be added to a world position.
  const glm::vec3 place = shelf->GetEmptyIndexVector2(*shelfView) * shelfNode.GetTransform().LossyScale();
  // Both ends are converted to this object's space because the hand is its child and is moved by
  // local position.
  LoopHand(WorldToLocalPoint(Object(), GripPoint(*product)), WorldToLocalPoint(Object(), GripPoint(shelfNode) + place));
}

void GamePlayTutorial::LoopHand(glm::vec2 from, glm::vec2 to) {
  if (!hand_) return;
  hand_->SetActive(true);
  hand_->GetTransform().SetLocalPosition({from, 0});
  // Without this the previous loop would go on moving the same hand.
  sequence_.Kill();
  sequence_ = engine::tween::MakeSequence(hand_.Get());
  // One cycle lasts 0.5 + 1.5 + 0.5 = 2.5 seconds and repeats until killed. The callback opens
  // each cycle by putting the hand back at the start and replaying its animation.
  sequence_
      .AppendCallback([hand = hand_.Get(), from] {
        hand->GetTransform().SetLocalPosition({from, 0});
        hand->GetComponent<engine::Animator>()->Play(kHandState);
      })
      .AppendInterval(kRestSeconds)
      .Append(engine::tween::LocalMove(hand_.Get(), {to, 0}, kMoveSeconds))
      .AppendInterval(kRestSeconds)
      .SetLoops(-1)
      .SetId("Level_Guide_Start");
}

void GamePlayTutorial::Stop() {
  subscriber_.Dispose();
  sequence_.Kill();
}

}  // namespace play
