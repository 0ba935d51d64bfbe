/*
 * Runs the rules of one level: the clock, the combo, the stars, the stages and the result. Update
 * drives the clock and the combo, while each merge adds stars and starts a chain of follow-up
 * actions that ends in CheckFinish. That check moves on to the next stage or calls End, which
 * reports a result once and holds the delayed steps. ResetEnd reopens the level after a loss, and
 * Quit cancels the steps for good.
 */
#include "puzzle/model/game.h"

#include <algorithm>
#include <utility>

#include "data/config/config_manager.h"
#include "data/ports/analytics_port.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/events/event_dispatcher.h"
#include "puzzle/model/hint_choice.h"
#include "puzzle/model_random.h"
#include "puzzle/ports/booster_port.h"
#include "puzzle/ports/gift_port.h"
#include "puzzle/ports/play_port.h"
#include "puzzle/ports/special_block_port.h"
#include "puzzle/ports/user_level_port.h"
#include "puzzle/tables/level_view_const.h"

namespace puzzle {
namespace {

using engine::Service;
using foundation::EventDispatcher;

constexpr float kComboTimeStep = 0.5f;
constexpr float kMinComboTime = 3.f;

float Share(int part, int whole) { return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.f; }

}  // namespace

Game::Game(std::vector<StageInfo> stageInfos)
    : stageInfos_(std::move(stageInfos)),
      landingTime_(data::ConfigManager::GetConfigOrEmpty<LevelViewConst>().ProductWaitingDestroyTime),
      collector_(*this),
      level_(*this, stageInfos_) {}

int Game::TotalProductCount() const {
  // Goods in the bar and the stash count as remaining, so moving them about does not change the
  // progress. A triple taken out of the bar is no longer counted, even before its merge is
  // announced.
  int count = static_cast<int>(collector_.Products().size()) + level_.Stash().Count();
  for (const ShelfBase* shelf : level_.Shelves()) count += shelf->AllProductCount();
  return count;
}

float Game::GetGameRemainingProgress() const { return Share(TotalProductCount(), CurrentStageMaxProductCount()); }

float Game::GetGameCompleteProgress() const { return Share(CompleteProductCount(), CurrentStageMaxProductCount()); }

int Game::AllProductCount() const {
  int count = 0;
  for (const StageInfo& stage : stageInfos_) count += stage.LevelData->TotalProductCount * kGroupSize;
  return count;
}

void Game::Update(float deltaTime) {
  if (timer_ > 0) {
    passTime_ += deltaTime;
    // Sends the time really gathered, for example 1.02, and starts again from 0, so no fraction is
    // lost.
    if (passTime_ >= 1.f) foundation::DispatcherMgr::Emit("GamePlay_Time_Change", std::exchange(passTime_, 0.f));
    timer_ -= deltaTime;
    // The exchange lets the event out once; ResetEnd arms it again.
    if (timer_ <= landingTime_ && !std::exchange(isNotInputTime_, true))
      EventDispatcher::DispatchEvent<GameNotInputTimeEvent>(this);
  }
  // However the clock got there (counted down, or set to zero or below), the time is up.
  if (timer_ <= 0 && !isEnd_) End(false);
  if (comboCount_ <= 0) return;
  if (comboTimer_ > 0)
    comboTimer_ -= deltaTime;
  else
    SetComboCount(0);
}

void Game::SetComboCount(int count) {
  if (count == comboCount_) return;
  comboCount_ = count;
  // The count has to be stored first, because the time limit is worked out from it.
  comboTimer_ = count == 0 ? 0 : GetCurrentComboMaxTime();
  EventDispatcher::DispatchEvent<GameComboCountChangeEvent>(this);
}

float Game::GetCurrentComboMaxTime() const {
  // The first merge of a combo allows MaxComboTime and each further one half a second less, so the
  // third allows one second less, but never under 3 seconds.
  return std::max(MaxComboTime - kComboTimeStep * static_cast<float>(comboCount_ - 1), kMinComboTime);
}

int Game::GetFreePropCount(data::PropID id) const {
  const auto found = freePropCount_.find(id);
  return found == freePropCount_.end() ? 0 : found->second;
}

bool Game::ChangeFreePropCount(data::PropID id, int delta) {
  const int count = GetFreePropCount(id) + delta;
  if (count < 0) return false;
  freePropCount_[id] = count;
  EventDispatcher::DispatchEvent<FreePropNumberChange>(this);
  return true;
}

void Game::OnProductsMerge(int productId) {
  SetComboCount(comboCount_ + 1);
  // Uses the combo already raised by this merge: the third merge in a row brings 3 stars, or 6
  // with a booster value of 1.
  starCount_ += comboCount_ * (1 + Service<BoosterPort>().GetBoosterValue(data::PropID::StarDouble));
  if (Service<PlayPort>().Playing()) level_.OnProductMerge();

  // The finish check comes last: the level-up and the special block each call the next action when they are done.
  collectEndActions_.clear();
  Service<UserLevelPort>().AddScore();
  if (Service<UserLevelPort>().CheckLevelUp())
    collectEndActions_.emplace_back([this] { Service<UserLevelPort>().LevelUp(TakeCollectEndAction()); });
  if (Service<SpecialBlockPort>().IsUnlockAssimilationBlock()) {
    collectEndActions_.emplace_back(
        [this, productId] { Service<SpecialBlockPort>().OnProductsCollect(productId, TakeCollectEndAction()); });
  }
  collectEndActions_.emplace_back([this] {
    CheckFinish();
    if (Service<PlayPort>().Playing()) Service<GiftPort>().TryAutoPopGiftInGame();
  });
  TakeCollectEndAction()();
}

// Takes the next action off the queue at the moment of the call, which is how the chain advances.
// With a level-up and a special block both due, the level-up receives the block's action and that
// one in turn receives the finish check. An empty queue gives an empty function.
Game::Action Game::TakeCollectEndAction() {
  if (collectEndActions_.empty()) return {};
  Action action = std::move(collectEndActions_.front());
  collectEndActions_.pop_front();
  // The handle dies with Cancel, so an action handed to another service does nothing if it is
  // called back after the level was left.
  return [running = engine::Handle<puzzle::DelayedSteps>(&delayedSteps_), action = std::move(action)] {
    if (running) action();
  };
}

void Game::CollectProduct(Product* product, bool useHint, bool isCar) {
  if (useHint)
    collector_.HintCollectProduct(product, isCar);
  else if (!collector_.MoveProduct(product))
    CheckFinish();
}

bool Game::GetHintCollectProducts(ProductList& output) { return ChooseHintProducts(level_, collector_, output); }

void Game::ReturnCollectedProduct(int count) {
  if (count == 0) return;
  const ShelfList& shelves = level_.Shelves();
  const int shelfCount = static_cast<int>(shelves.size());
  int shelf = ModelRandom::Instance().Range(0, shelfCount);
  int tile = 0;
  for (int i = 0; i < count && !collector_.Products().empty(); ++i) {
    const int size = collector_.Products().back()->Size();
    for (int refusals = 0; !collector_.ReturnCollectedProduct(shelves[shelf], tile);) {
      // Allows one refusal more than there are shelves, because the first may only mean that the
      // current shelf is filled from this tile on; that shelf is then tried once more from tile 0.
      // With 3 shelves the fourth refusal ends the return and the rest stays in the bar.
      if (++refusals > shelfCount) return;
      shelf = (shelf + 1) % shelfCount;
      tile = 0;
    }
    tile += size;
  }
}

void Game::CheckFinish() {
  // A cleared stage is no dead end, however few places its shelves have.
  if (!collector_.Products().empty() || !level_.IsFinished()) {
    if (CheckIsDead()) End(false);
    return;
  }
  if (currentStage_ + 1 == static_cast<int>(stageInfos_.size())) {
    End(true);
    return;
  }
  Service<data::AnalyticsPort>().Level_Victory_Middle(false);
  // The index moves before the event goes out, so listeners already see the new stage. Passing the
  // first stage sends 0 and 1.
  const int before = currentStage_++;
  EventDispatcher::DispatchEvent<LevelStagePass>(this, before, before + 1);
  Service<data::AnalyticsPort>().TimeEvent("Level_Victory_Middle");
}

bool Game::CheckIsDead() const {
  const ShelfList& shelves = level_.Shelves();
  // With every shelf full nothing can be moved, so the goods need no look.
  if (std::ranges::all_of(shelves, &ShelfBase::Full)) return true;

  int freePlaces = 0;
  bool singlePushGoods = false;
  for (const ShelfBase* shelf : shelves) {
    if (shelf->Type() == ShelfType::Common) freePlaces += shelf->FrontEmpty();
    if (shelf->Type() == ShelfType::Single && !shelf->Empty()) singlePushGoods = true;
    // Three free places on common shelves are taken as enough to go on, whatever the goods are.
    if (freePlaces > 2) return false;
  }
  if (singlePushGoods && freePlaces != 1) return false;

  // The scratch members are reused between calls and are only appended to below, so they must be
  // emptied first.
  frontScratch_.clear();
  countScratch_.Clear();
  level_.AppendFrontProducts(frontScratch_);
  countScratch_.Add(frontScratch_);
  // With few places left, only three of a kind among the front products keep the level alive: A A
  // B B C is dead, A A A B is not.
  return std::ranges::none_of(countScratch_, [](const auto& kind) { return kind.second >= kGroupSize; });
}

void Game::End(bool won) {
  // Only the first result counts until ResetEnd, so a win and a timeout in the same frame cannot
  // both be reported.
  if (std::exchange(isEnd_, true)) return;
  // Held before the event, so that a listener which revives the level at once has its Resume come
  // after the hold.
  delayedSteps_.Hold();
  EventDispatcher::DispatchEvent<GameEndResultEvent>(this, won);
}

void Game::ResetEnd() {
  // The clock is not touched here: if timer_ is still zero or below, the next Update ends the
  // level again.
  isEnd_ = false;
  isNotInputTime_ = false;
  delayedSteps_.Resume();
}

void Game::Quit() {
  // Cancelled before the event, so that no delayed step or follow-up action runs on a level that
  // listeners are taking down.
  delayedSteps_.Cancel();
  EventDispatcher::DispatchEvent<GameQuitEvent>(this);
}

}  // namespace puzzle
