/*
 * Runs the whole game across the hour at which the victories event starts and checks whether its
 * dialog opens by itself on the home screen. The fixture loads the game shortly before 8:00 and
 * closes the home pop-ups; StartHour then moves the clock past the hour, and Dialog reads what the
 * popup layer holds. The clock is set before loading ends, so that the event is still waiting when
 * home appears.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "activities/endless_treasure/endless_treasure_screens.h"
#include "activities/victories/victories_activity_mgr.h"
#include "engine/time.h"
#include "shell/ui/layer_manager.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/ui_layers.h"

namespace activities {
namespace {

using testing_support::ContentOn;
using testing_support::RunningGame;

// Local seconds on Friday 13 March 2026, an open day of the shipped event, which starts at 8:00.
int64_t FridayAt(int hour, int minute, int second) {
  // Months count from 0 and years from 1900, so 2 is March; a negative tm_isdst leaves daylight
  // saving to be worked out from the date.
  std::tm local{};
  local.tm_year = 2026 - 1900;
  local.tm_mon = 2;
  local.tm_mday = 13;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;
  return engine::DeviceClock::FromLocal(local);
}

std::string Dialog() { return ContentOn(shell::LayerEnum::Popup); }

class VictoriesStartHour : public testing::Test {
 protected:
  VictoriesStartHour() : game({.passedLevel = 30, .load = false}) {
    game.clock->Set(FridayAt(7, 58, 0) * 1000);
    game.FinishLoading();
    // Home's own pop-ups, closed as the player would.
    game.Frames(32, 0.25);
    // Pop-ups can follow one another, so closing repeats until the layer is empty; the limit of 12
    // ends the loop if one stays open, and the first assertion of each test then catches it.
    for (int i = 0; i < 12 && !Dialog().empty(); ++i) {
      testing_support::Click("Root/Close");
      game.Frames(16, 0.25);
    }
  }
  // The start hour comes while the home screen shows.
  void StartHour() {
    game.clock->Set(FridayAt(8, 0, 1) * 1000);
    game.Frames(8, 0.25);
  }

  RunningGame game;
};

TEST_F(VictoriesStartHour, WithNothingShownTheEntranceQueuesTheEventDialogAndItOpens) {
  ASSERT_EQ(Dialog(), "");
  EXPECT_EQ(VictoriesActivityMgr::Instance().CurrentStatus(), VictoriesActivityState::BeforeStarting);
  StartHour();
  EXPECT_EQ(VictoriesActivityMgr::Instance().CurrentStatus(), VictoriesActivityState::Starting);
  EXPECT_EQ(Dialog(), "VictoriesActivityDialog");
  testing_support::Click("Root/Close");
  game.Frames(16, 0.25);
  EXPECT_EQ(Dialog(), "") << "opened once";
}

TEST_F(VictoriesStartHour, WithAnotherDialogOpenNothingPopsAndItStaysDue) {
  ASSERT_EQ(Dialog(), "");
  ASSERT_NE(EndlessTreasureDialog::Create(), nullptr);
  game.Frames(4, 0.25);
  StartHour();
  EXPECT_EQ(Dialog(), EndlessTreasureDialog::kPath);
  testing_support::Click("Root/Close");
  game.Frames(16, 0.25);
  EXPECT_EQ(Dialog(), "");
  EXPECT_EQ(VictoriesActivityMgr::Instance().JudgeAutoEject(), 2) << "still due at the next home visit";
}

}  // namespace
}  // namespace activities
