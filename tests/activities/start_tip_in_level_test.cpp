#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "activities/winning_streak/winner_streak_rank_manager.h"
#include "activities/winning_streak/winning_streak_screens.h"
#include "engine/ui/canvas_group.h"
#include "play/flow/game_manager.h"
#include "shell/ui/layer_manager.h"
#include "shell/ui/scene_mgr.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"

namespace activities {
namespace {

using engine::SceneObject;
using testing_support::FindNode;
using testing_support::RunningGame;

constexpr int64_t kFridayNoon = 1'773'403'200'000;  // 2026-03-13 12:00 UTC: the medal season runs
constexpr double kFrame = 1.0 / 60;

// The tip in the HUD of a level entered as a player enters it, while a season runs, watched frame by frame.
struct StartTipInLevel : testing::Test {
  StartTipInLevel() {
    game.clock->Set(kFridayNoon);
    WinnerStreakRankManager& ranking = WinnerStreakRankManager::Instance();
    ranking.UpdateActivityState(false, 31);
    ranking.Activate();
    game.Seconds(1);
    shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup)->CloseAll();
    play::GameManager::Instance().CreateLevel();
  }
  static WinningStreakStartTip* Tip() {
    SceneObject* holder = FindNode("WinningStreakStartTip");
    return holder ? holder->GetComponent<WinningStreakStartTip>() : nullptr;
  }
  static bool Shown() {
    const SceneObject* root = FindNode("WinningStreakStartTip/Root");
    return root && root->ActiveInTree();
  }
  // Where a player reads it: all in, opaque, with no dialog over the level.
  static bool InView() {
    const SceneObject* root = FindNode("WinningStreakStartTip/Root");
    if (!Shown() || play::GameManager::Instance().Pausing()) return false;
    const auto* group = root->GetComponent<engine::CanvasGroup>();
    return !group || group->Alpha() >= 0.99f;
  }

  struct Seen {
    double inView = 0;  // in all
    double longest = 0;  // of one stretch
    int appearances = 0;
  };
  // Starts the level with what the booster dialog offers, then watches.
  Seen Watch(double seconds, const std::function<void(double)>& onFrame = nullptr) {
    Seen seen;
    double run = 0;
    bool was = false, pressed = false;
    for (double t = 0; t < seconds; t += kFrame) {
      game.Frames(1);
      for (const char* play : {"BoosterDescriptionBox/Root/Play", "BoosterBox/Root/Play"})
        if (!pressed && t > 1 && FindNode(play)) pressed = testing_support::Click(play);
      if (onFrame) onFrame(t);
      const bool shown = Shown();
      if (shown && !was) ++seen.appearances;
      was = shown;
      run = InView() ? run + kFrame : 0;
      seen.inView += InView() ? kFrame : 0;
      seen.longest = std::max(seen.longest, run);
    }
    EXPECT_TRUE(pressed) << "the level started through its booster dialog";
    return seen;
  }
  RunningGame game{{.passedLevel = 30}};
};

TEST_F(StartTipInLevel, StaysInViewItsFullTimeAsTheLevelStarts) {
  const Seen seen = Watch(12);
  EXPECT_EQ(seen.appearances, 1);
  EXPECT_GE(seen.longest, 3 - kFrame);
  EXPECT_LE(seen.inView, 3.3) << "and leaves then: its entry and exit settle for 0.1 s each";
}

// A dialog that opens over the level (an offer at its start, the pause) holds the tip's time.
TEST_F(StartTipInLevel, ADialogOverTheLevelHoldsItsTime) {
  double opened = -1, closeAt = -1;
  const Seen seen = Watch(14, [&](double t) {
    if (opened < 0 && InView()) opened = t + 1;
    if (opened > 0 && t >= opened && closeAt < 0) {
      shell::SceneMgr::AddTopNode("Prefabs/UI/PauseDialog");
      closeAt = t + 2;
    }
    if (closeAt > 0 && t >= closeAt && t < closeAt + kFrame)
      shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup)->CloseAll();
  });
  ASSERT_GT(closeAt, 0);
  EXPECT_EQ(seen.appearances, 1);
  EXPECT_GE(seen.inView, 3 - 2 * kFrame);
}

TEST_F(StartTipInLevel, ASecondShowWhileItShowsKeepsItInViewItsFullTime) {
  double again = -1;
  const Seen seen = Watch(14, [&](double t) {
    if (again < 0 && InView()) again = t + 1.5;
    if (again > 0 && t >= again && t < again + kFrame) Tip()->Show(-1);
  });
  EXPECT_EQ(seen.appearances, 1) << "it does not leave and come back";
  EXPECT_GE(seen.longest, 1.5 + 3 - kFrame) << "three seconds from the second call";
}

}  // namespace
}  // namespace activities
