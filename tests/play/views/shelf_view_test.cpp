/*
 * Checks single shelves and the widgets beside them: mapping points to tiles, placing goods in
 * depth, and the lock and delivery counters. The first tests load a shelf view on its own, without
 * a game view, while the counter tests show the whole level and change the model or raise its
 * events. Widgets are looked up by name next to the shelf object.
 */
#include "engine/scene3d/physics.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzle/model_random.h"
#include "shown_level.h"

namespace play {
namespace {

using puzzle::ShelfBase;

class ShelfViews : public ShownLevel {
 protected:
  // A view of one of the level's shelves on a place holder at the origin.
  std::shared_ptr<ShelfView> LoadAlone(int index, const puzzle::ShelfPlace& place = {}) {
    auto view = std::make_shared<ShelfView>(game_->Level().Shelves().at(index));
    // Keeps the number of frames the load took, for the test of how loading is spread out.
    frames_ = Run(view->Load(*world_->CreateObject("Marker")->AddComponent<puzzle::ShelfPlaceHolder>(place)));
    return view;
  }
  // Searches from the shelf's parent, since the widgets are not children of the shelf object;
  // gives null when there is no such widget.
  engine::SceneObject* Widget(const char* name) const { return ShelfAt(0).ShelfObject()->Parent()->Find(name); }
  // An empty result means either an empty text or no active text to be found.
  static std::string CountOn(const engine::SceneObject* widget) {
    const auto* text = widget->GetComponentInChildren<engine::Text>();
    return text ? text->GetText() : "";
  }

  int frames_ = 0;
};

TEST_F(ShelfViews, PointsMapToTilesUpToTheEdges) {
  Build(kTwoRows);
  const auto view = LoadAlone(0);
  const float top = Const().ShelfHieght;
  // Tiles are 0.5 wide, so x = 4.49 gives tile 8 and x = 4.5 is already outside. The left and
  // right edges thus differ, while the top edge itself still counts as inside.
  const std::pair<glm::vec2, int> cases[] = {
      {{0, 0}, 0},     {{0.49f, top}, 0}, {{0.5f, 1}, 1},    {{4.49f, 1}, 8},
      {{4.5f, 1}, -1}, {{-0.01f, 1}, -1}, {{1, -0.01f}, -1}, {{1, top + 0.01f}, -1},
  };
  for (const auto& [point, tile] : cases)
    EXPECT_EQ(view->GetIndexByWorldPosition({point, 0.5f}), tile) << point.x << ", " << point.y;

  const auto hit = engine::Raycast({{4.4f, 0.1f, 9}, {0, 0, -1}}, 200, engine::MaskOf(ShelfView::ShelfLayerID()));
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->Object(), view->ShelfObject());
  EXPECT_FLOAT_EQ(hit->point.z, 0.5f);
  // Loading takes one frame more for every five goods: 12 goods would take 1 + 12 / 5 = 3 frames.
  EXPECT_EQ(frames_, 1 + view->Shelf()->AllProductCount() / 5);
}

TEST_F(ShelfViews, DepthJitterRepeatsPerShelfAndDisturbsNoOtherRandomStream) {
  Build(kTwoRows);
  // Copies of both generators, which foretell their next numbers; had loading drawn from either,
  // the comparisons at the end would differ.
  engine::Random model = puzzle::ModelRandom::Instance(), shared = world_->SharedRandom();
  const auto first = LoadAlone(2, {.ZRandom = 0.4f}), again = LoadAlone(2, {.ZRandom = 0.4f});
  for (int tile = 0; tile < 9; ++tile) {
    const float z = first->GetProductLocalPosition(tile, 3, true).z;
    // Allows offsets from about 0.1 to 0.2, to the front or the back.
    EXPECT_NEAR(std::abs(z), 0.15f, 0.0501f);
    EXPECT_EQ(again->GetProductLocalPosition(tile, 3, true).z, z);
  }
  EXPECT_EQ(puzzle::ModelRandom::Instance().NextUInt(), model.NextUInt());
  EXPECT_EQ(world_->SharedRandom().NextUInt(), shared.NextUInt());
}

TEST_F(ShelfViews, LockCountsDownBreaksAndCanCloseAgain) {
  Show(kThreeTriples);
  ShelfBase& shelf = *ShelfAt(0).Shelf();
  shelf.SetLockStateAndCondition(false, 0);
  EXPECT_FALSE(Widget("ShelfLockItem"));

  shelf.SetLockStateAndCondition(true, 2);
  shelf.ReduceLockTimes();
  const engine::SceneObject* lock = Widget("ShelfLockItem");
  EXPECT_EQ(CountOn(lock), "1");
  shelf.ReduceLockTimes();
  // At zero the number goes at once but the lock stays active while it breaks, and is hidden only
  // later.
  EXPECT_EQ(CountOn(lock), "");
  EXPECT_TRUE(lock->ActiveSelf());
  Pass(0.7f);
  EXPECT_FALSE(lock->ActiveSelf());

  shelf.SetLockStateAndCondition(true, 4);
  Pass(0.7f);
  EXPECT_EQ(CountOn(lock), "4");
}

TEST_F(ShelfViews, CounterShowsTheDeliveriesLeft) {
  Show(kThreeTriples);
  ShelfBase* shelf = ShelfAt(0).Shelf();
  Raise<ShelfBase::ShelfInfoInitEvent>(shelf, 6);
  // A second total replaces the first. With 3 of 4 left the bar is at 0.75, and it has 4 - 1 = 3
  // dividers, the middle one at half the width; dividers kept from the total of 6 would spoil the
  // count.
  Raise<ShelfBase::ShelfInfoInitEvent>(shelf, 4);
  Raise<ShelfBase::ShelfInfoUpdateEvent>(shelf, 3);
  // Meant for another shelf, so this counter must not follow it.
  Raise<ShelfBase::ShelfInfoUpdateEvent>(ShelfAt(1).Shelf(), 1);
  const engine::SceneObject* bar = Widget("ShelfInfoItem/Track/Fill");
  EXPECT_EQ(CountOn(Widget("ShelfInfoItem")), "3");
  EXPECT_FLOAT_EQ(bar->GetComponent<engine::Image>()->FillAmount(), 0.75f);
  ASSERT_EQ(bar->ChildCount(), 3u);
  EXPECT_FLOAT_EQ(bar->Child(1)->Rect()->AnchoredPosition().x, bar->Rect()->Size().x / 2);

  // A total of zero must give an empty bar and not the result of 0 / 0.
  Raise<ShelfBase::ShelfInfoInitEvent>(shelf, 0);
  EXPECT_EQ(bar->GetComponent<engine::Image>()->FillAmount(), 0);
}

}  // namespace
}  // namespace play
