#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/user.h"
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
  // From level 12 the victory ad box comes first: its gold follows an interstitial, and the victory dialog
  // then shows none of its own.
  game.RunUntil([] { return FindNode("VictoryGetAdBox/Root/GetGold") != nullptr; });
  game.Seconds(1);
  const int gold = data::DB::Bag().GetProp(data::PropID::Money);
  ASSERT_TRUE(Click("VictoryGetAdBox/Root/GetGold"));
  game.RunUntil([&] { return ads.Panel() != nullptr; });
  EXPECT_EQ(ads.CallsOf("showInterstitialAds").back().name, "AdInterstitial");
  game.RunUntil([&] { return ads.Panel() == nullptr; }, 5);
  game.AwaitVictoryDialog();
  EXPECT_GE(data::DB::Bag().GetProp(data::PropID::Money), gold + 20) << "the shipped box pays 20 to 60";
  EXPECT_FALSE(ads.BannerShown()) << "hidden on the victory screen";
  const std::size_t interstitials = ads.CallsOf("showInterstitialAds").size();
  game.Seconds(3);
  engine::SceneObject* next = FindNode("SmallNext");
  ASSERT_TRUE(Click(next && next->ActiveInTree() ? next : FindNode("Root/Next")));
  // Level 12 also earns a wheel, which opens first.
  game.Frames(4, 0.25);
  if (Click("CloseWord")) game.Frames(4, 0.25);
  game.AwaitPlay();
  EXPECT_EQ(game.Manager().CurrentLevel(), 13);
  EXPECT_EQ(ads.CallsOf("showInterstitialAds").size(), interstitials) << "one interstitial for the win";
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

// The box counts the level its interstitial counts, the one just won: no gold comes without that ad.
TEST(AdsInTheGame, TheVictoryAdBoxIsOfferedOnlyWhenItsInterstitialMayShow) {
  struct Case {
    int level;
    bool adFree;
  };
  for (const Case& c : {Case{11, false}, Case{12, true}}) {
    LevelGame game(c.level);
    data::DB::User().SetAdFree(c.adFree);
    game.Manager().Game()->SetTimer(1000);
    game.Seconds(91);  // the interstitials' pause of the shipped set is over
    game.Manager().GMPassLevel();
    game.AwaitVictoryDialog();
    EXPECT_EQ(FindNode("VictoryGetAdBox"), nullptr);
    EXPECT_EQ(engine::Service<AdStandIn>().CallsOf("showInterstitialAds").size(), 0u) << c.level;
    for (const auto& line : JournalLines()) {
      if (line["name"] != "Coins_Get") continue;
      EXPECT_NE(line["properties"]["Type"], "AdVictory") << c.level << ": the box's gold without its ad";
    }
  }
}

}  // namespace
}  // namespace platform
