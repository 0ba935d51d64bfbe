/*
 * Checks when the hint and freeze buttons are highlighted, written as one mark per second: a star
 * while the animation plays, a dot otherwise. Enter sets short, round timings and leaves both
 * guides off, and the tests switch them on through the settings it returns. The hint counts the
 * time since the last merge, while the freeze depends on how low the clock is.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "play/guides/guide_consts.h"
#include "support/config_fixture.h"
#include "support/level_player.h"
#include "support/pointer_driver.h"

namespace play {
namespace {

using testing_support::EditConfig;
using testing_support::FindNode;

class PropGuide : public testing::Test {
 protected:
  // Both guides are off until a test opens one. A cycle is three plays of a second and two seconds of rest.
  PropGuidConst& Enter(int level) {
    game.emplace(level);
    PropGuidConst& settings = EditConfig<PropGuidConst>();
    settings.HintGuidOpen = settings.FreezeGuidOpen = 0;
    settings.GuidAnimationTime = 1;
    settings.HintGuidAnimationPlayTimes = settings.FreezeAnimationPlayTimes = 3;
    settings.HintGuidAniInterval = settings.FreezeGuidAniInterval = 5;
    settings.HintGuidInterval = 2;
    settings.FreezeGuidTimeLeft = 60;
    // Starts the hint's count from zero, now that the settings are in place.
    Merge();
    return settings;
  }
  // Dispatches the event alone, with an empty product list; no goods on the board are touched.
  static void Merge() {
    foundation::EventDispatcher::DispatchEvent<puzzle::Collector::ProductsMergeEvent>(nullptr, 1, puzzle::ProductList(),
                                                                                      false);
  }

  // One mark per second: whether the button's highlight is playing in the middle of it.
  std::string Watch(const std::string& button, int seconds) {
    std::string marks;
    for (int second = 0; second < seconds; ++second) {
      // Half a second passes before the look and half after it, which keeps the sample away from
      // the edges where the animation starts or stops.
      game->Frames(16, 1.0 / 32);
      const auto* animator = FindNode("Props/" + button)->GetComponent<engine::Animator>();
      marks += animator->Enabled() && animator->IsPlaying() ? '*' : '.';
      game->Frames(16, 1.0 / 32);
    }
    return marks;
  }

  std::optional<testing_support::LevelGame> game;
};

TEST_F(PropGuide, TheHintIsHighlightedInCyclesUntilAMergeRestartsTheCount) {
  PropGuidConst& settings = Enter(5);
  EXPECT_EQ(Watch("Hint", 3), "...");
  settings.HintGuidOpen = 1;
  // Two idle seconds, three plays, two seconds of rest, then the next cycle begins.
  EXPECT_EQ(Watch("Hint", 9), "..***..**");
  Merge();
  EXPECT_EQ(Watch("Hint", 1), ".");
  game->Manager().ChangePauseState(true);
  EXPECT_EQ(Watch("Hint", 3), "...");
  game->Manager().ChangePauseState(false);
  // Paused seconds don't count: one passed before the pause, so one more is dark and then the
  // highlight starts.
  EXPECT_EQ(Watch("Hint", 2), ".*");
}

TEST_F(PropGuide, TheFreezeIsHighlightedWhileTheClockIsLow) {
  Enter(5).FreezeGuidOpen = 1;
  // Two seconds above the limit of 60 give two dots; then come three plays and the first second of
  // rest.
  game->Model().SetTimer(62);
  EXPECT_EQ(Watch("Freeze", 6), "..***.");

  ASSERT_TRUE(testing_support::Click("Props/Freeze"));
  EXPECT_EQ(Watch("Freeze", 1), "*") << "a use ends the cycle, and a clock still low starts another";
  // The clock is now well above 60. The cycle under way still finishes its three plays, one seen
  // above and two here, but no new one follows.
  game->Manager().AddTime(100, true);
  EXPECT_EQ(Watch("Freeze", 6), "**....");
}

TEST_F(PropGuide, ALostLevelStopsBothGuides) {
  PropGuidConst& settings = Enter(5);
  settings.HintGuidOpen = settings.FreezeGuidOpen = 1;
  game->Model().SetTimer(50);
  EXPECT_EQ(Watch("Hint", 3), "..*");
  // Looked up before the loss and used after it to reach both buttons.
  engine::SceneObject* props = FindNode("Props");
  game->LoseOnFullBoard();
  game->Seconds(3);
  for (const char* button : {"Hint", "Freeze"})
    EXPECT_FALSE(props->Find(button)->GetComponent<engine::Animator>()->Enabled());
}

TEST_F(PropGuide, LockedButtonsAreNeverHighlighted) {
  PropGuidConst& settings = Enter(2);
  settings.HintGuidOpen = settings.FreezeGuidOpen = 1;
  // The clock is already below 60, and the four seconds watched outlast the hint's interval of
  // two, so an unlocked button would show a star.
  game->Model().SetTimer(50);
  EXPECT_EQ(Watch("Freeze", 2) + Watch("Hint", 2), "....");
}

}  // namespace
}  // namespace play
