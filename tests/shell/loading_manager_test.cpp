/*
 * Drives the loading manager with small coroutine steps and compares its progress, its events and
 * the moment it calls back. Create starts a process and RunToEnd plays single frames until nothing
 * is loading, so the expected lists read as timelines, one value a frame.
 */
#include "shell/boot/loading_manager.h"

#include <gtest/gtest.h>

#include "foundation/events/event_subscriber.h"
#include "support/headless_engine.h"
#include "support/log_capture.h"

namespace {

using namespace shell;
using Floats = std::vector<float>;

// Both parameters are taken by value because the coroutine keeps them in its own frame; references
// to a caller's temporaries would dangle when a later frame resumes it.
LoadingStep Reports(Floats values, std::function<void()> work = nullptr) {
  if (work) work();
  for (const float value : values) co_yield value;
}

class Stepper : public testing::Test {
 protected:
  Stepper() {
    subscriber.Subscribe<LoadingProgressUpdated>(
        [this](const LoadingProgressUpdated& e) { raised.push_back(e.Progress()); });
  }

  template <class... Steps>
  void Create(Steps... steps) {
    std::vector<LoadingStep> list;
    (list.push_back(std::move(steps)), ...);
    LoadingManager::Instance().CreateLoadingProcess(std::move(list), [this] { finishedAfter.push_back(shown.size()); });
  }
  void RunToEnd() {
    while (LoadingManager::Instance().IsLoading()) {
      game.Frames(1);
      shown.push_back(LoadingManager::Instance().Progress());
    }
  }

  testing_support::HeadlessEngine game;
  foundation::EventSubscriber subscriber;
  Floats shown, raised;  // per frame, and per event
  std::vector<std::size_t> finishedAfter;
};

TEST_F(Stepper, AdvancesOnceAFrameAndFinishesInTheFrameTheLastStepEnds) {
  Create(Reports({0, 0.5f, 1}), Reports({}), Reports({0.5f}), Reports({1}));
  RunToEnd();
  // Each of the four steps is worth a quarter: half of the third gives 2.5 / 4 = 0.625. Ending a
  // step takes a frame too, and a repeated value raises no event. The callback runs inside the
  // ninth frame, when 8 values have been noted.
  EXPECT_EQ(shown, (Floats{0, 0.125f, 0.25f, 0.25f, 0.5f, 0.625f, 0.75f, 1, 1}));
  EXPECT_EQ(raised, (Floats{0.125f, 0.25f, 0.5f, 0.625f, 0.75f, 1}));
  EXPECT_EQ(finishedAfter, std::vector<std::size_t>{8});
}

TEST_F(Stepper, ANestedProcessShowsItsOwnProgressThenHandsBack) {
  const auto nest = [] { LoadingManager::Instance().CreateLoadingProcess(Reports({0, 0.75f})); };
  Create(Reports({1}, nest), Reports({}));
  RunToEnd();
  EXPECT_EQ(shown, (Floats{0.5f, 0, 0.75f, 1, 0.5f, 1}));
}

TEST_F(Stepper, AProcessMadeByTheLastStepStillRuns) {
  Create(Reports({}, [this] { Create(Reports({0.5f})); }));
  RunToEnd();
  EXPECT_EQ(shown, (Floats{1, 0.5f, 1}));
  EXPECT_EQ(finishedAfter.size(), 2u);
}

TEST_F(Stepper, AStepThatThrowsIsLoggedAndPassedOver) {
  testing_support::LogCapture log;
  Create();
  // The step fails in frame 1 and the next one ends in frame 2, so the callback notes 1. The empty
  // process before it adds no note.
  Create(Reports({0.5f}, [] { throw std::runtime_error("broken table"); }), Reports({}));
  RunToEnd();
  EXPECT_EQ(finishedAfter, std::vector<std::size_t>{1});
  EXPECT_TRUE(log.Contains("broken table"));
}

}  // namespace
