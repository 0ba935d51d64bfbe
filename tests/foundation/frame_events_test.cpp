/*
 * Tests callbacks attached to frames of an animation clip. SetTarget picks a clip and a frame,
 * OnStart, OnProcess and OnCompleted attach callbacks to the first, the chosen and the last frame,
 * and playing the clip in game time runs them. The callbacks add their mark and the event's string
 * parameter to order.
 */
#include "clock_fixture.h"
#include "foundation/animation/a_event_config.h"
#include "foundation/animation/play_and_destroy.h"

namespace foundation {
namespace {

using engine::AnimationClip;
using engine::AnimationEvent;

class FrameEvents : public ClockFixture {
 protected:
  // One second at 30 frames per second, so its frames run from 0 to 30.
  FrameEvents() { animator->AddState(AnimationClip("open", 1, 30)); }
  FrameCallback Note(std::string mark) {
    return [this, mark](const AnimationEvent& event) { order += mark + event.stringParameter; };
  }
  // The state at index 0 is "open", which the constructor adds before any test adds another.
  const std::vector<AnimationEvent>& PlacedEvents() { return animator->Controller()->states[0].clip->Events(); }

  engine::Animator* animator = engine->CreateObject("chest")->AddComponent<engine::Animator>();
  std::string order;
};

TEST_F(FrameEvents, EveryFrameOfAClipReachesItsOwnCallback) {
  animator->AddState(AnimationClip("long", 4, 60));
  std::string expected;
  // Both ends count: 4 seconds at 60 frames per second end on frame 240, giving 241 callbacks.
  for (int frame = 0; frame <= 240; ++frame) {
    A_EventExtend::SetTarget(animator, "long", frame).OnProcess(Note(std::to_string(frame) + " "));
    expected += std::to_string(frame) + " ";
  }
  animator->Play("long");
  engine.Seconds(4.5);
  EXPECT_EQ(order, expected);
}

TEST_F(FrameEvents, CallbacksOfAFrameRunOnceEachInOrderWithItsParameters) {
  const FrameCallback first = Note("a");
  A_EventExtend::SetTarget(animator, "open").OnStart(Note("s"))->OnCompleted(first)->SetParms("!");
  // This second target shares the last frame with the first. The repeated callback is refused with
  // a log entry, and 'b' also gets the "!" set earlier, because the parameter belongs to the frame
  // and not to one callback.
  A_EventExtend::SetTarget(animator, "open").OnCompleted(Note("b"))->OnCompleted(first);
  EXPECT_EQ(log.Count("already calls"), 1);
  animator->Play("open");
  engine.Seconds(0.9);
  EXPECT_EQ(order, "s");
  engine.Seconds(0.5);
  EXPECT_EQ(order, "sa!b!");
}

TEST_F(FrameEvents, WhatDoesNotExistIsReportedAndPlacesNothing) {
  EXPECT_EQ(A_EventExtend::SetTarget(nullptr, "open").OnStart(Note("x")), nullptr);
  EXPECT_EQ(A_EventExtend::SetTarget(animator, "shut").OnCompleted(Note("x")), nullptr);
  // One before the first frame and one after the last. The result of OnProcess can still be
  // chained here, and SetParms adds no further error to the four.
  for (const int frame : {-1, 31})
    A_EventExtend::SetTarget(animator, "open", frame).OnProcess(Note("x"))->SetParms("!");
  EXPECT_EQ(log.Errors().size(), 4u);
  EXPECT_TRUE(PlacedEvents().empty());
}

TEST_F(FrameEvents, AForeignEventStaysUntilTheEventsArePlacedAgain) {
  animator->Controller()->states[0].clip->Event(0, "Foreign");
  auto config = A_EventExtend::SetTarget(animator, "open");
  config.OnStart(Note("s"));
  EXPECT_TRUE(log.Contains("Foreign"));
  EXPECT_EQ(PlacedEvents().size(), 2u);
  // Placing the events again rebuilds the list from the registered callbacks, which drops the
  // foreign one.
  config.ResignEvent();
  ASSERT_EQ(PlacedEvents().size(), 1u);
  EXPECT_EQ(PlacedEvents()[0].functionName, A_EventHandler::func);
}

TEST_F(FrameEvents, PlayAndDestroyRemovesItsObjectAtTheLastFrame) {
  // The handle turns false when the object is destroyed, where a plain pointer would be left
  // dangling.
  const engine::Handle<engine::SceneObject> object = &animator->Object();
  object->AddComponent<PlayAndDestroy>()->Play("open");
  engine.Seconds(0.9);
  EXPECT_TRUE(object);
  engine.Seconds(0.2);
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace foundation
