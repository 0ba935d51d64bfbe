/*
 * Follows product views through their states, started either by raised events, by changes to the
 * model or by SetState. Time moves in small fixed steps, so a test can look just before and just
 * after a state is due to end. The later tests share a fixture for merges, where three views have
 * to finish together and each announces its own end with an event.
 */
#include "play/ports/level_booster_port.h"
#include "play/views/states/resting_states.h"
#include "shown_level.h"

namespace play {
namespace {

using puzzle::Collector;
using puzzle::Product;
using puzzle::ShelfBase;

using ProductStates = ShownLevel;

TEST_F(ProductStates, EachEventStartsItsStateWhichEndsOnTime) {
  Show(kTwoRows);
  const puzzle::LevelViewConst& c = Const();
  // The cases run in turn on one product, each starting from the state the last one left. The
  // return to the stash has to come last, because it leaves the product without a shelf and the
  // other events are raised with p->Shelf().
  const struct {
    std::function<void(Product*)> raise;
    State state;
    float duration;
    State next;
  } cases[] = {
      {[](Product* p) { Raise<ShelfBase::ProductPushedFrontEvent>(p->Shelf(), p); }, State::MovingFront,
       c.ProductPushFrontDuration, State::Front},
      {[](Product* p) { Raise<ShelfBase::ProductPulledBackEvent>(p->Shelf(), p); }, State::MovingBack,
       c.ProductPullBackDuration, State::Back},
      {[](Product* p) { Raise<ShelfBase::ProductMoveToShelfEvent>(p->Shelf(), p); }, State::ReturnFront,
       c.ProductReturnFrontDuration, State::Front},
      {[](Product* p) { Raise<Collector::ProductCollectedEvent>(p, 0, false); }, State::Collecting,
       c.ProductCollectingDuration, State::Collected},
      {[](Product* p) { Raise<Collector::ProductCollectedEvent>(p, 0, true); }, State::CollectingInCar,
       c.ProductCollectingDuration, State::Collected},
      {[](Product* p) { Raise<ShelfBase::ProductReturnToShelfEvent>(p->Shelf(), p); }, State::Returning,
       c.ProductReturningDuration, State::None},
      {[](Product* p) { Raise<ProductView::ProductPushShowEvent>(p); }, State::PushShow, c.ProductPushShowDuration,
       State::Front},
      {[](Product* p) { Raise<ShelfBase::ProductReturnToStashEvent>(p->Shelf(), p, true); }, State::ReturnHide,
       c.ProductReturnHideDuration, State::None},
  };
  Product* product = InRow(true);
  // Events go out to every subscriber, so a view must ignore those about other goods; this one has
  // to stay in Back throughout.
  const ProductView& bystander = ViewOf(InRow(false));
  for (const auto& step : cases) {
    SCOPED_TRACE(static_cast<int>(step.state));
    step.raise(product);
    // Stops one step short of the end, then goes two steps further. A duration of 0.2 s, for
    // example, is checked after 19 steps and again after 21.
    Pass(step.duration - 0.01f);
    EXPECT_EQ(ViewOf(product).CurrentState(), step.state);
    Pass(0.02f);
    EXPECT_EQ(ViewOf(product).CurrentState(), step.next);
    EXPECT_EQ(bystander.CurrentState(), State::Back);
  }
  EXPECT_FALSE(ViewOf(product).Node()->ActiveSelf());
  EXPECT_FALSE(product->Shelf());
}

TEST_F(ProductStates, GoodsBrightenAsTheyComeForward) {
  Show(kTwoRows);
  Product* product = InRow(false);
  // Held by reference through the whole test, so the later checks pass only if the view changes
  // this very material and does not put another in its place.
  const engine::Material& material = *MaterialsOf(product).front();
  EXPECT_EQ(material.color, ProductViewStateBack::BackColor);
  EXPECT_TRUE(material.darken && !material.gloss);

  product->PushFront();
  ViewOf(product).SetState(State::MovingFront);
  // One update of exactly half the duration, instead of Pass with its 0.01 s steps, so position
  // and colour can be compared with their halfway values.
  view_->Update(Const().ProductPushFrontDuration / 2);
  EXPECT_NEAR(ViewOf(product).Pose().LocalPosition().z, Const().BackProductZ / 2, 1e-4);
  EXPECT_NEAR(material.color.r, 0.705f, 1e-4);
  Pass(0.2f);
  EXPECT_EQ(material.color, engine::Color::White());
  EXPECT_TRUE(material.gloss && !material.darken);
}

TEST_F(ProductStates, DroppedGoodsGlideFromTheFingerAndSnapWhenInterrupted) {
  Show(kThreeTriples);
  const auto& shelves = game_->Level().Shelves();
  // The result is used without a check, so the level must have a shelf with a free front place.
  ShelfBase* target = *std::ranges::find_if(shelves, [](ShelfBase* shelf) { return shelf->FrontEmpty() > 0; });
  Product* product = Goods([&](Product* p) { return p->Shelf() != target; }).at(0);
  ProductView& view = ViewOf(product);
  // Puts the product where a finger might have let go of it, away from both shelves.
  view.Pose().SetPosition({1, 2, 3});

  // Changing the model is enough to start the glide: the node moves under the new shelf but keeps
  // its world position, so nothing jumps on the screen.
  ASSERT_TRUE(target->InputProductWithIndex(0, product));
  EXPECT_EQ(view.Node()->Parent(), ShelfAt(target->Index()).ShelfObject());
  EXPECT_TRUE(Near(view.WorldPosition(), {1, 2, 3}));
  Pass(0.03f);
  EXPECT_FALSE(Near(view.Pose().LocalPosition(), view.GetProductLocalPosition(true)));
  // Leaving the glide early must put the product on its place at once, or it would hang between
  // finger and shelf.
  view.SetState(State::None);
  EXPECT_TRUE(Near(view.Pose().LocalPosition(), view.GetProductLocalPosition(true)));
}

TEST_F(ProductStates, CollectedGoodsFlyToTheCollectingPointOrTheCar) {
  // Offers a bare node as the car. The node is created along with the port, which needs a running
  // engine; the fixture's engine already exists by then.
  struct Car : LevelBoosterPort {
    engine::SceneObject* ShoppingCar() override { return node; }
    engine::SceneObject* node = engine::Engine::Current().CreateObject("Car");
  };
  engine::Provide<LevelBoosterPort>(std::make_unique<Car>()).node->GetTransform().SetLocalPosition({3, -9, 4});
  Show(kTwoRows);
  ProductView &hinted = ViewOf(InRow(false)), &carried = ViewOf(InRow(true));
  // Read before the flight, because the collecting point lies at twice this depth.
  const float depth = hinted.Depth();
  hinted.SetState(State::Collecting);
  carried.SetState(State::CollectingInCar);
  Pass(1);
  EXPECT_TRUE(Near(hinted.WorldPosition(), {0, 5, 2 * depth}));
  EXPECT_TRUE(Near(hinted.Pose().LocalScale(), hinted.OnShelfScale() * 1.2f));
  EXPECT_TRUE(Near(carried.WorldPosition(), {3, -9, 4}));
}

TEST_F(ProductStates, GoodsSentToTheStashHideAtOnceAndComeBackWithTheSameObject) {
  Show(kTwoRows);
  Product* product = InRow(false);
  ShelfBase* shelf = product->Shelf();
  const engine::SceneObject* object = ViewOf(product).Node();
  // False asks for no animation: the object is hidden before any time passes, while the same
  // return with true goes through ReturnHide first.
  shelf->ReturnProductsToStash({product}, false);
  EXPECT_FALSE(object->ActiveSelf());
  EXPECT_FALSE(product->Shelf());

  // Putting the product back on a shelf must wake the hidden object and not build a second one.
  game_->Level().NoPushShelf()->AddProduct(product);
  EXPECT_EQ(ViewOf(product).Node(), object);
  EXPECT_TRUE(object->ActiveInTree());
  EXPECT_EQ(ViewOf(product).CurrentState(), State::Front);
}

// Builds the level but leaves loading the views to each test, so that a test can still change the
// goods first. Each destroyed event adds the position at which a view ended.
class TripleVanishes : public ShownLevel {
 protected:
  TripleVanishes() {
    Build(kThreeTriples);
    triple_ = Triple();
    subscriber_.Subscribe<ProductView::ProductViewDestroyedEvent>(
        [this](const auto& event) { vanishedAt_.push_back(event.ProductView()->WorldPosition()); });
  }
  static std::size_t Bursts() {
    // Each burst has a single ring, so counting active renderers by the end of their path counts
    // bursts.
    return std::ranges::count_if(engine::Renderer::AllActive(), [](const engine::Renderer* renderer) {
      return renderer->Object().Path().ends_with("CollectEffect/Ring");
    });
  }

  puzzle::ProductList triple_;
  std::vector<glm::vec3> vanishedAt_;
  // Declared after the vector its handler writes to, so it is destroyed before that vector.
  foundation::EventSubscriber subscriber_;
};

TEST_F(TripleVanishes, AtItsMiddleGoodsInOneBurst) {
  LoadViews();
  const glm::vec3 start = ViewOf(triple_[0]).WorldPosition(), middle = ViewOf(triple_[1]).WorldPosition();
  Collector::AnnounceMerge(nullptr, triple_, false);
  // The merge frees the place in the model at once, while the view is still on its way.
  EXPECT_FALSE(triple_[0]->Shelf()->GetProductWithIndex(triple_[0]->Index()));

  Pass(0.1f);
  // The glide towards the middle product is linear in time; on top of it the goods are lifted, by
  // about 0.48 at this moment.
  const glm::vec3 glided = glm::mix(start, middle, 0.1f / Const().ProductDestroyDuration);
  EXPECT_TRUE(Near(ViewOf(triple_[0]).WorldPosition(), glided + glm::vec3(0, 0.48f, 0), 0.02f));
  EXPECT_EQ(Bursts(), 1u);

  // Together with the first 0.1 s this makes the full duration plus one step of 0.01 s.
  Pass(Const().ProductDestroyDuration - 0.09f);
  ASSERT_EQ(vanishedAt_.size(), 3u);
  for (const glm::vec3& position : vanishedAt_) EXPECT_TRUE(Near(position, middle));
  EXPECT_FALSE(ViewOf(triple_[0]).Node());
  Pass(0.8f);
  EXPECT_EQ(Bursts(), 0u);
}

TEST_F(TripleVanishes, TogetherAfterAPauseWhenOneWasAQuestionMark) {
  triple_[0]->SetProductExtra(puzzle::ProductExtra::QuestionMarkBlock);  // the first view to hear of the merge
  LoadViews();
  Collector::AnnounceMerge(nullptr, triple_, false);
  EXPECT_TRUE(triple_[0]->IsPlain());
  // The pause ends between 0.17 s and 0.22 s after the normal duration, and the two plain goods
  // have to wait for it as well.
  Pass(Const().ProductDestroyDuration + 0.17f);
  EXPECT_TRUE(vanishedAt_.empty());
  Pass(0.05f);
  EXPECT_EQ(vanishedAt_.size(), 3u);
}

TEST_F(TripleVanishes, OnlyOnceAllThreeViewsHaveBegun) {
  LoadViews();
  Collector::AnnounceMerge(nullptr, triple_, false);
  // Takes one view out of the merge again. The other two must then wait without limit, until it
  // re-enters Destroying below.
  ViewOf(triple_[2]).SetState(State::Front);
  vanishedAt_.clear();
  Pass(1);
  EXPECT_TRUE(vanishedAt_.empty());
  ViewOf(triple_[2]).SetState(State::Destroying);
  Pass(0.4f);
  EXPECT_EQ(vanishedAt_.size(), 3u);
}

}  // namespace
}  // namespace play
