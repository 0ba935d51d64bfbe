/*
 * Gives view tests a fixture that builds a level from the real tables, loads its views and moves
 * time by hand. Build fills the model and LoadViews puts views on it; Show does both, and tests
 * that alter goods beforehand call the two separately. Anything that reaches for a view, Pass
 * included, needs LoadViews to have run.
 */
#pragma once
// A shipped level with its views and without a controller: nothing scores merges or refills after them.
#include <gtest/gtest.h>

#include <functional>

#include "data/install.h"
#include "play/views/game_view.h"
#include "play/views/install_views.h"
#include "play/views/level_view.h"
#include "play/views/product_view.h"
#include "play/views/shelf_view.h"
#include "puzzle/building/level_builder.h"
#include "puzzle/install.h"
#include "puzzle/tables/level_view_const.h"
#include "support/config_fixture.h"
#include "support/headless_engine.h"
#include "support/near_vector.h"

namespace play {

using testing_support::Near;

class ShownLevel : public testing::Test {
 protected:
  using State = ProductView::State;
  static constexpr int kThreeTriples = 1;  // four shelves, all goods in front
  static constexpr int kTwoRows = 4;       // nine shelves at scale 1

  ShownLevel() {
    data::Install();
    puzzle::Install();
    InstallViews();
    testing_support::LoadShippedConfig();
    builder_.Scene().SetRoots(world_->CreateObject("Room"), world_->CreateObject("Shelves"), 20);
  }
  ~ShownLevel() override {
    // The views go while the engine and the game still exist. The pointer is null when a test
    // loaded no views or has already destroyed them.
    if (view_) view_->Destroy();
  }

  // Fills the shelves; no view exists yet.
  void Build(int level) {
    Run(builder_.CreateGame(true, level));
    game_ = builder_.BuiltGame();
    game_->Level().FillAllShelves();
    builder_.Scene().ShelfModels().front()->SetActive(true);
  }
  void LoadViews() {
    view_ = std::make_shared<GameView>(game_);
    Run(view_->Load(game_->StageInfos().front().Shelves, nullptr));
  }
  void Show(int level) {
    Build(level);
    LoadViews();
  }

  // The number of frames it took.
  int Run(engine::Routine routine) {
    int frames = 0;
    // Counts frames until the routine ends; one that finishes as soon as it starts gives 0. A
    // routine that never ends would keep this loop running.
    for (const auto handle = world_->StartRoutine(std::move(routine)); handle.Running(); ++frames) world_.Frames(1);
    return frames;
  }
  // Steps of 0.01 s.
  void Pass(float seconds) {
    // Rounds to the nearest step, because a float product may fall just short of a whole number:
    // 28.99 must give 29 steps, not 28.
    for (long steps = std::lround(seconds * 100); steps > 0; --steps) {
      // The views step before the engine in each round, both by the same 0.01 s.
      view_->Update(0.01f);
      world_.Frames(1, 0.01);
    }
  }

  puzzle::ProductList Goods(const std::function<bool(puzzle::Product*)>& wanted) const {
    puzzle::ProductList goods;
    game_->Level().AppendAllProducts(goods);
    std::erase_if(goods, std::not_fn(wanted));
    return goods;
  }
  puzzle::Product* InRow(bool front) const {
    // Throws when no product stands in the wanted row, as at(0) does on an empty list.
    return Goods([front](puzzle::Product* product) { return product->Front() == front; }).at(0);
  }
  puzzle::ProductList Triple() const {
    // Takes all goods with the ID of the first front product, in either row; the list has three
    // entries only if the level holds three of them.
    return Goods([id = InRow(true)->ID()](puzzle::Product* product) { return product->ID() == id; });
  }
  ShelfView& ShelfAt(int index) const { return *view_->LevelView()->ShelfViews().at(index); }
  static ProductView& ViewOf(puzzle::Product* product) { return *ProductView::GetProductView(product); }
  static const std::vector<engine::MaterialPtr>& MaterialsOf(puzzle::Product* product) {
    return ViewOf(product).Node()->GetComponent<engine::MeshRenderer>()->SharedMaterials();
  }
  static const puzzle::LevelViewConst& Const() { return *data::ConfigManager::GetConfig<puzzle::LevelViewConst>(); }
  template <class Event, class... Args>
  static void Raise(Args... args) {
    // Sent without a sender, straight to the subscribers, so the model itself is not changed by
    // the call.
    foundation::EventDispatcher::DispatchEvent<Event>(nullptr, args...);
  }

  // Members are destroyed in reverse order, so the engine, declared first, outlives the builder,
  // the game and the views.
  testing_support::HeadlessEngine world_;
  puzzle::LevelBuilder builder_;
  std::shared_ptr<puzzle::Game> game_;
  std::shared_ptr<GameView> view_;
};

}  // namespace play
