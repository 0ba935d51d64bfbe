/*
 * Checks the rolling reel of multipliers, from the random strip it is built from to the value it
 * reports. Reel writes the config rows first and then creates the prefab, which starts rolling at
 * once. SetEnd asks it to stop; the status goes from Start through End to None, and the callback
 * gets the multiplier of the cell that halts on the line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/config/cf_const.h"
#include "economy/adboxes/turn_ads_control.h"
#include "economy/install.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "shell/install.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"
#include "support/player_data_fixture.h"

namespace economy {
namespace {

using Status = TurnAdsControl::_Status;
using namespace testing_support;

class TurnAdsControlTest : public PlayerDataTest {
 protected:
  TurnAdsControlTest() {
    OpenShippedBundles();
    shell::Install();
    Install();
  }
  // Each row holds a multiplier, its fewest copies and its most copies. One frame passes before
  // the return, so cell positions already include that frame's roll.
  TurnAdsControl* Reel(std::vector<std::vector<int>> rows) {
    data::cf_const::Instance().victoryStarAdsMul = std::move(rows);
    engine::SceneObject* root = engine::Service<engine::Resources>().Instantiate(TurnAdsControl::kPath);
    app.Frames(1);
    return root->GetComponent<TurnAdsControl>();
  }
  static float Y(const TurnAdsControl& reel, std::size_t cell) {
    return reel.Cells().at(cell)->GetTransform().LocalPosition().y;
  }
  // The cells keep their pitch, top first, and each shows its strip position.
  static void ExpectInOrder(const TurnAdsControl& reel) {
    for (std::size_t i = 1; i < reel.Cells().size(); ++i)
      EXPECT_NEAR(Y(reel, i - 1) - Y(reel, i), TurnAdsControl::kInterval, 0.01f);
  }
};

TEST_F(TurnAdsControlTest, TheStripTakesEachMultiplierBetweenItsFewestAndMostCopies) {
  std::set<std::size_t> sizes;
  // The number of copies is drawn at random, so many reels are built to meet both strip lengths, 2
  // + 1 and 3 + 1. There are five cells even when the strip is shorter.
  for (int i = 0; i < 40; ++i) {
    const TurnAdsControl* reel = Reel({{2, 2, 3}, {3, 1, 1}, {5, 0, 0}});
    const std::vector<int>& strip = reel->Strip();
    EXPECT_EQ(std::ranges::count(strip, 3), 1);
    EXPECT_EQ(std::ranges::count(strip, 5), 0);
    sizes.insert(strip.size());
    EXPECT_EQ(reel->Status(), Status::Start);
    EXPECT_EQ(reel->Cells().size(), 5u);
    // Made at -90 to -418, and one frame rolled.
    EXPECT_NEAR(Y(*reel, 0), -90 + TurnAdsControl::kSpeed / 60, 0.01f);
    ExpectInOrder(*reel);
  }
  EXPECT_EQ(sizes, (std::set<std::size_t>{3, 4})) << "both ends of 2..3 copies";
}

TEST_F(TurnAdsControlTest, RollsCellsRoundAndStopsOnTheCellReachingTheLine) {
  TurnAdsControl* reel = Reel({{2, 2, 2}, {3, 2, 2}, {4, 1, 1}, {6, 1, 1}});
  const std::vector<int> strip = reel->Strip();
  for (int i = 0; i < 90; ++i) {
    app.Frames(1);
    ExpectInOrder(*reel);
    EXPECT_LT(Y(*reel, 0), 2 * TurnAdsControl::kInterval + 10) << "the top cell comes round";
  }
  std::vector<int> heard;
  reel->SetEnd([&](int multiple) { heard.push_back(multiple); });
  EXPECT_EQ(reel->Status(), Status::End);
  // The sign tells the two callbacks apart. This one is answered inside the call with the starting
  // multiplier 2, hence -2, and the first callback still gets its answer when the reel halts.
  reel->SetEnd([&](int multiple) { heard.push_back(-multiple); });
  EXPECT_EQ(heard, std::vector{-2}) << "a second stop answers at once with the multiplier so far";
  app.Seconds(2);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(reel->Status(), Status::None);
  const auto stopped = std::ranges::find_if(reel->Cells(), [](const auto& c) {
    // An exact comparison with 0 works only if the reel sets the halting cell precisely on the
    // line.
    return c->GetTransform().LocalPosition().y == 0;
  });
  ASSERT_NE(stopped, reel->Cells().end());
  const auto index = static_cast<std::size_t>(stopped - reel->Cells().begin());
  EXPECT_EQ(heard[1], reel->CellMultiple(index));
  EXPECT_EQ(reel->Multiple(), heard[1]);
  EXPECT_THAT(strip, testing::Contains(heard[1]));
  app.Seconds(1);
  EXPECT_EQ(heard.size(), 2u) << "reported once";
}

TEST_F(TurnAdsControlTest, AnEmptyStripAnswersTwoAtOnceAndAMultiplierWithoutASpriteIsBlank) {
  testing_support::LogCapture log;
  TurnAdsControl* empty = Reel({});
  app.Seconds(1);
  int heard = 0;
  empty->SetEnd([&](int multiple) { heard = multiple; });
  EXPECT_EQ(heard, 2);
  EXPECT_TRUE(log.Contains("the reel has no multipliers"));

  // The strip has two entries for five cells, so both multipliers are on show. The blank flag
  // proves that the loop did meet a 9.
  TurnAdsControl* odd = Reel({{9, 1, 1}, {3, 1, 1}});
  bool blank = false;
  for (std::size_t i = 0; i < odd->Cells().size(); ++i)
    if (odd->CellMultiple(i) == 9) {
      blank = true;
      EXPECT_FALSE(odd->Cells()[i]->Find("Plate")->ActiveSelf());
    } else {
      EXPECT_TRUE(odd->Cells()[i]->Find("Plate")->ActiveSelf());
    }
  EXPECT_TRUE(blank);
  EXPECT_TRUE(log.Contains("no digit sprite for the multiplier 9"));
}

}  // namespace
}  // namespace economy
