/*
 * Builds small screens from kit widgets, lets the game lay them out and compares what the layout
 * check reports with an expected list. Check runs two frames, calls CheckLayout on the dialog and
 * drops the findings an allowed pair covers; Found turns the rest into one string each, which the
 * tests match. Most tests grow or spoil one tree step by step, so a later expectation depends on
 * the nodes left by the steps before it. A kit place holds the offset of the node's centre from
 * its anchor, by default the parent's middle, then width and height.
 */
#include "layout/layout_check.h"

#include "layout/allowed_pairs.h"

#include "engine/scene3d/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"
#include "shell/kit/kit.h"
#include "support/canvas_test.h"

namespace layout {
namespace {

namespace kit = shell::kit;
using engine::SceneObject;
using shell::MButton;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

constexpr const char* kFixture = "Fixtures/Dialog";

// A dialog of the standard frame on the 720 x 1280 screen: its panel is 600 x 700 in the middle.
class LayoutCheckTest : public testing_support::CanvasTest {
 protected:
  // Runs after the member initializers, so `dialog` already exists here. The panel spans 60 to 660
  // across and 290 to 990 up the screen; its node shows up as "Root" in the finding paths.
  LayoutCheckTest() { panel = kit::DialogFrame(dialog, "", {600, 700}).panel; }

  // The findings that no allowed pair allows.
  std::vector<Finding> Check() {
    // CheckLayout needs a tree that has been laid out. Without these frames it would measure nodes
    // added or moved since the last call by rectangles not yet brought up to date.
    game.Frames(2);
    std::vector<Finding> found = CheckLayout(*dialog, kFixture);
    // A null result means that no pair covers the finding, so exactly those stay.
    std::erase_if(found, [](const Finding& f) { return AllowedBy(f) != nullptr; });
    return found;
  }
  // Each of them as "kind: node | other"; only those of one kind, if given.
  std::vector<std::string> Found(std::optional<Kind> only = std::nullopt) {
    std::vector<std::string> found;
    // Every call lays out and checks the whole dialog again, so a test may change nodes between
    // two calls and see the effect.
    for (const Finding& f : Check())
      if (!only || f.kind == *only)
        found.push_back(std::string(NameOf(f.kind)) + ": " + f.node + (f.other.empty() ? "" : " | " + f.other));
    return found;
  }

  // The checked root itself is left out of the paths: a child of the dialog is reported as
  // "Corner", a child of the panel as "Root/Play".
  SceneObject* dialog = AddNode(canvas, {0, 0}, {720, 1280}, "Dialog");
  SceneObject* panel = nullptr;
};

// The two buttons span -250 to -10 and 10 to 250, a gap of 20. The badge spans 32 to 88 in height
// and the tip's box starts at 60, so these boxes overlap by 28, which must not be reported.
TEST_F(LayoutCheckTest, TheStandardFrameWithAFewWidgetsPasses) {
  kit::Label(panel, "Tip", "Three alike side by side vanish.", {0, 120, 500, 120});
  kit::Button(panel, "Ok", "", {-130, -250, 240, 100});
  kit::Button(panel, "Cancel", "", {130, -250, 240, 100}, kit::Tone::Red);
  kit::Badge(panel, "Count", {200, 60, 56, 56})->SetText("12");
  EXPECT_THAT(Found(), IsEmpty());
}

TEST_F(LayoutCheckTest, ReportsTextsThatDoNotFitTheirBoxes) {
  struct Case {
    const char* text;
    kit::Place place;
    bool wrap;
    bool fits;
  };
  // With wrapping on, a caption may take more lines or shrink, and fails only when both together
  // are not enough. With wrapping off, the width decides.
  const Case cases[] = {
      {"Fits", {0, 0, 200, 60}, true, true},
      {"A text that wraps onto two lines", {0, 0, 300, 100}, true, true},
      {"A caption that shrinks to half its size", {0, 0, 300, 40}, true, true},
      {"A caption far too long for this little box, even at half its size and on three lines",
       {0, 0, 160, 36},
       true,
       false},
      {"One line that is not allowed to wrap", {0, 0, 150, 60}, false, false},
      {"x2000000", {0, 0, 60, 60}, true, false},  // the number broken over two lines
  };
  for (const Case& c : cases) {
    SceneObject* box = kit::Node(panel, "Box");
    engine::Text* text = kit::Label(box, "Text", c.text, c.place);
    text->SetWrap(c.wrap);
    // Asks for this one kind, so that another finding about the same text, such as one about its
    // size, does not decide the case.
    if (c.fits)
      EXPECT_THAT(Found(Kind::TextOutsideBox), IsEmpty()) << c.text;
    else
      EXPECT_THAT(Found(Kind::TextOutsideBox), ElementsAre("text outside its box: Root/Box/Text")) << c.text;
    // Removes the box at once, or the next case's text would lie on this one and add to its
    // findings.
    game->DestroyImmediate(box);
  }
}

// The window reaches 150 to each side and 80 up and down. "Inside" lies within that, while "Away"
// spans -170 to -110 and is hidden whole, so neither is cut. The name is longer than its field,
// where text may run on out of sight.
TEST_F(LayoutCheckTest, ReportsATextCutByAMaskButNotTheTextTypedInAField) {
  kit::Input(panel, "Name", "", {0, 200, 300, 80})->SetText("A name typed far past the end of its field");
  SceneObject* window = kit::Viewport(panel, "Window", {0, -100, 300, 160});
  kit::Label(window, "Inside", "Shown whole", {0, 40, 280, 60});
  kit::Label(window, "Away", "Out of sight", {0, -140, 280, 60});  // a closed drop-down's other choices
  EXPECT_THAT(Found(), IsEmpty());
  // Centred on the window's right edge at 150, so the mask cuts through the text. Its height, -70
  // to -10, stays inside.
  kit::Label(window, "Across", "Half shown", {150, -40, 280, 60});
  EXPECT_THAT(Found(), ElementsAre("text cut by a mask: Root/Window/Across | Root/Window"));
}

// Play spans -160 to 160 and Video -40 to 280, with 64 units shared in height. The pair gives one
// finding, whose node is the button added later, as that one is drawn on top.
TEST_F(LayoutCheckTest, ReportsTwoOverlappingButtonsOnceWithTheUpperFirst) {
  kit::Button(panel, "Play", "", {0, -200, 320, 104});
  kit::Button(panel, "Video", kit::Icon::Video, "", {120, -240, 320, 104}, kit::Tone::Orange);
  EXPECT_THAT(Found(), ElementsAre("widget over a widget: Root/Video | Root/Play"));
}

TEST_F(LayoutCheckTest, ButtonsMayTouchAndNestButNotCoverAText) {
  kit::Button(panel, "Left", "", {-100, -250, 200, 100});
  kit::Button(panel, "Right", "", {100, -250, 200, 100});  // edge to edge
  // The card is a button itself, so the info button in it is a widget over a widget, and its name
  // a text on a widget. Neither may be reported, because both are the card's own children.
  shell::MButton* card = kit::AsButton(kit::Panel(panel, "Card", kit::Skin::Card, {0, 50, 300, 200}));
  kit::IconButton(card, "Info", kit::Icon::Info, {100, 50, 60, 60});  // on its own card
  kit::Label(card, "Name", "A card", {0, -40, 200, 50});
  EXPECT_THAT(Found(), IsEmpty());

  // The box spans -210 to -170 in height and the buttons end at -200, so they meet over 10 units.
  // The text is centred on the seam between the buttons and therefore meets both, one finding for
  // each.
  kit::Label(panel, "UserId", "ID:1234567890", {0, -190, 400, 40});
  EXPECT_THAT(Found(), UnorderedElementsAre("widget over a text: Root/Left | Root/UserId",
                                            "widget over a text: Root/Right | Root/UserId"));
}

TEST_F(LayoutCheckTest, ReportsARowOutsideItsList) {
  engine::ScrollRect* list = kit::ScrollView(panel, "List", {0, 0, 500, 400});
  SceneObject* content = list->Content() ? &list->Content()->Object() : nullptr;
  ASSERT_NE(content, nullptr);
  // The content is 200 taller than the viewport of 400. The last row ends at 595, within the 600,
  // so scrolling can bring each row into view.
  list->Content()->SetSizeDelta({0, 600});
  for (int i = 0; i < 5; ++i)
    kit::Panel(content, "Row" + std::to_string(i), kit::Skin::Card,
               {0, -60.f - 120.f * i, 480, 110, kit::Alignment::Top});
  EXPECT_THAT(Found(), IsEmpty()) << "the rows below the viewport scroll into it";

  // Two ways to be out of reach: this row ends at 300 while the viewport ends at 250, and the list
  // scrolls only up and down; the next one spans 645 to 755, below the content's end at 600.
  kit::Panel(content, "Wide", kit::Skin::Card, {60, -60, 480, 110, kit::Alignment::Top});
  kit::Panel(content, "Beyond", kit::Skin::Card, {0, -700, 480, 110, kit::Alignment::Top});
  EXPECT_THAT(Found(), UnorderedElementsAre("row outside its list: Root/List/Content/Wide | Root/List",
                                            "row outside its list: Root/List/Content/Beyond | Root/List"));
}

// Cards in a list, as the league board shows its players: a name on each.
class ListCheckTest : public LayoutCheckTest {
 protected:
  static constexpr int kRows = 10;
  static constexpr float kRowHeight = 110, kRowSpacing = 120;

  // The base constructor has made the panel by now. Ten rows 120 apart fill a content of 1200, of
  // which 400 show at a time. Each row is a bare node with card and name as children, so a test
  // can move these while the row stays in place.
  ListCheckTest() {
    list = kit::ScrollView(panel, "List", {0, 0, 500, 400});
    content = &list->Content()->Object();
    list->Content()->SetSizeDelta({0, kRowSpacing * kRows});
    for (int i = 0; i < kRows; ++i) {
      SceneObject* row = kit::Node(content, "Row" + std::to_string(i), {0, -60.f - kRowSpacing * i, 480, kRowHeight,
                                                                       kit::Alignment::Top});
      kit::Panel(row, "Card", kit::Skin::Card, {0, 0, 480, kRowHeight});
      kit::Label(row, "Name", "Player " + std::to_string(i), {0, 0, 300, 50});
    }
  }
  // Looks the row up by name on each call, so a test that has destroyed a row must not ask for it
  // again.
  SceneObject* Row(int i) const { return content->Find("Row" + std::to_string(i)); }

  // Every list scrolled through, as the screens are checked.
  std::vector<std::string> FoundScrolledThrough() {
    game.Frames(2);
    std::vector<std::string> found;
    // CheckScrolledThrough moves the lists itself and calls the lambda to have the rows laid out
    // after a move; it needs the same two frames as a plain check.
    for (const Finding& f : CheckScrolledThrough(*dialog, kFixture, [this] { game.Frames(2); }))
      if (!AllowedBy(f))
        found.push_back(std::string(NameOf(f.kind)) + ": " + f.node + (f.other.empty() ? "" : " | " + f.other));
    return found;
  }

  engine::ScrollRect* list = nullptr;
  SceneObject* content = nullptr;
};

TEST_F(ListCheckTest, ReportsTheContentOfARowMovedOutOfItsRow) {
  EXPECT_THAT(Found(), IsEmpty());
  // Out of sight to the right, behind the list's mask.
  Row(1)->Find("Card")->Rect()->SetAnchoredPosition({300, 0});
  // The name's box now spans 150 to 450. It leaves the row, which ends at 240, and crosses the
  // viewport's edge at 250, so the name is reported both against the row and against the mask.
  Row(1)->Find("Name")->Rect()->SetAnchoredPosition({300, 0});
  EXPECT_THAT(Found(), UnorderedElementsAre("outside its row: Root/List/Content/Row1/Card | Root/List/Content/Row1",
                                            "outside its row: Root/List/Content/Row1/Name | Root/List/Content/Row1",
                                            "text cut by a mask: Root/List/Content/Row1/Name | Root/List"));
}

TEST_F(ListCheckTest, ReportsATextCutByTheListOnlyWhileItsRowIsInView) {
  engine::Text* name = Row(0)->Find("Name")->GetComponent<engine::Text>();
  name->Object().Rect()->SetSizeDelta({760, 50});
  name->SetText("A name far too long to stay inside its card");
  // With shrinking and wrapping both off, the text stays one long line that runs past the
  // viewport.
  name->SetBestFit(0);
  name->SetWrap(false);
  // Contains rather than an exact list, since the oversized name may break other rules as well.
  EXPECT_THAT(Found(), testing::Contains("text cut by a mask: Root/List/Content/Row0/Name | Root/List"));

  // The spoiled row has to go, or its findings would hide what the second half of the test is
  // about.
  game->DestroyImmediate(Row(0));
  // 1 is the top. The content can move 1200 - 400 = 800, so 0.78 hides the first 0.22 x 800 = 176
  // units. Row 1 spans 125 to 235 and its name 155 to 205, so the viewport's edge runs through
  // both.
  list->SetVerticalNormalizedPosition(0.78f);  // the top row half out of view
  EXPECT_THAT(Found(), IsEmpty()) << "the second row shows whole further down";
}

// Row 7 spans 845 to 955 from the content's top, while the list at rest shows 0 to 400. Its badge
// without text can therefore be found only by scrolling, and the list must be back at the top
// afterwards.
TEST_F(ListCheckTest, ScrollsEveryListThroughToFindWhatItsLaterRowsShow) {
  engine::Text* badge = kit::Badge(Row(7), "New", {180, 30, 90, 44});
  badge->SetText("New");
  badge->Object().SetActive(false);
  EXPECT_THAT(Found(), IsEmpty()) << "only the first rows are in view";
  EXPECT_THAT(FoundScrolledThrough(),
              ElementsAre("badge without its content: Root/List/Content/Row7/New | Root/List/Content/Row7/New/Text"));
  EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 1) << "back at the top";
}

TEST_F(LayoutCheckTest, ScrollsARecyclingListThroughItsRows) {
  engine::RecyclingList* list = kit::RecyclingView(panel, "List", {0, 0, 500, 400}, 10);
  list->SetAdapter({.create =
                        [](int, SceneObject& parent) {
                          SceneObject* row = kit::Node(&parent, "Row");
                          // The card gets no size of its own; it stretches with the row, whatever
                          // size the row is given.
                          kit::Panel(row, "Card", kit::Skin::Card, {})->Object().Rect()->Stretch();
                          kit::Badge(row, "Count", {200, 0, 56, 56});
                          return row;
                        },
                    .bind =
                        [](SceneObject& row, int index) {
                          // Set on every bind, to true as well as to false: a row node can be
                          // bound to another index later, and one that showed item 30 would
                          // otherwise keep its count hidden.
                          row.Find("Count/Text")->SetActive(index != 30);
                          // This second lookup has to find the node even when the line above has
                          // just switched it off. The remainder keeps the count to one digit, 17
                          // giving 7, so that its length causes no findings.
                          row.Find("Count/Text")->GetComponent<engine::Text>()->SetText(std::to_string(index % 10));
                        },
                    .height = [](int) { return 110.f; },
                    .type = {}});
  list->ResetItems(40);
  EXPECT_THAT(Found(), IsEmpty());
  game.Frames(2);
  std::vector<std::string> found;
  for (const Finding& f : CheckScrolledThrough(*dialog, kFixture, [this] { game.Frames(2); }))
    if (!AllowedBy(f)) found.push_back(std::string(NameOf(f.kind)) + ": " + f.node);
  // Every row node has the same name, so the path does not tell the item. One entry means that
  // only item 30 was reported, and once, although scrolling may show it at several positions.
  EXPECT_THAT(found, ElementsAre("badge without its content: Root/List/Content/Row/Count"));
}

// The button's centre lies 20 left of the screen's edge, so it spans -120 to 80. The title's
// centre lies 30 above the top edge, so its box reaches 70 past it.
TEST_F(LayoutCheckTest, ReportsWidgetsAndTextsOutsideTheScreen) {
  kit::Button(dialog, "Corner", "", {-20, 0, 200, 100, kit::Alignment::Left});
  kit::Label(dialog, "Title", "Far up", {0, 30, 300, 80, kit::Alignment::Top});
  EXPECT_THAT(Found(), UnorderedElementsAre("outside the screen: Corner", "outside the screen: Title"));
}

TEST_F(LayoutCheckTest, ReportsABadgeWhoseBackgroundShowsWithoutItsText) {
  engine::Text* badge = kit::Badge(panel, "New", {0, 0, 90, 44});
  badge->SetText("New");
  EXPECT_THAT(Found(), IsEmpty());
  // kit::Badge returns the text, whose parent is the badge with the background. Hiding the text
  // alone leaves an empty background on the screen; hiding the parent, as below, takes both away
  // and ends the finding.
  badge->Object().SetActive(false);
  EXPECT_THAT(Found(), ElementsAre("badge without its content: Root/New | Root/New/Text"));
  badge->Object().Parent()->SetActive(false);
  EXPECT_THAT(Found(), IsEmpty());
}

TEST_F(LayoutCheckTest, ReportsABadgeMovedAwayFromWhatItSitsOn) {
  SceneObject* gift = &kit::Picture(panel, "Gift", kit::Icon::Gift, {0, -200, 120, 120})->Object();
  engine::Text* count = kit::Badge(gift, "Count", {50, 50, 56, 56});  // on its top right corner
  count->SetText("3");
  EXPECT_THAT(Found(), IsEmpty());
  // The gift reaches 60 up from its middle and the badge now starts at 322, so they no longer
  // touch. The badge still lies on the dialog's panel, so no other rule reports it.
  count->Object().Parent()->Rect()->SetAnchoredPosition({50, 350});
  EXPECT_THAT(Found(), ElementsAre("badge away from what it sits on: Root/Gift/Count | Root/Gift"));
}

// The card's corner is at (150, 100), exactly where the badge is centred at first. Ten units
// higher the badge still touches the card, so it counts as outside its panel and not as away from
// its holder.
TEST_F(LayoutCheckTest, AllowsABadgeOutOfItsPanelOnlyOnItsCorner) {
  SceneObject* card = &kit::Panel(panel, "Card", kit::Skin::Card, {0, 0, 300, 200})->Object();
  engine::Text* count = kit::Badge(card, "Count", {150, 100, 56, 56});
  count->SetText("3");
  EXPECT_THAT(Found(), IsEmpty()) << "on the card's corner";
  count->Object().Parent()->Rect()->SetAnchoredPosition({150, 110});
  EXPECT_THAT(Found(), ElementsAre("outside its panel: Root/Card/Count | Root/Card"));
}

TEST_F(LayoutCheckTest, ReportsCellsThatSpillPastTheirPanelButNotACountersIcon) {
  // The well reaches 280 to each side, and the third cell ends at 170 + 75 = 245.
  SceneObject* well = &kit::Panel(panel, "Rewards", kit::Skin::Well, {0, 100, 560, 190})->Object();
  for (int i = 0; i < 3; ++i)
    kit::Panel(well, "Cell" + std::to_string(i), kit::Skin::Card, {-170.f + 170 * i, 0, 150, 150});
  kit::Counter(panel, "Gold", kit::Icon::Coin, {0, -150, 200, 56})->SetText("9999999");
  EXPECT_THAT(Found(), IsEmpty());

  // Ends at 255 + 75 = 330, past the well's 280 and past the dialog panel's 300 too. It is
  // reported once, against the nearest panel it stands on.
  kit::Panel(well, "Cell3", kit::Skin::Card, {255, 0, 150, 150});  // a fourth cell, at the well's right end
  EXPECT_THAT(Found(), ElementsAre("outside its panel: Root/Rewards/Cell3 | Root/Rewards"));
  game->DestroyImmediate(well->Find("Cell3"));

  // The counter's icon over the right end of its plate.
  panel->Find("Gold/Icon")->Rect()->SetAnchoredPosition({220, 0});
  EXPECT_THAT(Found(), ElementsAre("outside its panel: Root/Gold/Icon | Root/Gold"));
}

TEST_F(LayoutCheckTest, ReportsATextShrunkTooSmallToRead) {
  struct Case {
    const char* text;
    float width;
    bool readable;
  };
  // The second and third case share one text and differ in width alone: what counts is the size
  // the text is shown at after shrinking, not its length.
  const Case cases[] = {
      {"Maximiliana Wolf", 300, true},
      {"Maximiliana Wolfgang von Sortier", 300, true},
      {"Maximiliana Wolfgang von Sortier", 160, false},
  };
  for (const Case& c : cases) {
    engine::Text* name = kit::Label(panel, "Name", c.text, {0, 0, c.width, 40});
    kit::AsNameLine(name);
    if (c.readable)
      EXPECT_THAT(Found(), IsEmpty()) << c.text << " in " << c.width;
    else
      EXPECT_THAT(Found(), ElementsAre("text too small to read: Root/Name")) << c.text << " in " << c.width;
    game->DestroyImmediate(&name->Object());
  }
}

TEST_F(LayoutCheckTest, MeasuresTheReadableSizeOnTheScreenOfEachSize) {
  engine::Text* name = kit::Label(panel, "Name", "Maximiliana Wolfgang von Sortier", {0, 0, 160, 40});
  kit::AsNameLine(name);
  const std::vector<Finding> small = Check();
  ASSERT_EQ(small.size(), 1u);
  // The canvas scales by the smaller of 1080 / 720 = 1.5 and 2340 / 1280 = 1.83. The limit grows
  // with it to 20 x 1.5 = 30 pixels, as does the text, so the verdict stays the same.
  game.backend->SetWindowSize(1080, 2340);
  const std::vector<Finding> tall = Check();
  ASSERT_EQ(tall.size(), 1u) << "as small on the taller screen, for its canvas";
  EXPECT_THAT(tall[0].Describe(), testing::HasSubstr("below 30"));
}

TEST_F(LayoutCheckTest, ReportsATextUnderALaterPictureInPartOrWhole) {
  for (int i = 0; i < 2; ++i) {
    // The cells are 150 wide but only 100 apart, so the second card covers -15 to 35 of the first
    // cell, whose value has a box from -109 to 29. The second cell's own value is drawn after both
    // cards and stays readable.
    SceneObject* cell = kit::Node(panel, "Cell" + std::to_string(i), {-40.f + 100 * i, 0, 150, 150});
    kit::Panel(cell, "Card", kit::Skin::Card, {0, 0, 150, 150});
    kit::Label(cell, "Value", "x200", {0, -46, 138, 46}, {34});
  }
  EXPECT_THAT(Found(), ElementsAre("text under a picture: Root/Cell1/Card | Root/Cell0/Value"));

  game->DestroyImmediate(panel->Find("Cell1"));
  // Added before the page, and therefore drawn below it. The page spans 30 to 330 in height and
  // covers the text's 225 to 275 whole.
  kit::Label(panel, "Behind", "Covered whole", {0, 250, 300, 50});
  EXPECT_THAT(Found(), IsEmpty());
  kit::Panel(panel, "Page", kit::Skin::Card, {0, 180, 500, 300});
  EXPECT_THAT(Found(), ElementsAre("text under a picture: Root/Page | Root/Behind"));
  panel->Find("Page")->GetComponent<engine::Image>()->SetColor(engine::Color::Hex(0xFFFFFF, 0.3f));
  EXPECT_THAT(Found(), IsEmpty()) << "a tint over it";
}

TEST_F(LayoutCheckTest, ReportsATextMovedOntoAnother) {
  kit::Label(panel, "Tip", "Collect stars on the road to riches.", {0, 100, 480, 90});
  engine::Text* countdown = kit::Label(panel, "Countdown", "2d 23:59:59", {0, 10, 300, 44});
  EXPECT_THAT(Found(), IsEmpty());
  countdown->Object().Rect()->SetAnchoredPosition({0, 100});
  EXPECT_THAT(Found(), ElementsAre("text over a text: Root/Countdown | Root/Tip"));
  // The countdown's box now runs to 350, past the panel's edge at 300, yet only the meeting with
  // the tip may be reported.
  countdown->Object().Rect()->SetAnchoredPosition({200, 90});  // over its end
  EXPECT_THAT(Found(), ElementsAre("text over a text: Root/Countdown | Root/Tip"));
}

TEST_F(LayoutCheckTest, ReportsCardsOverTheFramesRimThoughInsideItsRectangle) {
  // The frame's panel is 600 wide; its rim leaves 562 inside.
  kit::Panel(panel, "Inside", kit::Skin::Card, {0, 100, 540, 200});
  EXPECT_THAT(Found(), IsEmpty());
  // Reaches 295 to each side: inside the panel's rectangle, which ends at 300, but over the rim,
  // which starts at 281. The card before it ends at 270.
  kit::Panel(panel, "OverRim", kit::Skin::Card, {0, -150, 590, 200});
  EXPECT_THAT(Found(), ElementsAre("outside its panel: Root/OverRim | Root"));
}

TEST_F(LayoutCheckTest, ReportsATextThatReachesTheEdgeOfTheRoundPictureItStandsOn) {
  struct Case {
    const char* text;
    float boxWidth, boxHeight;
    bool reported;
  };
  // A discount circle of 96: one line across nearly its whole width touches its edge.
  const Case cases[] = {
      {"100% más", 86, 48, true},
      {"100% más", 63, 44, false},  // on two lines, well inside
      {"5", 86, 48, false},
  };
  for (const Case& c : cases) {
    SceneObject* discount = kit::Node(panel, "Discount", {0, 0, 96, 96});
    kit::Picture(discount, "Badge", kit::Icon::Circle, {0, 0, 96, 96}, kit::kAlert);
    kit::Label(discount, "Value", c.text, {0, 0, c.boxWidth, c.boxHeight}, kit::Outlined(20));
    if (c.reported)
      EXPECT_THAT(Found(), ElementsAre("text at a round picture's edge: Root/Discount/Value | Root/Discount/Badge"))
          << c.text << " in " << c.boxWidth;
    else
      EXPECT_THAT(Found(), IsEmpty()) << c.text << " in " << c.boxWidth;
    game->DestroyImmediate(discount);
  }
  kit::Badge(panel, "Count", {0, 0, 54, 54})->SetText("999");
  EXPECT_THAT(Found(Kind::TextAtRoundEdge), IsEmpty()) << "a badge keeps a long count off its rim";
}

TEST_F(LayoutCheckTest, ReportsWidgetsAndTextsUnderACanvasSortedAboveTheScreen) {
  // The banner is a root canvas of its own, outside the checked dialog. The check has to look for
  // it among the other canvases, and its paths start with its own name.
  engine::Canvas* banner = engine::Canvas::CreateRoot("Banner");
  SceneObject* strip = &kit::Panel(banner, "Strip", kit::Skin::Card, {0, 30, 720, 60, kit::Alignment::Bottom})->Object();
  // The strip takes no touches but still hides what lies below it, so it has to be found as a
  // picture and not as a widget.
  strip->GetComponent<engine::Image>()->SetRaycastTarget(false);
  kit::Button(dialog, "Above", "", {-200, 170, 200, 100, kit::Alignment::Bottom});
  kit::Label(dialog, "Note", "A note", {200, 170, 200, 40, kit::Alignment::Bottom});
  EXPECT_THAT(Found(), IsEmpty()) << "sorted with the screen, drawn after it";
  banner->SetSortingOrder(1050);
  EXPECT_THAT(Found(), IsEmpty()) << "nothing under the strip";

  // The strip covers the lowest 60 units. This button spans 10 to 110 and is covered in part; the
  // count below spans 20 to 60 and is covered whole.
  kit::Button(dialog, "Under", "", {-200, 60, 200, 100, kit::Alignment::Bottom});
  kit::Label(dialog, "Count", "12", {200, 40, 200, 40, kit::Alignment::Bottom});
  EXPECT_THAT(Found(), UnorderedElementsAre("under a canvas above the screen: Under | Banner/Strip",
                                            "under a canvas above the screen: Count | Banner/Strip"));
}

// The rectangles are given as left, bottom, width and height. Video's centre is at 360 + 100
// across and 640 - 200 up, so its corner is at 460 - 160 = 300 and 440 - 50 = 390.
TEST_F(LayoutCheckTest, AFindingNamesTheTemplateTheNodesAndBothRectangles) {
  kit::Button(panel, "Play", "", {0, -200, 320, 100});
  kit::Button(panel, "Video", "", {100, -200, 320, 100});
  const std::vector<Finding> found = Check();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(
      found[0].Describe(),
      "widget over a widget in Fixtures/Dialog: Root/Video (300, 390; 320 x 100) and Root/Play (200, 390; 320 x 100)");
}

TEST_F(LayoutCheckTest, MeasuresInCanvasUnitsOnATallScreen) {
  game.backend->SetWindowSize(1080, 2340);
  kit::Button(panel, "Play", "", {0, -200, 320, 100});
  kit::Button(panel, "Video", "", {100, -200, 320, 100});
  const std::vector<Finding> found = Check();
  ASSERT_EQ(found.size(), 1u);
  // At a scale of 1.5 the canvas is 720 x 1560, so its middle is at 780 and the button's lower
  // edge at 780 - 200 - 50 = 530. In screen pixels the numbers would be half as large again.
  EXPECT_EQ(found[0].rect, (engine::Rect{300, 530, 320, 100}));
}

// A canvas that stands in the 3D scene is measured where the level's camera shows it: a sign whose world place
// lies within the screen's numbers is still off the screen once seen through the camera.
TEST_F(LayoutCheckTest, MeasuresACanvasInTheSceneWhereTheCameraShowsIt) {
  SceneObject* eye = game->CreateObject("Camera");
  eye->SetTag(engine::Camera::kMainTag);
  const engine::Camera* camera = eye->AddComponent<engine::Camera>();
  SceneObject* sign = game->CreateObject("Sign");
  sign->AddComponent<engine::Canvas>()->SetWorldSpace(true);
  // Brings canvas units down to the scene's scale: the button of 200 x 100 becomes 2 x 1, so its
  // left edge lies 1 left of the sign's position.
  sign->GetTransform().SetLocalScale(glm::vec3(0.01f));
  kit::Button(sign, "Count", "", {0, 0, 200, 100});
  // At 0 the sign stands straight ahead of the camera. At 30, with a depth of 10, it is far off to
  // the side, though 30 read as a screen coordinate would lie within the 720.
  for (const float x : {0.f, 30.f}) {
    SCOPED_TRACE(x);
    sign->GetTransform().SetLocalPosition({x, 0, 10});
    game.Frames(2);
    // Calls CheckLayout directly, because Check looks only at the dialog and the sign is a root of
    // its own.
    std::vector<Finding> found = CheckLayout(*sign, kFixture);
    std::erase_if(found, [](const Finding& f) { return f.kind != Kind::OutsideScreen; });
    if (x == 0) {
      EXPECT_THAT(found, IsEmpty());
      continue;
    }
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].node, "Count");
    // WorldToScreenPoint gives pixels while findings are in canvas units, so the expected edge is
    // divided by the canvas scale.
    const float scale = engine::UiScreenSize().y / 1280;
    const glm::vec3 left = camera->WorldToScreenPoint({x - 1, 0, 10});
    EXPECT_NEAR(found[0].rect.x, left.x / scale, 1);
  }
}

TEST(AllowedPairs, MatchWholePathsWithAlternativesAndTheParent) {
  // The star stands for the path's beginning, and each alternative has to match up to the path's
  // end: "Root/Help/Icon" fails because it goes on after "Help".
  EXPECT_TRUE(Matches("*Root/Close|*Root/Help", "Panel/Root/Help"));
  EXPECT_FALSE(Matches("*Root/Close|*Root/Help", "Root/Help/Icon"));
  EXPECT_TRUE(Matches("*/Icon", "Top/Gold/Icon"));

  // The fields are filled by position, so a field added to Finding ahead of `badge` would shift
  // the values here and below.
  Finding icon{Kind::OutsidePanel, "Any", "Top/Gold/Icon", "Top/Gold", {}, {}, {}};
  EXPECT_NE(AllowedBy(icon), nullptr) << "over its own plate";
  icon.other = "Root";
  EXPECT_EQ(AllowedBy(icon), nullptr) << "over the dialog's border";
  // The last value marks the node as a badge. That allows it to stick out of its panel, but the
  // same badge over a text is still reported.
  Finding badge{Kind::OutsidePanel, "Any", "Root/Card/New", "Root/Card", {}, {}, {}, true};
  EXPECT_NE(AllowedBy(badge), nullptr);
  badge.kind = Kind::WidgetOverText;
  EXPECT_EQ(AllowedBy(badge), nullptr);
}

}  // namespace
}  // namespace layout
