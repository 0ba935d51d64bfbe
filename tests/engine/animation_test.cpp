/*
 * Checks that clips pose nodes over time, that an animator moves between states and fires clip
 * events, and that a skeleton figure plays animations on tracks and changes skins. The fixture
 * builds a root with one child, Arm, and the tests step the engine by chosen times and compare
 * positions with hand-computed values. Handlers and end callbacks append letters to one string,
 * whose final content shows both what fired and in which order.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton_figure.h"
#include "engine/ui/image.h"
#include "support/headless_engine.h"
#include "support/log_capture.h"

namespace engine {
namespace {

class Animation : public testing::Test {
 protected:
  // A rest position other than zero tells an offset from an absolute position: a clip that adds 8
  // ends at 13, and undoing it gives 5 again.
  Animation() { arm->GetTransform().SetLocalPosition({5, 7, 0}); }
  // Moves Arm by 8 along x in one second at constant speed, so x is 5 + 8t: 11 at 0.75 seconds, 13
  // at the end.
  static AnimationClip Slide(std::string name) {
    return AnimationClip(std::move(name)).Animate("Arm", Animated::OffsetX, {{0, 0}, {1, 8, Ease::Linear}});
  }
  Animator* AnimatorWith(const AnimationClip& clip) {
    auto* animator = root->AddComponent<Animator>();
    animator->AddState(clip);
    for (const char* name : {"a", "b", "c"})
      animator->AddEventHandler(name, nullptr, [this](const AnimationEvent& event) { order += event.functionName; });
    return animator;
  }
  glm::vec3 ArmPosition() const { return arm->GetTransform().LocalPosition(); }

  testing_support::HeadlessEngine engine;
  testing_support::LogCapture log;
  // Made by the engine, so it has to be declared after it; arm in turn needs root.
  SceneObject* root = engine->CreateObject("root");
  SceneObject* arm = root->AddChild("Arm");
  std::string order;
};

TEST_F(Animation, AClipPosesItsNodesHoldsItsEndAndIsUndoneByTheNext) {
  auto* image = arm->AddComponent<Image>();
  auto* animator = AnimatorWith(Slide("slide")
                                    .Animate("Arm", Animated::Alpha, {{0, 0.5f}, {1, 0}})
                                    .Animate("Arm", Animated::Active, {{0, 1}, {1, 0}}));
  animator->AddState(AnimationClip("grow").Animate("Arm", Animated::Scale, {{0, 2}}));
  animator->Play("slide");
  EXPECT_EQ(image->Alpha(), 0.5f);
  engine->Step(0.75);
  EXPECT_EQ(ArmPosition(), glm::vec3(11, 7, 0));
  EXPECT_TRUE(arm->ActiveSelf());
  // Runs well past the clip's end. The last pose holds, and Active takes effect at its end key,
  // where at 0.75 the arm was still active.
  engine.Frames(2, 1);
  EXPECT_EQ(ArmPosition().x, 13);
  EXPECT_FALSE(arm->ActiveSelf() || animator->IsPlaying());

  // The new clip animates only the scale, yet position, alpha and the active flag go back to what
  // they were before the first clip.
  animator->Play("grow");
  EXPECT_EQ(ArmPosition().x, 5);
  EXPECT_EQ(image->Alpha(), 1);
  EXPECT_TRUE(arm->ActiveSelf());
  EXPECT_EQ(arm->GetTransform().LocalScale(), glm::vec3(2));
}

TEST_F(Animation, EventsFireOncePerPassAcrossALoopsSeam) {
  // The events are added out of time order and still fire by time.
  AnimatorWith(Slide("slide").Event(1, "c").Event(0, "a").Event(0.5f, "b").Loop())->Play("slide");
  for (const double step : {0.5, 0.25, 0.25, 0.25, 1.0}) {
    engine->Step(step);
    order += '|';
  }
  // The steps end at 0.5, 0.75, 1, 1.25 and 2.25 seconds. An event exactly where a step ends waits
  // for the next step, as b at 0.5 does, but c at the clip's end fires on reaching it. The last
  // step runs from 0.25 through the seam to 0.25 and gives b, c, a; a quarter of the way is 5 + 2
  // = 7.
  EXPECT_EQ(order, "a|b|c|a|bca|");
  EXPECT_EQ(ArmPosition().x, 7);
}

TEST_F(Animation, AHandlerThatChangesTheStateDropsTheOldClipsLaterEvents) {
  auto* animator = AnimatorWith(Slide("slide").Event(0.1f, "a").Event(0.2f, "b"));
  animator->AddState(AnimationClip("rest"));
  // A second handler for the same event; the fixture's own still runs and notes the "a". The step
  // of 2 seconds covers b as well, but its clip is no longer playing by then.
  animator->AddEventHandler("a", nullptr, [&](const AnimationEvent&) { animator->Play("rest"); });
  animator->Play("slide");
  engine->Step(2);
  EXPECT_EQ(order, "a");
  EXPECT_EQ(ArmPosition().x, 5);
}

TEST_F(Animation, TriggersFlagsAndClipEndsMoveBetweenStates) {
  auto* animator = AnimatorWith(Slide("hit"));
  animator->AddState(Slide("run"));
  animator->AddDefaultState(AnimationClip("idle", 1).Loop());
  // An empty source state matches whichever state is current. The transition without a condition,
  // from hit to idle, is taken when hit has ended: not yet after 0.75 seconds, but after 1.25.
  animator->AddTransition({"", "hit", "Hit"});
  animator->AddTransition({"hit", "idle"});
  animator->AddTransition({"", "run", "Running"});

  animator->SetTrigger(Animator::StringToHash("Hit"));
  engine.Frames(3, 0.25);
  EXPECT_EQ(animator->CurrentState(), "hit");
  engine.Frames(2, 0.25);
  EXPECT_EQ(animator->CurrentState(), "idle");
  animator->SetBool("Running", true);
  engine.Frames(2, 0.25);
  // Half a second into run gives 5 + 4 = 9. Entering run anew on each frame would keep the arm
  // near its start.
  EXPECT_EQ(ArmPosition().x, 9) << "a flag that stays set does not restart its state";
  root->SetActive(false);
  root->SetActive(true);
  // Reactivation goes back to the default state. This is read before another frame runs, because
  // Running is still set and would lead to run again.
  EXPECT_EQ(animator->CurrentState(), "idle");
}

TEST_F(Animation, MissingStatesNodesAndReceiversAreLogged) {
  auto* animator = AnimatorWith(Slide("slide").Animate("Leg", Animated::Scale, {{0, 1}}).Event(0, "Unheard"));
  animator->Play("jump");
  animator->Play("slide");
  // The arm goes while its clip is playing, so the two frames below must cope with a node that has
  // vanished. Each problem is logged once, not once per frame.
  engine->DestroyImmediate(arm);
  engine.Frames(2);
  for (const char* name : {"jump", "Leg", "Unheard"}) EXPECT_EQ(log.Count(name), 1) << name;
}

TEST_F(Animation, AFigureReportsOnlyTheEndOfTheAnimationOnItsTrack) {
  auto* figure = root->AddComponent<SkeletonFigure>();
  figure->AddAnimation(Slide("show"));
  figure->AddAnimation(Slide("idle"));
  // Replaced before it ends, so its x never appears.
  figure->SetAnimation(0, "show", false, [&] { order += 'x'; });
  figure->SetAnimation(0, "show", false, [&] {
    figure->SetAnimation(0, "idle", true, [&] { order += 'i'; });
    order += 's';
  });
  // An unknown animation reports its end at once, so m comes first and a caller waiting for the
  // end is not left hanging.
  figure->SetAnimation(1, "missing", true, [&] { order += 'm'; });
  // 3.25 seconds: show ends at 1 and starts the looping idle, which reports the end of its passes
  // at 2 and 3.
  engine.Frames(13, 0.25);
  EXPECT_EQ(order, "msii");
  EXPECT_EQ(figure->AnimationName(), "idle");
  // Also stops the loop: two more seconds add no i, and the arm is back at rest.
  figure->SetToSetupPose();
  engine.Frames(8, 0.25);
  EXPECT_EQ(order, "msii");
  EXPECT_EQ(ArmPosition().x, 5);
}

TEST_F(Animation, AFigureKeepsItsSkinWhenAskedForAnUnknownOne) {
  auto* figure = root->AddComponent<SkeletonFigure>();
  // The path runs through the existing Arm, so the new part becomes a child of it.
  Image* hand = figure->AddPart("Arm/Hand", nullptr, {10, 10});
  figure->AddSkin("dark", [hand] { hand->SetColor(Color::Black()); });
  figure->SetSkin("dark");
  figure->SetSkin("gold");
  EXPECT_EQ(figure->Skin(), "dark");
  EXPECT_EQ(arm->Find("Hand")->GetComponent<Image>()->GetColor(), Color::Black());
  EXPECT_TRUE(log.Contains("gold"));
}

}  // namespace
}  // namespace engine
