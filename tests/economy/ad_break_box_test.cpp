/*
 * Steps the ad-break notice through game time: the box holds a callback for AdBreakCD seconds,
 * runs it and then closes itself. The fixture installs the shell and the economy before setting up
 * the layers the box is shown on.
 */
#include "data/config/common_const.h"
#include "economy/adboxes/ad_break_box.h"
#include "economy/install.h"
#include "shell/install.h"
#include "shell/ui/layer_manager.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"
#include "support/pointer_driver.h"
#include "support/ui_layers.h"

namespace economy {
namespace {

using namespace testing_support;

class AdBreakBoxTest : public PlayerDataTest {
 protected:
  AdBreakBoxTest() {
    OpenShippedBundles();
    shell::Install();
    Install();
    SetUpLayers();
  }
  static bool Shown() { return FindNode("AdBreakBox") != nullptr; }

  data::CommonConst& common = EditConfig<data::CommonConst>();
  int steps = 0;
};

TEST_F(AdBreakBoxTest, TheStepRunsAfterTheNoticeWhichClosesASecondLater) {
  common.AdBreakCD = 2;
  AdBreakBox::ShowAdBreakBox([this] { ++steps; });
  EXPECT_TRUE(Shown());
  // With a wait of 2, 1.9 s is too early and 2.1 s is past it. At 3.6 s the further second is over
  // too.
  app.Seconds(1.9f);
  EXPECT_EQ(steps, 0);
  app.Seconds(0.2f);
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(Shown());
  app.Seconds(1.5f);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(steps, 1);
}

TEST_F(AdBreakBoxTest, WithoutANoticeTheStepRunsAtOnce) {
  common.AdBreakCD = 0;
  AdBreakBox::ShowAdBreakBox([this] { ++steps; });
  // The step runs inside the call, before any frame.
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(Shown());
}

TEST_F(AdBreakBoxTest, ANoticeClosedEarlyRunsNoStep) {
  common.AdBreakCD = 2;
  AdBreakBox::ShowAdBreakBox([this] { ++steps; });
  // Closing must drop the waiting step; 5 s would have been ample for it to run.
  FindNode("AdBreakBox")->GetComponent<AdBreakBox>()->Close();
  app.Seconds(5);
  EXPECT_EQ(steps, 0);
  EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace economy
