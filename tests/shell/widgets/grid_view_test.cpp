#include "shell/widgets/ui_grid_view.h"
#include "support/canvas_test.h"
#include "support/log_capture.h"

namespace shell {
namespace {

using namespace testing_support;
using engine::SceneObject;
using Axis = UIGridView::Axis;
using Adapter = UIGridView::ItemAdpter;

// The index is recorded before the optional wait, so with slow set an item counts as filled as
// soon as its routine starts, and the routine then lasts into the next frame.
struct Items final : UIGridViewController {
  std::shared_ptr<engine::Template> GetItemTemplate() override {
    return std::make_shared<engine::Template>("Item", [](SceneObject&) {});
  }
  int GetItemCount() override { return count; }
  engine::Routine OnItemShown(SceneObject*, int index) override {
    filled.push_back(index);
    if (slow) co_await engine::NextFrame{};
  }

  int count = 100;
  bool slow = false;
  std::vector<int> filled;
};

// The view holds four items of 50 x 50 per row and five rows.
class GridView : public CanvasTest {
 protected:
  // A test may call this repeatedly; content and grid then point to the newest view, while all the
  // views share the one controller.
  UIGridView* AddGrid(const UIGridView::Settings& settings = {}) {
    content = AddNode(AddBox(canvas, {0, 0}, {200, 250}, "View"));
    grid = content->Parent()->AddComponent<UIGridView>(content, settings);
    grid->SetController(&items);
    return grid;
  }
  void ScrollToLine(int line) {
    // Puts the middle of the given row at the middle of the view. Row 10 spans 500 to 550, so its
    // centre is 525; less half the view height of 125 that gives 400, which is 10 * 50 - 100.
    content->Rect()->SetAnchoredPosition({0, line * 50 - 100});
    game.Frames(1);
  }
  // The first and last index shown, and how many are.
  std::array<int, 3> Window() const {
    std::vector<int> shown;
    // All indices are tried, so the count exposes gaps: 28 to 55 with a count of 28 means that
    // none is missing between them.
    for (int index = 0; index < items.count; ++index)
      if (grid->ItemAt(index)) shown.push_back(index);
    return shown.empty() ? std::array{-1, -1, 0}
                         : std::array{shown.front(), shown.back(), static_cast<int>(shown.size())};
  }

  Items items;
  SceneObject* content = nullptr;
  UIGridView* grid = nullptr;
};

TEST_F(GridView, WindowFollowsTheCentreLineWithRecycledNodes) {
  AddGrid();
  // Rows are kept up to three away from the centre row. At the top the centre row is 2, so rows 0
  // to 5 exist, which makes 24 items.
  EXPECT_EQ(Window(), (std::array{0, 23, 24}));
  EXPECT_TRUE(grid->IsStickTop());
  SceneObject* first = grid->ItemAt(0);

  ScrollToLine(10);
  // Around row 10 lie rows 7 to 13, seven rows of four. Item 28 now sits on the node that showed
  // item 0.
  EXPECT_EQ(Window(), (std::array{28, 55, 28}));
  EXPECT_EQ(grid->ItemAt(28), first);
  // Item 30 is in row 7, column 2, hence 2 * 50 across and 7 * 50 down.
  EXPECT_THAT(grid->ItemAt(30)->Rect()->AnchoredPosition(), IsAt(100, -350));

  items.filled.clear();
  ScrollToLine(11);
  // Moving by one row fills only the row that enters; the items that stay are not filled again.
  EXPECT_THAT(items.filled, ::testing::ElementsAre(56, 57, 58, 59));
  ScrollToLine(22);
  EXPECT_EQ(Window(), (std::array{76, 99, 24}));
  EXPECT_TRUE(grid->IsStickBottom());
  // After all this scrolling there are still 28 nodes, the most that were needed at once.
  EXPECT_EQ(content->ChildCount(), 28u);
}

TEST_F(GridView, SettingsDecideContentSizeAndItemPlaces) {
  struct Case {
    UIGridView::Settings settings;
    glm::vec2 content, item, placeOfItem5;
  };
  // First case: 200 less 10 of padding holds three columns with gaps of 10, so 100 items take 34
  // rows, and 34 * 50 + 33 * 5 + 10 = 1875. Second: two columns share 200 less a gap of 20, so
  // items are 90 wide. Third: five items fill a column, so item 5 opens the second. Fourth:
  // positions grow upwards, and item 5 lies at 200 + 50.
  const Case cases[] = {
      {{.spacing = {10, 5}, .padding = {4, 6, 8, 2}}, {180, 1875}, {50, 50}, {124, -63}},
      {{.itemAdapter = Adapter::FixedCount, .constraintCount = 2, .spacing = {20, 0}},
       {200, 2500},
       {90, 50},
       {110, -100}},
      {{.startAxis = Axis::Vertical}, {1000, 250}, {50, 50}, {50, 0}},
      {{.flipY = true, .padding = {.top = 200}}, {200, 1450}, {50, 50}, {50, 250}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    AddGrid(c.settings);
    EXPECT_THAT(glm::vec2(grid->ContentWidth(), grid->ContentHeight()), IsAt(c.content.x, c.content.y));
    // Lines that run vertically are stacked sideways, so the view then scrolls horizontally.
    EXPECT_EQ(grid->horizontal, c.settings.startAxis == Axis::Vertical);
    ASSERT_TRUE(grid->ItemAt(0) && grid->ItemAt(5));
    EXPECT_EQ(grid->ItemAt(5)->Rect()->Size(), c.item);
    EXPECT_EQ(grid->ItemAt(5)->Rect()->AnchoredPosition(), c.placeOfItem5);
  }
}

TEST_F(GridView, ReloadRefillsAndHidesSpareNodesAndANewControllerDestroysThem) {
  AddGrid();
  ScrollToLine(10);
  items.count = 3;
  items.filled.clear();
  // The list was at row 10 before; the reload also returns to the start, as items 0 to 2 are the
  // ones filled.
  grid->ReloadContent(true);
  EXPECT_THAT(items.filled, ::testing::ElementsAre(0, 1, 2));
  EXPECT_EQ(std::ranges::count_if(content->Children(), [](const auto& item) { return item->ActiveSelf(); }), 3);
  // One row is shorter than the view, so both ends are in sight at once.
  EXPECT_TRUE(grid->IsStickTop() && grid->IsStickBottom());

  Items others;
  others.count = 1;
  grid->SetController(&others);
  game.Frames(1);
  EXPECT_EQ(content->ChildCount(), 1u);
}

TEST_F(GridView, WaitsForEachItemAndPausesWhileHidden) {
  items.slow = true;
  AddGrid();
  game.Frames(2);
  // One item is filled at once and one more in each of the two frames, as the grid waits for a
  // routine to finish before it starts the next.
  EXPECT_THAT(items.filled, ::testing::ElementsAre(0, 1, 2));
  grid->Object().SetActive(false);
  game.Frames(5);
  EXPECT_EQ(items.filled.size(), 3u);
  grid->Object().SetActive(true);
  // Filling resumes where it stopped: 21 of the 24 items are left, and 30 frames are enough at one
  // per frame.
  game.Frames(30);
  EXPECT_EQ(Window(), (std::array{0, 23, 24}));
}

// An item 300 wide does not fit into a 200 wide view, and a fixed count of 0 gives no columns
// either. Both must end in a single log entry and no nodes, even when the view is dragged
// afterwards.
TEST_F(GridView, RefusesALayoutWithNoItemsPerLine) {
  for (const UIGridView::Settings& settings :
       {UIGridView::Settings{.itemSize = {300, 50}}, {.itemAdapter = Adapter::FixedCount, .constraintCount = 0}}) {
    const LogCapture log;
    AddGrid(settings);
    DragBy("View", {0, 100});
    EXPECT_EQ(content->ChildCount(), 0u);
    EXPECT_EQ(log.Count("no room"), 1);
  }
}

TEST_F(GridView, ReachingTheBottomIsReportedOncePerDrag) {
  int reports = 0;
  AddGrid()->OnScrollToBottom().AddListener([&] { ++reports; });
  // Row 20 puts the content at 900, while the end is at 1250 - 250 = 1000, so the bottom is not
  // yet reached.
  ScrollToLine(20);
  EXPECT_EQ(reports, 0);
  for (int drag = 1; drag <= 2; ++drag) {
    // The first drag overshoots the end and the second starts there; the two seconds let the
    // content settle, and neither may add a second report for the same drag.
    DragBy("View", {0, 200});
    game.Seconds(2);
    EXPECT_EQ(reports, drag);
  }
}

}  // namespace
}  // namespace shell
