/*
 * Opens the reward tip beside a target object and checks its texts, its cells, its place and how
 * it closes. The fixture installs the shell and economy and creates the target; Open then creates
 * the tip and positions the target relative to it, after which a test shows either a word or a
 * list of rewards.
 */
#include <gtest/gtest.h>

#include "economy/adboxes/ad_reward_box_tip.h"
#include "economy/install.h"
#include "engine/engine.h"
#include "shell/install.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"
#include "support/pointer_driver.h"
#include "support/ui_layers.h"

namespace economy {
namespace {

using namespace testing_support;

class AdRewardBoxTipTest : public PlayerDataTest {
 protected:
  AdRewardBoxTipTest() {
    OpenShippedBundles();
    shell::Install();
    Install();
    SetUpLayers();
    target = app->CreateObject("Box");
  }
  // The target stands left of and below the screen's centre.
  AdRewardBoxTip* Open() {
    AdRewardBoxTip* tip = AdRewardBoxTip::Create();
    app.Frames(1);
    const engine::Transform& tips = FindNode("AdRewardBoxTip/Tips")->GetTransform();
    // Placed in the space of Tips and converted to world coordinates, so that the offset of -300
    // and -200 holds under whatever scale the tip has.
    target->GetTransform().SetWorldPosition(tips.TransformPoint({-300, -200, 0}));
    return tip;
  }
  // The bubble stands beside the target, in its own local space.
  void ExpectBesideTarget() const {
    const engine::SceneObject* bubble = FindNode("AdRewardBoxTip/Tips/Bubble");
    // ASSERT leaves this helper and not the calling test, but it does keep the null pointer from
    // being used below.
    ASSERT_NE(bubble, nullptr);
    // The bubble's local position is relative to its parent, so the target is brought into that
    // same space before the two are compared.
    const glm::vec3 under = bubble->Parent()->GetTransform().InverseTransformPoint(target->GetTransform().WorldPosition());
    EXPECT_NEAR(bubble->GetTransform().LocalPosition().x - under.x, AdRewardBoxTip::kOffsetX, 0.01f);
    EXPECT_NEAR(bubble->GetTransform().LocalPosition().y - under.y, AdRewardBoxTip::kOffsetY, 0.01f);
  }
  static bool Shown(std::string_view path) {
    const engine::SceneObject* node = FindNode(path);
    // False for a missing node as well as for one that is hidden by itself or through a parent.
    return node && node->ActiveInTree();
  }

  engine::SceneObject* target = nullptr;
};

TEST_F(AdRewardBoxTipTest, AWordShowsBesideItsTargetAndAnyPressClosesIt) {
  Open()->ShowWord(*target, "Language503");
  app.Frames(1);
  EXPECT_EQ(TextAt("AdRewardBoxTip/Tips/Bubble/Word/Text"), "Rewards");
  EXPECT_FALSE(Shown("AdRewardBoxTip/Tips/Bubble/Rewards"));
  EXPECT_FALSE(Shown("AdRewardBoxTip/Tips/Bubble/Cell")) << "the cell template stays hidden";
  ExpectBesideTarget();
  // A press on the bubble itself closes it too: the press lands on what lies over it.
  Click("AdRewardBoxTip/Tips/Bubble");
  app.Frames(2);
  EXPECT_EQ(FindNode("AdRewardBoxTip"), nullptr);
}

TEST_F(AdRewardBoxTipTest, RewardsShowOneCellEachWithMinutesForUnlimitedEnergy) {
  // The first number is the reward's id and names its cell, the second is the amount. Reward 21
  // shows its 30 as minutes; the others show a count.
  Open()->ShowReward(*target, {{0, 100}, {10, 2}, {21, 30}});
  app.Frames(1);
  EXPECT_EQ(TextAt("AdRewardBoxTip/Tips/Bubble/Word/Text"), "Rewards");
  EXPECT_EQ(TextAt("Rewards/Reward0/Value"), "X100");
  EXPECT_EQ(TextAt("Rewards/Reward10/Value"), "X2");
  EXPECT_EQ(TextAt("Rewards/Reward21/Value"), "30m");
  // Three rewards give exactly three children, so the hidden cell template is not among them.
  EXPECT_EQ(FindNode("AdRewardBoxTip/Tips/Bubble/Rewards")->Children().size(), 3u);
  ExpectBesideTarget();
  ASSERT_TRUE(Click("AdRewardBoxTip/Anywhere"));
  app.Frames(2);
  EXPECT_EQ(FindNode("AdRewardBoxTip"), nullptr);
}

}  // namespace
}  // namespace economy
