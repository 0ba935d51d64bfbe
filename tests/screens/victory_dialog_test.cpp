/*
 * Plays levels to a win and checks what the victory dialog shows, pays out and leads to. The
 * fixture forces the win and waits for the dialog; the tests then tap its buttons and finish the
 * ads by hand. The journal records the run's end, ads and dialogs in order, and taking it empties
 * it, so each check sees only what happened since the last one. The `world` object stands in for
 * the neighbouring features that can change the way out.
 */
#include "economy/adboxes/left_right_move_ads_ctl.h"
#include "level_end_fixture.h"
#include "screens/levelend/victory_control.h"

namespace screens {
namespace {

struct VictoryDialogTest : LevelEndTest {
  // Wins the running level with exactly these stars and waits until the dialog takes input.
  void Win(int stars = 10, double thenWait = 1.6) {
    // Set before the forced pass, because the dialog shows and pays out the stars of the finished
    // run.
    Manager().Game()->SetStarCount(stars);
    Manager().Game()->SetTimer(0.5f);
    Manager().GMPassLevel();
    game->RunUntil([] { return Dialog() == "VictoryDialog"; });
    game->Seconds(thenWait);
    // Taking the opening entries here leaves the tests with only what follows the dialog's
    // appearance.
    EXPECT_EQ(TakeJournal(), (Lines{"run won", "+Victory"}));
  }
  // Stops the moving arrow and reports the wanted multiple through the bar's own callback, so the
  // result does not depend on when the test taps.
  static void FixMultiplier(float multiple) {
    auto* bar = FindNode("MultiplierBar")->GetComponent<economy::LeftRightMoveAdsCtl>();
    bar->SetStop();
    bar->cback(multiple);
  }
  static int FlyingStars() {
    const auto& children = FindNode("VictoryDialog")->Children();
    return static_cast<int>(std::ranges::count_if(children, [](const auto& c) { return c->Name() == "FlyingStar"; }));
  }
};

TEST_F(VictoryDialogTest, NextLeadsIntoTheNextLevelAndHomeLeadsHome) {
  Play(4);
  // After one second the buttons do not react yet. The 0.6 seconds added below reach the 1.6 that
  // Win waits by default.
  Win(37, 1);
  EXPECT_FALSE(Click("Root/Next") || MusicPlays());
  game->Seconds(0.6);
  EXPECT_EQ(TextAt("Stars/Text"), "37");
  EXPECT_FALSE(FindNode("Multiply") || FindNode("SmallNext") || FindNode("MultiplierBar"));
  EXPECT_EQ(FindNode("DialogRoot")->Rect()->AnchoredPosition().y, -100);
  EXPECT_EQ(FindNode("VictoryDialog/Panel")->GetTransform().LocalPosition().y, -118);
  Tap("Root/Next");
  Tap("Root/Home");  // too late
  FinishAd();
  EXPECT_EQ(TakeJournal(), (Lines{"interstitial", "-Victory"}));
  AwaitPlay();
  EXPECT_EQ(Manager().CurrentLevel(), 6);
  EXPECT_TRUE(MusicPlays());

  Win();
  // The win before this one offered only Next; this one, a level later, offers the multiplier with
  // the small Next in its place. The dialog and its panel sit at other heights in the two layouts.
  EXPECT_TRUE(FindNode("Multiply") && FindNode("SmallNext") && !FindNode("Root/Next"));
  EXPECT_EQ(FindNode("DialogRoot")->Rect()->AnchoredPosition().y, 25);
  EXPECT_EQ(FindNode("VictoryDialog/Panel")->GetTransform().LocalPosition().y, -77);
  Tap("Root/Home");
  // An ad that fails must not keep the player in the dialog: it closes and home opens just the
  // same.
  FinishAd("fail");
  EXPECT_EQ(TakeJournal(), (Lines{"interstitial", "-Victory"}));
  EXPECT_TRUE(AtHome());
  EXPECT_EQ(Held(PropID::Energy), 5);
}

TEST_F(VictoryDialogTest, AVideoMultipliesTheStarsAndGoesOnWithoutAnInterstitial) {
  // The extra is stars times (multiple - 1), cut to a whole number: 600 at 3 adds 1200, and 5 at
  // 1.5 adds 2 of 2.5. The text keeps the uncut product, 7.5. The number of flying stars is not
  // the extra: 1200 sends 50, and even an extra of 0 sends one.
  const struct {
    float multiple;
    int stars, extra, flying;
    const char* finalText;
  } cases[] = {{1, 10, 0, 1, "10"}, {3, 600, 1200, 50, "1800"}, {1.5f, 5, 2, 1, "7.5"}};
  Play();
  for (const auto& c : cases) {
    Win(c.stars);
    // Read after the win, whose own stars are already in the bag, so the differences below cover
    // only what the video adds.
    const int held = Held(PropID::Star), sum = DB::User().SumStar();
    FixMultiplier(c.multiple);
    Tap("Multiply");
    FinishAd();
    EXPECT_EQ(Held(PropID::Star) - held, c.extra);
    EXPECT_EQ(DB::User().SumStar() - sum, c.extra);
    EXPECT_EQ(FlyingStars(), c.flying);
    game->RunUntil([] { return FlyingStars() == 0; });
    EXPECT_EQ(TextAt("Stars/Text"), c.finalText);
    AwaitPlay();
    EXPECT_EQ(TakeJournal(), (Lines{"video", "-Victory"}));
  }
}

TEST_F(VictoryDialogTest, TheArrowStopsAtThePressAndAFailedVideoCanBeTriedAgain) {
  Play();
  Win(10, 2.25);  // the arrow is on its way back, over the middle
  Tap("Multiply");
  FinishAd("fail");
  EXPECT_EQ(TextAt("Multiply/Text"), "X5");
  // A failed video adds nothing and leaves the multiple where the arrow stopped. The second try
  // pays 10 times 5, that is 40 on top of the 10 already held.
  EXPECT_EQ(Held(PropID::Star), 10);
  Tap("Multiply");
  FinishAd();
  EXPECT_EQ(Held(PropID::Star), 50);
}

TEST_F(VictoryDialogTest, NextWhileStarsFlyLeavesOnceAndTheSettingDecidesOnTheInterstitial) {
  Play(10);
  for (bool interstitialAnyway : {false, true}) {
    // Changed before the win of each round, so the first round runs without an interstitial after
    // the video and the second with one.
    EditConfig<data::AdsConst>().WatchRewardedVideoNotOutNextInterstitial = interstitialAnyway;
    const int level = Manager().CurrentLevel();
    Win();
    Tap("Multiply");
    // Takes the callback out and empties the slot before calling it, so an ad requested later is
    // found there by FinishAd. The stars are still flying when SmallNext is tapped next.
    std::exchange(world->ad, nullptr)("succ");
    Tap("SmallNext");
    game->Seconds(1.5);
    if (interstitialAnyway) FinishAd();
    AwaitPlay();
    EXPECT_EQ(TakeJournal(),
              interstitialAnyway ? (Lines{"video", "interstitial", "-Victory"}) : (Lines{"video", "-Victory"}));
    EXPECT_EQ(Manager().CurrentLevel(), level + 1);
  }
}

struct NextCase {
  const char* name;
  // A plain function pointer, which the lambdas in the table convert to because they capture
  // nothing.
  void (*arrange)(Neighbours&);
  bool interstitial, home;
};

// The fixture already derives from testing::Test, so the parameter is added through
// WithParamInterface; TestWithParam would bring in a second Test base.
struct VictoryNextTest : VictoryDialogTest, testing::WithParamInterface<NextCase> {};

// Level 7 is won with 10 stars, on top of 60.
TEST_P(VictoryNextTest, Road) {
  Play();
  DB::Bag().SetProp("Star", 60);
  Win();
  // Arranged only once the dialog is open, so these conditions have to be looked at when the
  // player leaves.
  GetParam().arrange(*world);
  Tap("SmallNext");
  // The turntable holds up the way out until its callback runs; this closes it in the one case
  // that opens it.
  if (world->turntableClosed) world->turntableClosed(true);
  EXPECT_EQ(world->ad != nullptr, GetParam().interstitial);
  if (world->ad) FinishAd();
  game->Seconds(0.35);
  EXPECT_EQ(AtHome(), GetParam().home);
  EXPECT_EQ(TakeJournal().back(), "-Victory");
}

// The bag goes from 60 to 70 stars, so a chest at 70 is filled by this win and calls for home,
// while one at 60 was full before and does not. The empty first argument leaves the test names
// without a prefix.
INSTANTIATE_TEST_SUITE_P(
    , VictoryNextTest,
    testing::Values(NextCase{"ChestFilledByThisWin", [](Neighbours& w) { w.chestStars = 70; }, true, true},
                    NextCase{"ChestFilledBefore", [](Neighbours& w) { w.chestStars = 60; }, true, false},
                    NextCase{"PassUnlocked", [](Neighbours& w) { w.passUnlockLevel = 7; }, true, true},
                    NextCase{"MedalsAskForHome", [](Neighbours& w) { w.medalsWantHome = true; }, true, true},
                    NextCase{"VictoriesChestsWait", [](Neighbours& w) { w.victoriesDue = 3; }, true, true},
                    NextCase{"VideoInTheTurntable", [](Neighbours& w) { w.turntableDue = true; }, false, false},
                    NextCase{"LevelAfterRateUs", [](Neighbours&) { data::cf_const::Instance().unlockRateUsLv = 6; },
                             false, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(VictoryDialogTest, AtMostOneOfferBannerShows) {
  // With both features asking, the passed level decides: 11 is below the interstitial unlock at 12
  // and gives "no ads", 12 gives the pass and 15 the victories. If the pass does not ask at 12,
  // the victories take its place, and "no ads" is left when neither does.
  const struct {
    int passed;
    bool passWantsOne, victoriesShows;
    const char* banner;
  } cases[] = {{11, true, true, "no ads"},
               {12, true, true, "pass"},
               {15, true, true, "victories"},
               {12, false, true, "victories"},
               {12, false, false, "no ads"}};
  Play();
  EditConfig<data::AdsConst>().InterstitialUnlockLv = 12;
  for (const auto& c : cases) {
    DB::User().SetMaxPassedLevel(c.passed);
    world->passBanner = c.passWantsOne;
    world->victoriesRunning = c.victoriesShows;
    shell::LayerContent* dialog = shell::SceneMgr::AddTopNode(VictoryControl::kPath);
    game->Frames(1);
    EXPECT_EQ(world->banner, c.banner) << c.passed;
    // Closed in each round, so the next row is judged on a newly opened dialog.
    dialog->Close();
  }
}

TEST_F(VictoryDialogTest, InputWaitsForTheRoadAnimationButNoLongerThanItsLimit) {
  Play();
  world->road = world->passLevelUp = true;
  Win(10, 2.4);
  game->Seconds(0.2);
  // Win found no such entry after 2.4 seconds, so the animation begins within the following 0.2.
  // Input stays blocked until the event below reports its end.
  EXPECT_EQ(TakeJournal(), Lines{"road animation"});
  EXPECT_FALSE(Click("SmallNext"));
  foundation::DispatcherMgr::Emit("RoadToRichesAnimationOver");
  Tap("SmallNext");
  FinishAd();

  AwaitPlay();
  // Win expects an exact journal, so the entries of the first round are dropped here.
  TakeJournal();
  Win(10, 2.4);
  // This time no event comes. The mask is still there 6.4 seconds after the dialog appeared and
  // gone at 6.6, which puts the limit at about four seconds from the animation's start.
  game->Seconds(4);
  EXPECT_TRUE(FindNode("AnimationMask"));
  game->Seconds(0.2);
  EXPECT_FALSE(FindNode("AnimationMask"));
  world->clickPassLevelUp(FindNode("Root/Home")->GetComponent<shell::MButton>());
  EXPECT_EQ(std::any_cast<std::string>(shell::SceneMgr::GetData()), "VictoryBattlePassLevelUp");
}

}  // namespace
}  // namespace screens
