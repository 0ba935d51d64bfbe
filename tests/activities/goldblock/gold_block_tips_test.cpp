/*
 * Opens the two gold-block tips in a running game and checks their text, their place next to a
 * target object and that a press outside closes them. The fixture supplies the target and opens a
 * tip by its own path; ExpectBeside then compares the bubble with the target.
 */
#include "activities/goldblock/gold_block_tips.h"

#include <gtest/gtest.h>

#include "engine/scene_object.h"
#include "shell/ui/scene_mgr.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"

namespace activities {
namespace {

using testing_support::FindNode;
using testing_support::TextAt;

class GoldBlockTips : public testing::Test {
 protected:
  GoldBlockTips() {
    target = game->CreateObject("Target");
    target->MakeRect();
    // Away from the origin on both axes, so a bubble that never moved would not match by chance.
    target->GetTransform().SetWorldPosition({-150, 120, 0});
  }
  template <class Tip>
  Tip* Open() {
    Tip* tip = shell::SceneMgr::AddTopNode<Tip>(Tip::kPath);
    game.Seconds(0.3);
    return tip;
  }
  // The bubble's place, in the space of its parent, against the target's.
  void ExpectBeside(const shell::DialogBase& tip) const {
    const engine::SceneObject* bg = tip.Object().Find("Bg");
    ASSERT_NE(bg, nullptr);
    // The target's world position is turned into the space of the bubble's parent, because the
    // bubble is compared by its local position; only the horizontal axis carries the kBeside gap.
    const glm::vec3 at = bg->Parent()->GetTransform().InverseTransformPoint(target->GetTransform().WorldPosition());
    EXPECT_FLOAT_EQ(bg->GetTransform().LocalPosition().x, at.x + GoldBlockTip::kBeside);
    EXPECT_FLOAT_EQ(bg->GetTransform().LocalPosition().y, at.y);
  }

  testing_support::RunningGame game{{.passedLevel = 4}};
  engine::SceneObject* target = nullptr;
};

TEST_F(GoldBlockTips, TheBoxTipListsTheRowsRewardsBesideItsTargetAndAPressAnywhereClosesIt) {
  GoldBlockBoxTip* tip = Open<GoldBlockBoxTip>();
  ASSERT_NE(tip, nullptr);
  // The first number of each pair ends up in the node name, hence Reward0 and Reward10 below.
  tip->ShowReward(*target, {{0, 100}, {10, 2}});
  EXPECT_EQ(TextAt("GoldBlockBoxTip/Bg/WordInfo"), "Rewards");
  EXPECT_NE(FindNode("GoldBlockBoxTip/Bg/Items/Reward0"), nullptr);
  EXPECT_NE(FindNode("GoldBlockBoxTip/Bg/Items/Reward10"), nullptr);
  ExpectBeside(*tip);
  ASSERT_TRUE(testing_support::Click("GoldBlockBoxTip/Outside"));
  game.Seconds(0.5);
  EXPECT_EQ(FindNode("GoldBlockBoxTip"), nullptr);
}

TEST_F(GoldBlockTips, TheItemTipShowsItsWordWithoutTheCell) {
  GoldBlockItemTip* tip = Open<GoldBlockItemTip>();
  ASSERT_NE(tip, nullptr);
  tip->ShowReward(*target, 10);
  EXPECT_EQ(TextAt("GoldBlockItemTip/Bg/WordInfo"), "Collect gold blocks to earn this reward.");
  EXPECT_EQ(FindNode("GoldBlockItemTip/Bg/Item"), nullptr) << "hidden";
  ExpectBeside(*tip);
  // Reuses the tip that is already open: a second call replaces the word set by ShowReward.
  tip->ShowWord(*target, "Language802");
  EXPECT_NE(TextAt("GoldBlockItemTip/Bg/WordInfo").find("gold blocks"), std::string::npos);
  ASSERT_TRUE(testing_support::Click("GoldBlockItemTip/Outside"));
  game.Seconds(0.5);
  EXPECT_EQ(FindNode("GoldBlockItemTip"), nullptr);
}

}  // namespace
}  // namespace activities
