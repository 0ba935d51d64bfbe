/*
 * Runs the puzzle model without views: it answers the model's events, makes moves and steps the
 * engine where the model waits. LoadStage begins play, and after a move or a hint Settle runs the
 * delayed steps and loads the next stage once one has been passed. The event handlers record the
 * outcome in playing_, stagePassed_ and won_, which Settle, Port and the callers read.
 */
#include "levelbot/model_controller.h"

#include "data/config/config_manager.h"
#include "engine/engine.h"
#include "puzzle/ports/play_port.h"
#include "puzzle/tables/level_data_const.h"

namespace levelbot {
namespace {

using puzzle::Collector;
using puzzle::Product;
using puzzle::ShelfBase;

// Longer than any of the model's delays, so that one frame usually runs them all.
constexpr double kSettleStep = 1.0;

}  // namespace

// Answers the model's questions about play from the controller's own state. It holds only a
// reference, so it must be unregistered before the controller is gone.
class ModelController::Port : public puzzle::PlayPort {
 public:
  explicit Port(const ModelController& controller) : controller_(controller) {}
  bool Playing() const override { return controller_.playing_; }
  puzzle::Game* RunningGame() const override { return controller_.game_.get(); }
  int CurrentLevel() const override { return controller_.game_->CurrentLevel(); }

 private:
  const ModelController& controller_;
};

void RunToEnd(engine::Routine routine) {
  engine::Engine& engine = engine::Engine::Current();
  // The loop has no limit of its own and ends only when the routine does.
  const engine::RoutineHandle handle = engine.StartRoutine(std::move(routine));
  while (handle.Running()) engine.Step(0);
}

ModelController::ModelController(std::shared_ptr<puzzle::Game> game) : game_(std::move(game)) {
  // The port and the handlers below refer to this object, so it must stay at one address while
  // they are registered.
  engine::Provide<puzzle::PlayPort>(std::make_unique<Port>(*this));
  subscriber_.Subscribe<Collector::ProductsDestroyedEvent>([this](const Collector::ProductsDestroyedEvent& event) {
    for (Product* product : event.GetDestroyedProducts()) {
      // The product is taken off its shelf here, so it must be on one by the time this event
      // comes. UseHint sees to that for goods that lie on none.
      product->Shelf()->RemoveProduct(product);
      merged_.push_back(product);
    }
  });
  subscriber_.Subscribe<Collector::ProductsMergeEvent>(
      [this](const Collector::ProductsMergeEvent& event) { game_->OnProductsMerge(event.ProductId()); });
  subscriber_.Subscribe<ShelfBase::ProductReturnToStashEvent>(
      [](const ShelfBase::ProductReturnToStashEvent& event) { event.Product()->ReturnStash(); });
  subscriber_.Subscribe<puzzle::Game::LevelStagePass>([this] {
    playing_ = false;
    stagePassed_ = true;
  });
  subscriber_.Subscribe<puzzle::Game::GameEndResultEvent>([this](const puzzle::Game::GameEndResultEvent& event) {
    playing_ = false;
    won_ = event.Won();
  });
}

ModelController::~ModelController() {
  // The game quits while the port can still answer it, and the port goes before the members that
  // it reads.
  game_->Quit();
  engine::ResetService<puzzle::PlayPort>();
}

void ModelController::LoadStage() {
  puzzle::Level& level = game_->Level();
  // Both are cleared before anything is filled, so that a pass or a merge caused by the final
  // merge check is kept.
  stagePassed_ = false;
  merged_.clear();
  level.FillAllShelves();
  RunToEnd(level.ResetShelvesLock(game_->StageInfos()[game_->CurrentStage()]));
  RunToEnd(level.ResetShelvesInfo());
  // Play is switched on before the merge check, so that an end event raised by that check is not
  // overwritten.
  playing_ = true;
  level.CheckShelfMerge();
}

bool ModelController::Drop(const Move& move) {
  // The shelf is null for a product that lies on none, so it is tested before its lock. The target
  // is asked to take the product only when all other conditions hold.
  const ShelfBase* source = move.product->Shelf();
  const bool canPick = source && !source->IsLocked() && move.product->Front() && !move.product->Collected();
  return canPick && !move.target->IsLocked() && move.target->InputProductWithIndex(move.Tile(), move.product);
}

bool ModelController::UseHint() {
  puzzle::ProductList triple;
  if (!game_->GetHintCollectProducts(triple)) return false;
  for (Product* product : triple) {
    // A hinted product without a shelf is put on this one first, since the destroyed-products
    // handler removes it through its shelf.
    if (!product->Shelf()) game_->Level().NoPushShelf()->AddProduct(product);
    game_->Collector().HintCollectProduct(product, false);
  }
  return true;
}

void ModelController::Revive(float seconds) {
  // Time left on a lost level means a dead end, and it must be read before seconds are added. A
  // loss at 0 with 30 seconds added just plays on from 30; a loss at 12 plays on from 42 with the
  // shelves dealt again.
  const bool deadEnd = game_->Timer() > 0;
  won_.reset();
  playing_ = true;
  game_->ResetEnd();
  game_->SetTimer(game_->Timer() + seconds);
  if (!deadEnd) return;

  puzzle::Level& level = game_->Level();
  level.ResetShelvesRound(game_->TotalProductCount(),
                          data::ConfigManager::GetConfigOrEmpty<puzzle::LevelDataConst>().ReviveRoundsEmptyPlaceCount);
  // Every shelf, locked or not, gives its goods back before the first one is refilled, and only
  // the unlocked ones are refilled here.
  for (ShelfBase* shelf : level.Shelves()) shelf->ReturnProductsToStash(shelf->AllProducts(), true);
  for (ShelfBase* shelf : level.Shelves()) {
    if (!shelf->IsLocked()) shelf->PushProductsAndReFillShelf(true);
  }
  level.CheckShelfMerge();
}

void ModelController::Settle() {
  while (!game_->IsEnd()) {
    // Pending steps run out before a new stage is loaded, so none of the old stage's steps fall
    // into the next one. Loading can queue steps too, which is why the loop goes round again.
    if (game_->DelayedSteps().PendingCount() > 0)
      engine::Engine::Current().Step(kSettleStep);
    else if (stagePassed_)
      LoadStage();
    else
      return;
  }
}

}  // namespace levelbot
