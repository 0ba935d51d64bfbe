/*
 * Drives buttons and the helpers that change a node's look when it is enabled or disabled, through
 * a simulated canvas. The button tests share one box with a button on it and one list of event
 * names, so a single comparison checks both which reports came and in what order. Touches go in
 * either at a screen point, through hit testing, or straight into the button's own methods. The
 * effect tests build a node that carries many helpers, flip them through one switch, and compare
 * the node with its state before the switch.
 */
#include "engine/ui/collider_2d.h"
#include "foundation/events/dispatcher_mgr.h"
#include "shell/kit/kit.h"
#include "shell/widgets/interactable_effects.h"
#include "shell/widgets/touch_targets.h"
#include "support/canvas_test.h"

namespace shell {
namespace {

using namespace testing_support;
using engine::Color;
using engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The members have initializers that run in declaration order before the constructor body, so the
// button already exists when the listeners are attached. The node must stay declared ahead of the
// button, which is added to it.
class ButtonTest : public CanvasTest {
 protected:
  ButtonTest() {
    Listen(button->onDown, "down");
    Listen(button->onUp, "up");
    Listen(button->onClick, "click");
    // The touched button is compared because other buttons in a test may raise the same event;
    // only this one may add to the list.
    foundation::DispatcherMgr::On("TutorialsTouchButton", button, [this](MButton* touched) {
      if (touched == button) events.push_back("tutorial");
    });
  }
  // The name is captured by value because the handler outlives this call.
  void Listen(MButton::VoidDelegate& event, std::string name) {
    event.AddListener([this, name] { events.push_back(name); });
  }
  float Scale() const { return node->GetTransform().LocalScale().x; }
  auto Sounds() const { return game.backend->RecordedAudio().PlayedClips(); }

  SceneObject* node = AddBox(canvas);
  MButton* button = node->AddComponent<MButton>();
  std::vector<std::string> events;
};

TEST_F(ButtonTest, ClickReportsSoundsAndThenCallsItsListeners) {
  Click(node);
  // The tutorial event comes after the release but before the click listeners, so the position of
  // "tutorial" matters here as much as its presence.
  EXPECT_THAT(events, ElementsAre("down", "up", "tutorial", "click"));
  button->bPlaySound = false;
  EXPECT_TRUE(button->ClickSelf());
  // Two clicks but one sound: the second ran with bPlaySound off, so the list still holds just the
  // clip of the first.
  EXPECT_THAT(Sounds(), ElementsAre("button"));
}

TEST_F(ButtonTest, GrowsWhilePressedAndReturnsOnReleaseOrCancel) {
  PressAt(kCenter);
  game.Seconds(0.1);
  EXPECT_FLOAT_EQ(Scale(), 1.1f);
  // A cancelled press reports "up" as a release does, but neither "tutorial" nor "click" follows.
  CancelAt(kCenter);
  game.Seconds(0.1);
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_THAT(events, ElementsAre("down", "up"));

  // A quick release cuts the growth short and starts from the full size.
  button->OnPointerDown({});
  // No time passes between down and up, so an animation that merely ran on would still be near 1
  // here. The release jumps to 1.1 and shrinks from there.
  button->OnPointerUp({});
  EXPECT_FLOAT_EQ(Scale(), 1.1f);
  game.Seconds(0.2);
  EXPECT_FLOAT_EQ(Scale(), 1);

  button->m_touchAni = false;
  PressAt(kCenter);
  EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(ButtonTest, DisabledButtonLetsTouchesThrough) {
  button->SetInteractable(false);
  // False from Click means that nothing under the point took the touch, so the disabled button
  // does not block what lies behind it.
  EXPECT_FALSE(Click(node));
  EXPECT_FALSE(button->ClickSelf());
  // With no listener on onUnClick this call has no effect, which the two empty lists below
  // confirm.
  button->UnClickSelf();
  EXPECT_THAT(events, IsEmpty());
  EXPECT_THAT(Sounds(), IsEmpty());

  Listen(button->onUnClick, "unclick");
  button->SetInteractable(true);
  EXPECT_TRUE(Click(node));
}

// A listener on onUnClick changes what disabled means: the button takes touches again, grows and
// plays its sound, but reports "tutorial" and "unclick" in place of down, up and click.
TEST_F(ButtonTest, DisabledButtonWithAnUnClickListenerStillAnswers) {
  Listen(button->onUnClick, "unclick");
  button->SetInteractable(false);
  PressAt(kCenter);
  EXPECT_GT(Scale(), 1);
  ReleaseAt(kCenter);
  EXPECT_THAT(events, ElementsAre("tutorial", "unclick"));
  EXPECT_THAT(Sounds(), ElementsAre("button"));
}

TEST_F(ButtonTest, ColliderIsSwitchedInPlaceOfTheGraphic) {
  SceneObject* spot = AddNode(canvas, {0, 300});
  // The node has no graphic, so this 40 x 40 area centred on it is all that a touch can hit.
  // Disabling the button must therefore switch the collider off, or the spot would go on taking
  // touches.
  spot->AddComponent<engine::Collider2D>(engine::Rect{-20, -20, 40, 40});
  auto* other = spot->AddComponent<MButton>();
  EXPECT_TRUE(Click(spot));
  other->SetInteractable(false);
  EXPECT_FALSE(Click(spot));
}

// The inner button sits two levels below the fixture's button. By default it keeps the whole
// touch; with m_penetrate the outer button hears "down" but no "up", "tutorial" or "click".
TEST_F(ButtonTest, PenetratingButtonPassesOnlyThePressUp) {
  auto* inner = AddBox(AddNode(node))->AddComponent<MButton>();
  Click(&inner->Object());
  EXPECT_THAT(events, IsEmpty());
  inner->m_penetrate = true;
  Click(&inner->Object());
  EXPECT_THAT(events, ElementsAre("down"));
}

TEST_F(ButtonTest, ColourSetAtOnceEndsARunningColourTween) {
  button->SetGraphicColor(Color::Black(), 1);
  game.Seconds(0.5);
  // Half the time has passed, yet red is at 0.25 and not 0.5: starting from 1, the tween is
  // already three quarters done, so it slows towards its end.
  EXPECT_NEAR(button->GetGraphic()->GetColor().r, 0.25f, 0.02f);
  button->SetGraphicColor(kit::kGold);
  // Waiting beyond the end of the first tween matters, as a tween still alive would have painted
  // over the gold by then.
  game.Seconds(1);
  EXPECT_EQ(button->GetGraphic()->GetColor(), kit::kGold);
}

TEST_F(ButtonTest, TransparentCornersOfAnIrregularButtonIgnoreTouches) {
  auto* disc = AddNode(node)->AddComponent<engine::Image>(kit::SpriteOf(kit::Icon::Circle));
  disc->Object().AddComponent<IrregularBtnClick>();
  kit::AsButton(disc);
  // On a disc 100 across, this point is about 35 from the centre, inside the radius of 50, so the
  // disc takes the click and the button behind hears nothing. The next point is about 64 away:
  // within the square but outside the circle, so the click falls through.
  ClickAt(kCenter + glm::vec2(25, 25));
  EXPECT_THAT(events, IsEmpty());
  ClickAt(kCenter + glm::vec2(45, 45));
  EXPECT_THAT(events, ::testing::Contains("click"));
}

using InteractableEffects = CanvasTest;

TEST_F(InteractableEffects, EachSwitchesItsAspectAndRestoresWhatItCaptured) {
  SceneObject* root = AddNode(canvas, {1, 2}, {30, 40});
  root->SetActive(false);  // as while a template is built
  const auto on = kit::SpriteOf(kit::Icon::Star), off = kit::SpriteOf(kit::Icon::StarEmpty);
  auto* image = root->AddComponent<engine::Image>(on);
  int loads = 0;
  root->AddComponent<InteractableSetImage>(off)->onLoadCompleted.AddListener([&] { ++loads; });
  root->AddComponent<InteractableSetImage>();  // no disabled sprite: does nothing
  root->AddComponent<InteractableSetSize>(glm::vec2(5, 6));
  root->AddComponent<InteractableSetPos>(glm::vec2(7, 8));
  // These four start active. The first two are driven from the root as a shown and hidden pair,
  // the third from the root alone, and the last by a helper on itself.
  SceneObject *shown = AddNode(root), *hidden = AddNode(root), *single = AddNode(root), *itself = AddNode(root);
  root->AddComponent<InteractableSetShow>(shown, hidden);
  root->AddComponent<InteractableSetSingleShow>(single);
  itself->AddComponent<InteractableSetSHowOrHide>();
  engine::Text* label = kit::Label(root, "Label", "", {}, kit::Outlined(30, kit::kGold));
  label->Object().AddComponent<InteractableSetColor>();
  label->Object().AddComponent<InteractableSetOutLine>(kit::kSand);
  label->Object().AddComponent<InteractableSetShadow>(kit::kCream);
  SceneObject* inactive = AddNode(root);
  // This helper captures a node that is already hidden, so enabling has to bring it back to
  // hidden, not to shown.
  inactive->AddComponent<InteractableSetSHowOrHide>();
  inactive->SetActive(false);
  auto* toggle = root->AddComponent<InteractableSwitch>();
  root->SetActive(true);

  // Disabling twice in a row checks that the second call does not capture the disabled look as the
  // one to restore.
  for (const bool enabled : {false, false, true}) {
    SCOPED_TRACE(enabled);
    toggle->Switch(enabled);
    EXPECT_EQ(image->GetSprite(), enabled ? on : off);
    EXPECT_EQ(root->Rect()->SizeDelta(), enabled ? glm::vec2(30, 40) : glm::vec2(5, 6));
    EXPECT_EQ(root->Rect()->AnchoredPosition(), enabled ? glm::vec2(1, 2) : glm::vec2(7, 8));
    for (const SceneObject* follower : {shown, single, itself}) EXPECT_EQ(follower->ActiveSelf(), enabled);
    EXPECT_NE(hidden->ActiveSelf(), enabled);
    EXPECT_EQ(label->GetColor(), enabled ? kit::kGold : (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(label->Object().GetComponent<engine::Outline>()->EffectColor(), enabled ? kit::kNavy : kit::kSand);
    EXPECT_EQ(label->Object().GetComponent<engine::Shadow>()->EffectColor(), enabled ? kit::kNavy : kit::kCream);
  }
  // The load report comes on every Switch call, including the repeated disable and the return to
  // the original sprite.
  EXPECT_EQ(loads, 3);
  EXPECT_FALSE(inactive->ActiveSelf());
}

// A button from the kit needs no extra wiring: SetInteractable alone swaps its sprite to the grey
// one and back to its own tone.
TEST_F(InteractableEffects, KitButtonTurnsGreyAndBack) {
  MButton* button = kit::Button(canvas, "Ok", "", {0, 0, 300, 100}, kit::Tone::Orange);
  const auto* face = button->Object().GetComponent<engine::Image>();
  button->SetInteractable(false);
  EXPECT_EQ(face->GetSprite(), kit::ButtonSprite(kit::Tone::Grey));
  button->SetInteractable(true);
  EXPECT_EQ(face->GetSprite(), kit::ButtonSprite(kit::Tone::Orange));
}

}  // namespace
}  // namespace shell
