/*
 * Checks how views hang together as a tree, from bare probes up to whole levels: the order of
 * updates, the match between views and model, the teardown and the collector's places. Updates and
 * destruction run from the root down through the children, so a view has to be added to the tree
 * before Pass can move it. The last tests look at the assets behind the goods, including a model
 * that does not exist.
 */
#include "engine/resources.h"
#include "foundation/pool/scene_object_pool.h"
#include "play/views/collector_view.h"
#include "shell/assets/asset_ref.h"
#include "shown_level.h"
#include "support/log_capture.h"

namespace play {
namespace {

// Writes its name to a shared trace on each update and the name with a tilde when destroyed, so a
// single string shows the order across the tree.
class Probe : public ViewBase {
 public:
  Probe(std::string name, std::string& trace) : name_(std::move(name)), trace_(trace) {}
  bool Dead() const override { return dead; }
  bool dead = false;

 private:
  void OnUpdate(float) override { trace_ += name_; }
  void OnDestroy() override { trace_ += "~" + name_; }

  std::string name_;
  std::string& trace_;
};

TEST(ViewTree, StepsChildrenFirstDropsTheDeadAndMovesAChildToItsNewParent) {
  std::string trace;
  const auto make = [&](const char* name) { return std::make_shared<Probe>(name, trace); };
  const auto root = make("R"), a = make("a"), b = make("b"), leaf = make("l");
  root->AddChild(a);
  root->AddChild(b);
  a->AddChild(leaf);
  // The leaf already belongs to a. Adding it to b must take it away from there, or it would be
  // stepped twice and go down with a.
  b->AddChild(leaf);
  a->dead = true;
  root->Update(0);
  // The children a, then l and b, step before R; only after that is the dead a dropped. It still
  // gets its last update.
  EXPECT_EQ(std::exchange(trace, ""), "albR~a");
  root->Update(0);
  root->Destroy();
  root->Update(0);
  // The second update gives lbR and Destroy gives ~l~b~R, children first again. The update after
  // Destroy must add nothing.
  EXPECT_EQ(trace, "lbR~l~b~R");
}

using LevelViews = ShownLevel;

TEST_F(LevelViews, MirrorEveryShelfAndProductOnce) {
  Show(kTwoRows);
  const auto& shelves = view_->LevelView()->ShelfViews();
  ASSERT_EQ(shelves.size(), game_->Level().Shelves().size());
  EXPECT_EQ(shelves.back()->ShelfObject()->Name(), "Shelf_9");
  EXPECT_EQ(shelves.back()->ShelfObject()->Parent(), ShelfAt(0).ShelfObject()->Parent());
  for (puzzle::Product* product : Goods([](auto*) { return true; })) {
    const ProductView& view = ViewOf(product);
    EXPECT_EQ(view.Parent(), &ShelfAt(product->Shelf()->Index()));
    EXPECT_EQ(view.CurrentState(), product->Front() ? State::Front : State::Back);
    // The first product is centred at x = 0.75, half of three tiles of 0.5, and each index moves
    // it one tile on: index 3 stands at 2.25.
    EXPECT_TRUE(Near(view.Pose().LocalPosition(),
                     {product->Index() * 0.5f + 0.75f, 0, product->Front() ? 0 : Const().BackProductZ}));
  }

  const ShelfView* first = &ShelfAt(0);
  // Loading again must end without taking a frame and keep the existing shelf views.
  EXPECT_EQ(Run(view_->Load(game_->StageInfos().front().Shelves, nullptr)), 0);
  EXPECT_EQ(&ShelfAt(0), first);
}

TEST_F(LevelViews, LeavingInMidMergeEndsEverythingAndEmptiesTheCache) {
  Show(kThreeTriples);
  const puzzle::ProductList triple = Triple();
  // Handles turn false once their target is gone, which allows asking about the view and its node
  // after the teardown.
  const engine::Handle view(&ViewOf(triple[1]));
  const engine::Handle object(view->Node());
  int vanished = 0;
  foundation::EventSubscriber subscriber;
  subscriber.Subscribe<ProductView::ProductViewDestroyedEvent>([&](const auto&) { ++vanished; });
  puzzle::Collector::AnnounceMerge(nullptr, triple, false);

  // Leaves view_ null, so the fixture does not destroy the views a second time. From here on only
  // the engine can be stepped, because Pass needs the views.
  std::exchange(view_, nullptr)->Destroy();
  world_.Seconds(1);
  EXPECT_FALSE(ProductView::HasProductView(triple[1]));
  EXPECT_FALSE(view);
  EXPECT_FALSE(object);
  // Teardown is not the end of a merge, so no view may announce that it vanished.
  EXPECT_EQ(vanished, 0);
  EXPECT_FALSE(foundation::SceneObjectPool::Instance().ContainsTemplate("CollectEffect"));  // never asked for
  EXPECT_EQ(shell::AssetBundleManager::Instance().ReferenceCount("models/goods"), 0);
}

TEST_F(LevelViews, CollectorKeepsEqualGoodsOnNeighbouringPlaces) {
  Show(kThreeTriples);
  const auto collector = std::make_shared<CollectorView>(game_->Collector());
  // As a child of the game view the collector is updated by Pass along with the rest.
  view_->AddChild(collector);
  Run(collector->Load(world_->CreateObject("Collector")));

  const puzzle::ProductList triple = Triple();
  puzzle::Product* other = Goods([&](auto* product) { return product->ID() != triple[0]->ID(); }).at(0);
  const auto placeOf = [](puzzle::Product* product) { return ViewOf(product).Node()->Parent()->Name(); };
  // The different product arrives second, on Place1, and has to move on to Place2 when the equal
  // one is put in beside the first.
  for (puzzle::Product* product : {triple[0], other, triple[1]}) game_->Collector().HintCollectProduct(product, false);
  EXPECT_EQ(placeOf(triple[1]), "Place1");
  EXPECT_EQ(placeOf(other), "Place2");

  // The third equal product completes the triple; once the three are gone, the remaining one moves
  // up to Place0.
  game_->Collector().HintCollectProduct(triple[2], false);
  Pass(1);
  EXPECT_EQ(placeOf(other), "Place0");
  // It has turned for the 1 s just passed, so its angle in degrees equals the speed per second.
  EXPECT_NEAR(ViewOf(other).CollectorPlacePoint()->GetTransform().LocalEulerAngles().z,
              Const().CollectedProductRotatingSpeed, 0.1f);
}

TEST_F(LevelViews, EveryModelOfTheTablesHasAPackedMesh) {
  std::vector<data::AssetCell> models;
  for (const auto& row : data::ConfigManager::GetConfig<puzzle::ProductDataConfig>()->Rows())
    models.push_back(row.Model);
  for (const auto& row : data::ConfigManager::GetConfig<puzzle::LevelSceneDataConfig>()->Rows())
    models.push_back(row.RoomRes);
  for (const data::AssetCell& model : models) {
    const auto loaded = model->Load<engine::Template>();
    // A missing template ends the test here, since it cannot be instantiated; a missing mesh is
    // only noted and the loop goes on.
    ASSERT_TRUE(loaded) << model->Path();
    EXPECT_TRUE(loaded->Instantiate()->GetComponent<engine::MeshRenderer>()->SharedMesh()) << model->Path();
  }
}

TEST_F(LevelViews, GoodsWithoutAModelAreReportedAndStillMerge) {
  Build(kThreeTriples);
  const puzzle::ProductList triple = Triple();
  // A changed copy, so the row in the shared table keeps its model for the other goods.
  puzzle::ProductData broken = *triple[1]->Config();
  broken.Model = shell::AssetRef::Parse("models/goods/Nothing");
  triple[1]->ChangeConfig(&broken);
  // Has to exist before the views load, because the missing model is reported during loading.
  testing_support::LogCapture log;
  LoadViews();
  EXPECT_TRUE(
      log.Contains(" ProductView Prefabs is null, ProductId: " + std::to_string(broken.Id) + " Modelmodels/goods"));

  // With no model there is nothing to outline, yet the call must be harmless and the view must
  // still finish the merge, or the other two would wait for it.
  ViewOf(triple[1]).AddOutLine();
  for (puzzle::Product* product : triple) game_->Collector().HintCollectProduct(product, false);
  Pass(1);
  for (puzzle::Product* product : triple) EXPECT_TRUE(ViewOf(product).Dead());
}

}  // namespace
}  // namespace play
