#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "journal_lines.h"
#include "platform/desktop/ad_stand_in.h"
#include "puzzle/model/game.h"
#include "support/level_player.h"
#include "support/pointer_driver.h"

namespace platform {
namespace {

using desktop::AdStandIn;
using testing_support::Click;
using testing_support::FindNode;
using testing_support::LevelGame;

std::vector<std::string> Returned() {
  std::vector<std::string> out;
  for (const auto& line : JournalLines())
    if (line["name"] == "Ads_Return") out.push_back(line["properties"]["AdsType"].get<std::string>());
  return out;
}

TEST(AdsInTheGame, AWinShowsAnInterstitialAndALossIsRevivedByAVideo) {
  LevelGame game(12);
  AdStandIn& ads = engine::Service<AdStandIn>();
  EXPECT_TRUE(ads.BannerShown()) << "the banner shows in a level";
  game.Manager().Game()->SetTimer(1000);
  game.Seconds(91);  // the level mark of the shipped set
  game.Manager().GMPassLevel();
  // Level 12 unlocks goods: their dialogs come before the victory dialog.
  game.RunUntil([] { return FindNode("VictoryDialog") != nullptr || FindNode("Receive/Button") != nullptr; });
  if (!FindNode("VictoryDialog")) {
    game.Seconds(1);
    ASSERT_TRUE(Click("Receive/Button"));
    game.RunUntil([] { return FindNode("VictoryDialog") != nullptr; });
  }
  EXPECT_FALSE(ads.BannerShown()) << "hidden on the victory screen";
  game.Seconds(3);
  engine::SceneObject* next = FindNode("SmallNext");
  ASSERT_TRUE(Click(next && next->ActiveInTree() ? next : FindNode("Root/Next")));
  // Level 12 also earns a wheel, which opens first; closed without a video, the interstitial follows.
  game.Frames(4, 0.25);
  if (Click("CloseWord")) game.Frames(4, 0.25);
  game.RunUntil([&] { return ads.Panel() != nullptr; });
  EXPECT_EQ(ads.CallsOf("showInterstitialAds").back().name, "AdInterstitial");
  game.RunUntil([&] { return ads.Panel() == nullptr; }, 5);
  game.AwaitPlay();
  EXPECT_EQ(game.Manager().CurrentLevel(), 13);
  EXPECT_THAT(JournalCalls(), testing::Contains("ThinkingAnalytics track Ads_Interstitial_Impression"));

  LevelGame::LoseOnFullBoard();
  game.RunUntil([] { return FindNode("AdRevive") != nullptr; });
  game.Seconds(1.5);
  ASSERT_TRUE(Click("AdRevive"));
  game.RunUntil([&] { return ads.Panel() != nullptr; });
  game.RunUntil([&] { return ads.Panel() == nullptr; }, 7);
  game.RunUntil([&] { return game.Manager().Playing(); });
  EXPECT_EQ(game.Manager().CurrentLevel(), 13);
  EXPECT_THAT(Returned(), testing::ElementsAre("AdRevive"));
}

}  // namespace
}  // namespace platform
