/*
 * Checks what resuming, restarting and going home from the pause dialog cost in energy, and in
 * which order the pause, the ad, the analytics and the lost run are reported. A typical test
 * pauses a fresh level, taps a choice, answers the ad itself and compares the whole journal, so a
 * changed order fails as well as a missing call. After a restart AwaitPlay must come before the
 * next pause, as it waits for the new level and drops that level's own pause lines.
 */
#include "level_end_fixture.h"
#include "screens/levelend/retry_dialog.h"

namespace screens {
namespace {

struct PauseDialogTest : LevelEndTest {
  PauseDialogTest() { Play(); }
  void Pause() { Tap("Top/Stop"); }
};

TEST_F(PauseDialogTest, BackToTheLevelCostsNothingAndTheClockWaits) {
  Pause();
  const float timer = Manager().Timer();
  Tap("Root/Resume");
  Tap("Root/Home");  // too late
  EXPECT_EQ(Manager().Timer(), timer);
  // A failed ad ends the pause too; until this answer the clock stands still.
  FinishAd("fail");
  game->Seconds(0.2);
  EXPECT_EQ(TakeJournal(), (Lines{"+Pause", "pause interstitial", "Back", "-Pause"}));
  EXPECT_LT(Manager().Timer(), timer);
  EXPECT_EQ(Held(PropID::Energy), 5);
}

TEST_F(PauseDialogTest, RestartChargesOnceAndEndsThePause) {
  const engine::Handle<puzzle::Game> firstTry = Manager().Game();
  Pause();
  Tap("Root/Restart");
  // Lands while the ad is open: one "interstitial" line and a fall from 5 to 4 show that it did
  // not count.
  Tap("Root/Restart");
  EXPECT_EQ(Held(PropID::Energy), 5);
  FinishAd();
  EXPECT_EQ(TakeJournal(), (Lines{"+Pause", "interstitial", "Replay", "-Pause", "run lost"}));
  AwaitPlay();
  EXPECT_NE(Manager().Game(), firstTry.Get());
  EXPECT_EQ(Manager().CurrentLevel(), 7);
  EXPECT_EQ(Held(PropID::Energy), 4);
}

TEST_F(PauseDialogTest, HomeChargesAndEndsThePause) {
  Pause();
  Tap("Root/Home");
  FinishAd();
  // Going home ends the pause before anything else is reported, whereas a restart writes "Replay"
  // first.
  EXPECT_EQ(TakeJournal(), (Lines{"+Pause", "interstitial", "-Pause", "quit", "Home", "run lost"}));
  EXPECT_TRUE(AtHome());
  EXPECT_EQ(Held(PropID::Energy), 4);
}

TEST_F(PauseDialogTest, WithoutEnergyARestartWaitsForSomeButLeavingIsFree) {
  DB::Bag().SetProp("Energy", 0);
  Pause();
  Tap("Root/Restart");
  // Lack of gold leads to the store and leaves the pause dialog open; gotEnergy below then carries
  // on with the restart.
  world->noGoldForEnergy();
  EXPECT_EQ(Dialog(), "PauseDialog");
  DB::Bag().SetProp("Energy", 1);
  world->gotEnergy();
  game->Seconds(0.35);
  EXPECT_EQ(TakeJournal(), (Lines{"+Pause", "energy box", "NoGold Pause", "Replay", "-Pause", "run lost"}));

  AwaitPlay();
  Pause();
  Tap("Root/Home");
  FinishAd();
  EXPECT_TRUE(AtHome());
  // The restart spent the 1 energy, so leaving finds 0 and takes nothing.
  EXPECT_EQ(Held(PropID::Energy), 0);
}

TEST_F(PauseDialogTest, ActivityProgressIsGivenUpOnlyAfterAConfirmation) {
  world->goldBlocks = 3;
  Pause();
  Tap("Root/Home");
  EXPECT_EQ(Dialog(), "MakeSureReturnHome");
  EXPECT_EQ(TextAt("GoldBlocks/Block/Count"), "3");
  Tap("Root/Close");
  EXPECT_EQ(TakeJournal(), (Lines{"+Pause", "-Pause"}));
  EXPECT_EQ(Dialog(), "");
  EXPECT_EQ(Held(PropID::Energy), 5);

  Pause();
  Tap("Root/Restart");
  Tap("MakeSureRestartGame/Root/Confirm");
  FinishAd();
  // Here the pause ends before the ad is shown; without progress to lose it ends after the ad.
  EXPECT_EQ(TakeJournal(), (Lines{"+Pause", "-Pause", "interstitial", "Replay", "run lost"}));

  AwaitPlay();
  Pause();
  Tap("Root/Home");
  Tap("Root/Confirm");
  FinishAd();
  EXPECT_EQ(TakeJournal(), (Lines{"+Pause", "-Pause", "interstitial", "quit", "Home", "run lost"}));
  EXPECT_TRUE(AtHome());
  // Two charges from 5: one for the confirmed restart, one for going home.
  EXPECT_EQ(Held(PropID::Energy), 3);
}

TEST_F(PauseDialogTest, TheConfirmationShowsEachActivityInTurn) {
  // The last panel stays in view, so its name repeats: with 2 blocks and no medals the samples are
  // GoldBlocks, then RoadToRiches twice.
  const struct {
    bool medals;
    int blocks;
    Lines inView;
  } cases[] = {
      {false, 0, {"RoadToRiches", "RoadToRiches"}},
      {false, 2, {"GoldBlocks", "RoadToRiches", "RoadToRiches"}},
      {true, 2, {"MedalTipOne", "MedalTipTwo", "GoldBlocks", "RoadToRiches"}},
  };
  world->road = true;
  for (const auto& c : cases) {
    world->medalsTip = c.medals;
    world->goldBlocks = c.blocks;
    Pause();
    Tap("Root/Restart");
    game->Seconds(0.3);
    EXPECT_EQ(PanelsInView(static_cast<int>(c.inView.size())), c.inView);
    Tap("Root/Close");
  }
}

TEST_F(PauseDialogTest, ClosingAllDialogsEndsThePauseAndALateAdDoesNothing) {
  Pause();
  Tap("Root/Restart");
  // Closes the dialog while its ad is still open; the late answer must neither restart the level
  // nor charge energy.
  shell::LayerManager::Instance().GetLayerController(LayerEnum::Popup)->CloseAll();
  game->Frames(1);
  FinishAd();
  EXPECT_EQ(TakeJournal(), (Lines{"+Pause", "interstitial", "-Pause"}));
  EXPECT_EQ(Held(PropID::Energy), 5);
}

TEST_F(PauseDialogTest, TheButtonOpensNoSecondDialog) {
  Pause();
  // Presses the button directly, as the open dialog keeps an ordinary tap from reaching it.
  FindNode("Top/Stop")->GetComponent<shell::MButton>()->ClickSelf();
  EXPECT_EQ(TakeJournal(), (Lines{"+Pause"}));
}

TEST_F(PauseDialogTest, TheRetryDialogReportsTheChoice) {
  const auto note = [this](bool retry) { world->Note(retry ? "retry" : "give up"); };
  // The first message is a language key and is shown translated; "Plain" is shown as it stands.
  for (const auto& [message, shown, button] :
       {std::tuple{"Language868", "Time's up!", "Root/Retry"}, {"Plain", "Plain", "Root/Close"}}) {
    ShowRetryDialog(message, note);
    game->Seconds(0.35);
    EXPECT_EQ(TextAt("Root/Message"), shown);
    Tap(button);
  }
  EXPECT_EQ(TakeJournal(), (Lines{"retry", "give up"}));
}

}  // namespace
}  // namespace screens
