/*
 * Wins level 5, opens the wheel from the victory screen and goes on to level 6, to check that a
 * video watched on the wheel replaces the interstitial between levels. The wheel must be closed
 * before the next level is awaited, as its closing decides about the ad.
 */
#include <gmock/gmock.h>

#include "activities/turntable/turntable_dialog.h"
#include "play/flow/game_manager.h"
#include "support/level_player.h"
#include "support/pointer_driver.h"
#include "support/scripted_ads.h"

namespace activities {
namespace {

using testing_support::Click;
using testing_support::FindNode;

struct Ads : testing_support::ScriptedAds {
  // Counts and answers at once, so the flow to the next level never waits; rewarded videos still
  // wait for FinishVideo.
  void ShowLvInterstitial(Callback callback) override {
    ++interstitials;
    callback("succ");
  }
  int interstitials = 0;
};

// Wins level 5, which earns the first wheel, and goes on with Next.
TurntableDialog* WinAndOpenTheWheel(testing_support::LevelGame& game) {
  game.PlayToEnd();
  game.Frames(32, 0.25);
  // This button may be absent, so a failed click is no error.
  if (Click("Receive/Button")) game.Frames(32, 0.25);
  EXPECT_EQ(testing_support::TextAt("TurntableProgress/Progress/Count"), "5/5") << "counted up from 4";
  if (!Click("Next") && !Click("SmallNext")) return nullptr;
  game.Frames(4, 0.25);
  engine::SceneObject* wheel = FindNode("TurntableDialog0");
  return wheel ? wheel->GetComponent<TurntableDialog>() : nullptr;
}

TEST(TurntableVictory, AWheelClosedAfterAVideoSkipsTheInterstitial) {
  Ads* ads = nullptr;
  // `ads` is filled in while the game is being set up, so it can be used once the constructor
  // returns.
  testing_support::LevelGame game(5, {.prepare = [&] { ads = &engine::Provide<play::AdsPort>(std::make_unique<Ads>()); }});
  TurntableDialog* wheel = WinAndOpenTheWheel(game);
  ASSERT_TRUE(wheel);
  wheel->ClickFree();
  game.RunUntil([&] { return !wheel->Spinning(); });
  wheel->ClickAd();
  ads->FinishVideo("succ");
  game.RunUntil([&] { return !wheel->Spinning(); });
  ASSERT_TRUE(Click("CloseWord"));
  game.AwaitNextLevel();
  EXPECT_EQ(play::GameManager::Instance().CurrentLevel(), 6);
  EXPECT_EQ(ads->interstitials, 0);
}

TEST(TurntableVictory, AWheelClosedWithoutAVideoLeavesTheInterstitial) {
  Ads* ads = nullptr;
  testing_support::LevelGame game(5, {.prepare = [&] { ads = &engine::Provide<play::AdsPort>(std::make_unique<Ads>()); }});
  ASSERT_TRUE(WinAndOpenTheWheel(game));
  ASSERT_TRUE(Click("CloseWord"));
  game.AwaitNextLevel();
  // One opened wheel with no spin and no video must leave exactly one interstitial.
  EXPECT_EQ(ads->interstitials, 1);
}

}  // namespace
}  // namespace activities
