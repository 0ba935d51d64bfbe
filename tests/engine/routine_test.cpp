/*
 * Coroutines run on a component and are resumed by the engine's frames. The helper coroutines note
 * the frame number at which they go on, so a test starts some, steps frames of known length and
 * compares the list of numbers. The rest checks how routines end: with their owner, by an
 * exception, or while another routine is being released.
 */
#include <gmock/gmock.h>

#include "support/headless_engine.h"

namespace engine {
namespace {

class Routines : public ::testing::Test {
 protected:
  template <class Wait>
  Routine After(Wait wait) {
    co_await wait;
    resumedAt.push_back(game->Time().frameCount);
  }
  Routine Parent() {
    co_await After(Seconds{0.5});
    co_await After(NextFrame{});
  }
  Routine DestroyOwner() {
    co_await NextFrame{};
    game->DestroyImmediate(node);
  }
  Routine Then(Routine child) {
    co_await std::move(child);
    resumedAt.push_back(game->Time().frameCount);
  }
  // The parameter lives in the coroutine's own frame, so whatever it holds is released when the
  // finished or stopped routine is destroyed.
  static Routine Holding([[maybe_unused]] std::shared_ptr<void> held) { co_await NextFrame{}; }
  Routine Failing() {
    co_await NextFrame{};
    throw std::runtime_error("expected by the test");
  }

  testing_support::HeadlessEngine game;
  // Depends on game being declared above it, as owner does on node.
  SceneObject* node = game->CreateObject("owner");
  Component* owner = node->AddComponent<Component>();
  std::vector<long long> resumedAt;
};

TEST_F(Routines, WaitsCountFramesScaledTimeAndRealTime) {
  game->SetTimeScale(0.5);
  owner->StartRoutine(After(Seconds{1}));
  owner->StartRoutine(After(RealSeconds{1}));
  owner->StartRoutine(After(NextFrame{}));
  game.Frames(10, 0.25);
  // Steps of 0.25 s reach one real second in frame 4; at half speed the scaled second takes until
  // frame 8.
  EXPECT_THAT(resumedAt, ::testing::ElementsAre(1, 4, 8));
}

// The wall clock follows the steps unless the backend is given one; then no frame moves it.
TEST_F(Routines, WallClockWaitsIgnoreTheTimeScaleAndCanBeHeldByHand) {
  game->SetTimeScale(0.5);
  owner->StartRoutine(After(WallSeconds{1}));
  game.Frames(10, 0.25);
  const auto wall = std::make_shared<double>(0);
  // The lambda shares ownership of the value, so the backend may keep the clock after the test
  // body ends.
  game.backend->SetWallClock([wall] { return *wall; });
  game.Frames(1);
  owner->StartRoutine(After(WallSeconds{3}));
  game.Frames(10, 1);
  *wall = 3;
  game.Frames(2, 1);
  // The second wait starts after frame 11 and sits through frames 12 to 21 while the clock reads
  // 0; setting it to 3 lets frame 22 resume it.
  EXPECT_THAT(resumedAt, ::testing::ElementsAre(4, 22));
}

TEST_F(Routines, AParentWaitsForItsChild) {
  const RoutineHandle parent = owner->StartRoutine(Parent());
  owner->StartRoutine(After(parent));
  game.Frames(5, 0.25);
  // The first child ends in frame 2 (0.5 s), the second in frame 3, and whoever waits on the
  // parent's handle goes on in that same frame.
  EXPECT_THAT(resumedAt, ::testing::ElementsAre(2, 3, 3));
  EXPECT_EQ(game->RunningRoutines(), 0u);
}

TEST_F(Routines, EndWithTheirOwner) {
  const std::function<void()> ways[] = {[&] { owner->StopAllRoutines(); }, [&] { node->SetActive(false); },
                                        [&] {
                                          owner->SetEnabled(false);
                                          node->SetActive(false);
                                        },
                                        [&] { game->Destroy(node); }};
  // Each round first undoes the previous way of stopping. Destroying the node cannot be undone, so
  // it has to stay last.
  for (const auto& stop : ways) {
    node->SetActive(true);
    owner->SetEnabled(true);
    const RoutineHandle routine = owner->StartRoutine(Parent());
    stop();
    game.Frames(5, 0.25);
    EXPECT_FALSE(routine.Running());
    EXPECT_TRUE(resumedAt.empty());
  }
}

TEST_F(Routines, AFailureEndsOnlyItsOwnRoutine) {
  owner->StartRoutine(Failing());
  const WaitUntil broken{[]() -> bool { throw std::runtime_error("expected by the test"); }};
  owner->StartRoutine(After(broken));
  owner->StartRoutine(After(NextFrame{}));
  game.Frames(1);
  // The one entry comes from the NextFrame wait; the throwing condition counts as a failure of the
  // routine that waits on it.
  EXPECT_EQ(resumedAt.size(), 1u);
  EXPECT_EQ(game->RunningRoutines(), 0u);
}

TEST_F(Routines, AParentDoesNotGoOnAfterItsChildDestroyedTheOwner) {
  owner->StartRoutine(Then(DestroyOwner()));
  game.Frames(2);
  EXPECT_TRUE(resumedAt.empty());
}

TEST_F(Routines, WhatAnEndedRoutineHeldMayStopAndStartOthers) {
  // Used below as a shared_ptr deleter, so it runs while the engine is releasing a finished
  // routine. It stops the nine-second wait too, and grows the list of routines at that moment.
  const auto onRelease = [this](void*) {
    owner->StopAllRoutines();
    for (int i = 0; i < 9; ++i) owner->StartRoutine(After(NextFrame{}));  // enough to move the list's storage
  };
  owner->StartRoutine(Holding(nullptr));
  owner->StartRoutine(After(Seconds{9}));
  owner->StartRoutine(Holding(std::shared_ptr<void>(this, onRelease)));
  game.Frames(2);
  // Nine entries, all 2: routines started during frame 1 do not resume before the next one, and
  // the nine-second wait adds nothing.
  EXPECT_EQ(resumedAt, std::vector(9, 2LL));
}

}  // namespace
}  // namespace engine
