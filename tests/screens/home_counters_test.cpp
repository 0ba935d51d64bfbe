// The home screen's counters as the player's records change under them.
#include <gtest/gtest.h>

#include "data/db.h"
#include "data/prop_id.h"
#include "data/records/bag.h"
#include "economy/chest/star_chest.h"
#include "shell/ui/layer_manager.h"
#include "support/level_player.h"
#include "support/pointer_driver.h"

namespace screens {
namespace {

using data::DB;
using data::PropID;
using testing_support::TextAt;

std::string BagStars() { return std::to_string(DB::Bag().GetProp(PropID::Star)); }

TEST(TheBagStarCount, FollowsTheBagAfterAWinAndAfterTheChestSpendsIt) {
  testing_support::LevelGame game(2);
  game.PlayToEnd();
  game.AwaitVictoryDialog();
  game.Frames(32, 0.25);
  ASSERT_TRUE(testing_support::Click("Home") || testing_support::Click("SmallHome"));
  game.RunUntil([] { return shell::LayerManager::Instance().IsLayerVisible(shell::LayerEnum::Main); });
  game.Seconds(1);
  ASSERT_GT(DB::Bag().GetProp(PropID::Star), 0);
  EXPECT_EQ(TextAt("BagStars/Text"), BagStars());

  DB::Bag().Modify(PropID::Star, 200, "Game");
  EXPECT_EQ(TextAt("BagStars/Text"), BagStars());
  ASSERT_TRUE(economy::StarChest::Open(nullptr));
  EXPECT_EQ(TextAt("BagStars/Text"), "0");
}

}  // namespace
}  // namespace screens
