/*
 * Sends presses, moves and releases through the engine and checks which object receives which
 * events, and in what order. Targets write their name and the event to a list owned by the
 * fixture, so one comparison also shows that nobody else was told. The default canvas puts one
 * unit on one pixel, with kCenter at (360, 640), and boxes are 100 by 100 unless a size is given.
 * Buttons, toggles and sliders are driven by the same pointer calls, while UiEvent is also tested
 * by itself.
 */
#include "engine/scene3d/camera.h"
#include "engine/scene3d/physics.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/canvas_test.h"

namespace engine {
namespace {

using namespace testing_support;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Events = std::vector<std::string>;

// Logs the pointer events it receives under its object's name. It keeps a reference to the list,
// not a copy, so the list has to outlive any event.
class Tapped : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler,
               public CancelHandler {
 public:
  explicit Tapped(Events& events) : events_(events) {}
  void OnPointerDown(const PointerEventData&) override { Note("down"); }
  void OnPointerUp(const PointerEventData&) override { Note("up"); }
  void OnPointerClick(const PointerEventData&) override { Note("click"); }
  void OnCancel(const PointerEventData&) override { Note("cancel"); }

 protected:
  void Note(const std::string& what) { events_.push_back(Object().Name() + " " + what); }

 private:
  Events& events_;
};

// Also takes drags and logs the vertical movement since the previous drag event, rounded to whole
// pixels.
class Dragged final : public Tapped, public DragHandler {
 public:
  using Tapped::Tapped;
  void OnBeginDrag(const PointerEventData&) override { Note("begin"); }
  void OnDrag(const PointerEventData& event) override { Note("drag " + std::to_string(std::lround(event.delta.y))); }
  void OnEndDrag(const PointerEventData&) override { Note("end"); }
};

class PointerRouting : public CanvasTest {
 protected:
  SceneObject* AddTarget(SceneObject* parent, std::string name, glm::vec2 position = {0, 0}) {
    return &AddBox(parent, position, {100, 100}, std::move(name))->AddComponent<Tapped>(events)->Object();
  }
  // A nested canvas with its own sorting order, which can put it above layers that come later in
  // the tree.
  SceneObject* AddLayer(int order) {
    auto* layer = AddNode(canvas)->AddComponent<Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(order);
    return &layer->Object();
  }
  // Names the last event of a click. For a finished click that is "click"; a press that ended
  // without one would show up as "up", and an untouched list gives "nobody".
  std::string WhoGetsClick(glm::vec2 point = kCenter) {
    events.clear();
    ClickAt(point);
    return events.empty() ? "nobody" : events.back();
  }

  Events events;
};

TEST_F(PointerRouting, DialogComesBeforeHudAndHudBeforeTheScene) {
  SceneObject* camera = game->CreateObject("Camera");
  camera->SetTag(Camera::kMainTag);
  camera->AddComponent<Camera>();
  SceneObject* shelf = game->CreateObject("Shelf");
  shelf->GetTransform().SetLocalPosition({0, 0, 5});
  shelf->AddComponent<BoxCollider>();
  shelf->AddComponent<Tapped>(events);
  SceneObject* dialog = AddTarget(AddLayer(3), "Dialog");  // earlier in the tree, higher in order
  SceneObject* hud = AddTarget(AddLayer(1), "Hud");

  EXPECT_EQ(WhoGetsClick(), "Dialog click");
  EXPECT_THAT(events, ElementsAre("Dialog down", "Dialog up", "Dialog click"));
  dialog->SetActive(false);
  // Each step takes away the current winner, so the same click falls to the next in line: first
  // the lower layer, then the collider in the scene.
  EXPECT_EQ(WhoGetsClick(), "Hud click");
  hud->GetComponent<Graphic>()->SetRaycastTarget(false);
  EXPECT_EQ(WhoGetsClick(), "Shelf click");
  EXPECT_EQ(WhoGetsClick({5, 5}), "nobody");
}

TEST_F(PointerRouting, CanvasGroupSwallowsOrPassesTouches) {
  AddTarget(canvas, "Behind");
  auto* group = AddNode(canvas)->AddComponent<CanvasGroup>();
  AddTarget(&group->Object(), "Button");

  group->SetAlpha(0);
  // Being invisible does not stop a group from taking touches.
  EXPECT_EQ(WhoGetsClick(), "Button click");
  group->SetInteractable(false);
  // Switched off, the button still blocks what lies behind it. Only giving up raycasts lets the
  // touch through.
  EXPECT_EQ(WhoGetsClick(), "nobody");
  group->SetBlocksRaycasts(false);
  EXPECT_EQ(WhoGetsClick(), "Behind click");
}

TEST_F(PointerRouting, EventsBubbleUpAndMasksCutThemOff) {
  SceneObject* row = AddTarget(canvas, "Row");
  AddBox(row, {80, 0});
  // The point is outside the row, which ends at x 410, but inside its child, which spans 390 to
  // 490. The child has no handler, so the click climbs to the row.
  EXPECT_EQ(WhoGetsClick({470, 640}), "Row click");
  row->AddComponent<RectMask>();
  // The mask cuts the child at the row's own edge, so nothing is hit here any more, while x 400
  // lies inside both.
  EXPECT_EQ(WhoGetsClick({470, 640}), "nobody");
  EXPECT_EQ(WhoGetsClick({400, 640}), "Row click");
}

TEST_F(PointerRouting, NoClickAfterLeavingCancellingOrDestroying) {
  SceneObject* button = AddTarget(canvas, "A");
  AddTarget(canvas, "B", {200, 0});
  Drag(kCenter, {560, 640});
  // The release lands on B, which hears nothing, as the press belongs to A.
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("A down", "A up"));

  PressAt(kCenter);
  CancelAt(kCenter);
  // The press has already ended with the cancel, so this release must not add an up or a click.
  ReleaseAt(kCenter);
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("A down", "A cancel"));

  PressAt(kCenter);
  game->Destroy(button);
  // Destroy takes effect with the frame, so by the time of the release the pressed object no
  // longer exists.
  game.Frames(1);
  ReleaseAt(kCenter);
  EXPECT_THAT(events, ElementsAre("A down"));
}

TEST_F(PointerRouting, AncestorsDragTakesThePointerBeyondTheThreshold) {
  SceneObject* list = AddBox(canvas, {0, 0}, {400, 400}, "List");
  list->AddComponent<Dragged>(events);
  AddTarget(list, "Row");

  // Six pixels in two steps stay below the drag threshold, so this is still a click.
  Drag(kCenter, {360, 646}, 2);
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("Row down", "Row up", "Row click"));
  Drag(kCenter, {360, 680}, 2);
  // The first step of 20 pixels already crosses the threshold. The list takes over, and the row
  // gets its up early and no click. The whole first step is still reported as movement.
  EXPECT_THAT(std::exchange(events, {}),
              ElementsAre("Row down", "List begin", "Row up", "List drag 20", "List drag 20", "List end"));

  // A node that drags by itself keeps its press to the end.
  Drag({200, 640}, {200, 100}, 1);
  EXPECT_THAT(events, ElementsAre("List down", "List begin", "List drag -540", "List up", "List end"));
}

TEST_F(PointerRouting, FingersAreIndependent) {
  AddTarget(canvas, "A");
  AddTarget(canvas, "B", {0, 300});
  PressAt(kCenter, 0);
  PressAt({360, 940}, 1);
  ReleaseAt(kCenter, 0);
  ReleaseAt({360, 940}, 1);
  // Finger 1 is still down while finger 0 completes its click, so each needs its own press state.
  EXPECT_THAT(events, ElementsAre("A down", "B down", "A up", "A click", "B up", "B click"));
}

TEST_F(PointerRouting, ButtonInsideAPressAreaKeepsItsClick) {
  auto* button = AddBox(AddTarget(canvas, "Area"))->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  ClickAt(kCenter);
  // A disabled button still keeps the press to itself instead of handing it to the area around it.
  button->SetInteractable(false);
  ClickAt(kCenter);
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(PointerRouting, GroupedTogglesKeepExactlyOneOn) {
  auto* group = canvas->AddComponent<ToggleGroup>();
  auto* first = AddBox(canvas)->AddComponent<Toggle>();
  auto* second = AddBox(canvas, {200, 0})->AddComponent<Toggle>();
  SceneObject* mark = AddNode(&first->Object());
  first->SetCheckmark(mark);
  for (Toggle* toggle : {first, second}) toggle->JoinGroup(*group);
  std::vector<bool> changes;
  first->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

  Click(&first->Object());
  // Clicking the toggle that is on must not switch it off, so no second change is recorded.
  Click(&first->Object());
  EXPECT_TRUE(mark->ActiveSelf());
  Click(&second->Object());
  // Turning the second one on switches the first off, which reports false and hides its mark.
  EXPECT_THAT(changes, ElementsAre(true, false));
  EXPECT_TRUE(second->IsOn());
  EXPECT_FALSE(mark->ActiveSelf());
}

TEST_F(PointerRouting, SliderFollowsThePointerWithinItsRange) {
  auto* slider = AddBox(canvas, {0, 0}, {200, 40})->AddComponent<Slider>();
  SceneObject* fill = AddNode(&slider->Object());
  slider->SetParts(fill);
  slider->SetRange(10, 20);
  PressAt({310, 640});
  // The slider spans x 260 to 460, so 310 is a quarter of the way: 10 + 0.25 * 10 = 12.5, with a
  // quarter of the 200 units filled.
  EXPECT_FLOAT_EQ(slider->Value(), 12.5f);
  EXPECT_THAT(fill->Rect()->Size(), IsAt(50, 40));
  ReleaseAt({700, 100});
  // The release lies beyond the right end and far below, so the value stops at the maximum.
  EXPECT_FLOAT_EQ(slider->Value(), 20);
}

TEST_F(PointerRouting, ListenersEndWithTheirOwnerAndMayChangeTheEvent) {
  UiEvent<int> event;
  auto* owner = canvas->AddComponent<Component>();
  event.AddListener(owner, [&] { events.push_back("owned"); });
  event.AddListener([&] {
    // Changes the list while Invoke is walking through it. The listener after this one must no
    // longer run, and the new one must wait for the next Invoke.
    event.RemoveAllListeners();
    event.AddListener([&](int value) { events.push_back("new " + std::to_string(value)); });
  });
  event.AddListener([&] { events.push_back("removed"); });
  // Destroying the owner, not the event, is what silences the first listener.
  game->DestroyImmediate(owner);
  event.Invoke(1);
  event.Invoke(2);
  EXPECT_THAT(events, ElementsAre("new 2"));
}

}  // namespace
}  // namespace engine
