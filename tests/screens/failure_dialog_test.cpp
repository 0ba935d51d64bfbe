/*
 * Plays a level until it is lost and checks what the failure dialog then offers: reviving for
 * gold, by video or by a gift, restarting, and leaving. Each test starts a level, lets the time
 * run out or ends the game, and taps nodes by name. The journal records dialogs opening and
 * closing, videos, revives and lost runs in order, and TakeJournal is compared to prove that each
 * happened once and in the right sequence.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "level_end_fixture.h"
#include "play/flow/revive_config.h"
#include "play/flow/revive_manager.h"
#include "shell/widgets/m_button.h"
#include "support/time_zone.h"

namespace screens {
namespace {

struct FailureDialogTest : LevelEndTest {
  void Start(int passedLevel = 11, const char* revives = "1,0,100,45\n2,1,150,20\n") {
    Play(passedLevel);
    InstallConfig<play::ReviveConfig>(revives);
    play::ReviveManager::Instance().InitData();
  }
  // A quota of -1 means videos without limit and 0 means none are offered; left is what the player
  // still has.
  static void SetAdQuota(int quota, int left) {
    EditConfig<data::AdsConst>().ReviveAdNum = quota;
    DB::User().SetSurReviveAdNum(left);
  }
  // The default wait outlasts the opening, during which taps are ignored and the close button is
  // not there yet. Shorter waits are for tests that look at the opening itself.
  void RunOutOfTime(double thenWait = 2.1) {
    Manager().Game()->SetTimer(0.01f);
    game->RunUntil([] { return Dialog() == "FailureDialog"; });
    game->Seconds(thenWait);
  }
  static bool Usable(const char* button) { return FindNode(button)->GetComponent<shell::MButton>()->Interactable(); }
};

TEST_F(FailureDialogTest, AGoldReviveAddsTheTimeItShowsAndTheNextOneCostsMore) {
  Start();
  DB::Bag().SetProp("Money", 100);
  RunOutOfTime(0.5);
  EXPECT_FALSE(Click("GoldRevive"));  // the opening second
  game->Seconds(1.2);
  EXPECT_FALSE(FindNode("Root/Close"));
  EXPECT_FALSE(MusicPlays());
  EXPECT_EQ(TextAt("Reason/Text"), "Time's up!");
  EXPECT_EQ(TextAt("Root/AddTimes"), "+45s");
  Tap("GoldRevive");
  EXPECT_EQ(TakeJournal(), (Lines{"+Failure", "revive Gold1", "-Failure"}));
  EXPECT_EQ(Held(PropID::Money), 0);
  EXPECT_EQ(Held(PropID::Energy), 5);
  EXPECT_NEAR(Manager().Timer(), 45, 0.2);
  EXPECT_TRUE(Manager().Playing() && !Manager().Pausing() && MusicPlays());

  RunOutOfTime();
  EXPECT_EQ(TextAt("GoldRevive/Price"), "150");
  EXPECT_EQ(TextAt("Root/AddTimes"), "+20s");
}

TEST_F(FailureDialogTest, TooLittleGoldLeadsToTheStoreOrToAGiftThatRevives) {
  Start();
  DB::Bag().SetProp("Money", 99);
  RunOutOfTime();
  Tap("GoldRevive");
  EXPECT_EQ(Dialog(), "FailureDialog");
  world->buysGift = true;
  Tap("GoldRevive");
  // The first tap leads to the store and revives nothing. The second buys the gift, which revives
  // without touching the 99 coins.
  EXPECT_EQ(TakeJournal(), (Lines{"+Failure", "store", "revive Gift1", "-Failure"}));
  EXPECT_EQ(Held(PropID::Money), 99);
}

TEST_F(FailureDialogTest, WithoutAVideoOrGoldThePlayerIsToldAndTheOfferStaysUsable) {
  Start();
  engine::ResetService<play::AdsPort>();
  engine::ResetService<shell::StorePort>();
  RunOutOfTime();
  Tap("AdRevive");
  Tap("MsgBoxDialog/Root/Yes");
  Tap("GoldRevive");
  EXPECT_EQ(TextAt("MsgTip"), "You don't have enough coins.");
  EXPECT_TRUE(Usable("AdRevive"));
  EXPECT_EQ(FindNode("GoldRevive")->GetComponent<engine::CanvasGroup>()->Alpha(), 1);
  EXPECT_EQ(FindNode("AdRevive")->GetTransform().LocalScale().x, 1);
}

TEST_F(FailureDialogTest, AnOfferWithoutSecondsStillGivesTimeAfterATimeOut) {
  // This row has a price of 0 and 0 seconds, so the revive costs nothing and the time must come
  // from nReviveTime.
  Start(11, "1,0,0,0\n");
  data::cf_const::Instance().nReviveTime = 33;
  RunOutOfTime();
  EXPECT_EQ(TextAt("Root/AddTimes"), "+33s");
  Tap("GoldRevive");
  EXPECT_NEAR(Manager().Timer(), 33, 0.2);
}

TEST_F(FailureDialogTest, OnlyAWatchedVideoRevivesAndUsesTheQuota) {
  Start();
  SetAdQuota(3, 2);
  RunOutOfTime();
  Tap("AdRevive");
  EXPECT_FALSE(Usable("GoldRevive"));
  FinishAd("fail");
  // A failed video costs nothing, so the count is still 2 and the player may try again.
  EXPECT_EQ(TextAt("AdRevive/Left"), "2");
  Tap("AdRevive");
  FinishAd();
  EXPECT_EQ(TakeJournal(), (Lines{"+Failure", "video", "video", "revive Ad1", "-Failure"}));
  EXPECT_EQ(DB::User().SurReviveAdNum(), 1);
  EXPECT_NEAR(Manager().Timer(), 45, 0.2);

  SetAdQuota(-1, 0);
  RunOutOfTime();
  EXPECT_FALSE(FindNode("AdRevive/Left") || FindNode("Countdown"));
  Tap("AdRevive");
  FinishAd();
  // Without a limit the stored count is neither needed nor lowered.
  EXPECT_EQ(DB::User().SurReviveAdNum(), 0);
  EXPECT_TRUE(Manager().Playing());

  SetAdQuota(0, 0);
  RunOutOfTime();
  EXPECT_FALSE(FindNode("AdRevive") || FindNode("FreeGold"));
  EXPECT_TRUE(Click("GoldRevive"));
}

TEST_F(FailureDialogTest, TheClosingDialogStartsNoSecondVideo) {
  Start();
  SetAdQuota(3, 3);
  RunOutOfTime();
  Tap("AdRevive");
  // The result is delivered directly and the button clicked without letting time pass, so the
  // dialog is still closing. The journal therefore has no closing entry yet, and a second video
  // would show up in it.
  world->ad("succ");
  FindNode("AdRevive")->GetComponent<shell::MButton>()->ClickSelf();
  EXPECT_EQ(TakeJournal(), (Lines{"+Failure", "video", "revive Ad1"}));
}

TEST_F(FailureDialogTest, AUsedUpQuotaCountsDownToLocalMidnightAndRefillsOnANewUtcDay) {
  const ScopedTimeZone zone("Asia/Kolkata");
  Start();
  SetAdQuota(3, 0);
  // The zone is five and a half hours ahead of UTC, so local midnight falls at 18:30 UTC. The
  // countdown runs out and starts again there, but the button stays unusable because the UTC day
  // has not changed. One day later it has, and the quota is back at 3.
  game->clock->Advance((6 * 3600 + 30 * 60 - 5) * 1000);  // five seconds before local midnight
  RunOutOfTime();
  EXPECT_EQ(TextAt("Countdown"), "00:00:03");
  game->clock->Advance(5000);
  game->Seconds(3);
  EXPECT_EQ(TextAt("Countdown"), "24:00:00");
  EXPECT_FALSE(Usable("AdRevive"));

  game->clock->Advance(24 * 3600 * 1000);
  game->Frames(1, 24 * 3600);
  EXPECT_TRUE(Usable("AdRevive"));
  EXPECT_EQ(TextAt("AdRevive/Left"), "3");
  EXPECT_FALSE(FindNode("Countdown"));
}

TEST_F(FailureDialogTest, ABlockedBoardIsNamedAndDealtAgainByTheRevive) {
  Start();
  DB::Bag().SetProp("Money", 100);
  const int goods = Manager().Game()->TotalProductCount();
  // Ending the game with time left makes a blocked board the reason.
  Manager().Game()->End(false);
  game->Seconds(2.1);
  EXPECT_EQ(TextAt("Reason/Text"), "Out of space!");
  EXPECT_TRUE(FindNode("OutOfSpace") && FindNode("ManyLeft") && !FindNode("OutOfTime") && !FindNode("FewLeft"));
  Tap("GoldRevive");
  game->Seconds(2);
  EXPECT_TRUE(Manager().Playing() && !Manager().Game()->IsEnd());
  // The new deal may put triples side by side.
  EXPECT_EQ(Manager().Game()->TotalProductCount(), goods - 3 * Manager().Game()->ComboCount());
}

TEST_F(FailureDialogTest, ProgressCountsTheStagesAlreadyPassed) {
  Start(9);
  puzzle::Game& level = *Manager().Game();
  ASSERT_EQ(level.StageInfos().size(), 2u);
  // The first stage's total must be read before SetCurrentStage changes the current row. Row
  // totals count groups of three while the product counts are single goods, hence the divisions by
  // 3.
  const int first = level.LevelData().TotalProductCount, all = level.AllProductCount() / 3;
  level.SetCurrentStage(1);
  const int done = first + level.CompleteProductCount() / 3;
  level.End(false);
  game->Frames(2);
  EXPECT_EQ(TextAt("Reason/Count"), std::to_string(done) + "/" + std::to_string(all));
  EXPECT_NEAR(FindNode("Reason/Progress/Fill")->GetComponent<engine::Image>()->FillAmount(), 1.0 * done / all, 1e-4);
}

TEST_F(FailureDialogTest, TheActivityPanelsTakeTurnsAndTheReasonReturns) {
  Start();
  world->medalsTip = world->road = world->victoriesRunning = true;
  RunOutOfTime(0.7);
  EXPECT_TRUE(FindNode("StreakTip"));
  // After one round of panels the reason comes back and stays.
  EXPECT_EQ(PanelsInView(6), (Lines{"Reason", "MedalTipOne", "MedalTipTwo", "RoadToRiches", "Reason", "Reason"}));
}

TEST_F(FailureDialogTest, RestartingChargesOnceAndEndsThePause) {
  Start();
  RunOutOfTime();
  Tap("Root/Close");
  EXPECT_EQ(TextAt("RestartInFailDialog/Root/Banner/Title"), "Level 12");
  EXPECT_EQ(TextAt("Well/Reason"), "Time's up!");
  // Opening the restart question has not yet recorded a loss.
  EXPECT_EQ(TakeJournal(), Lines{"+Failure"});
  Tap("Root/Restart");
  Tap("Root/Close");  // too late
  FinishAd();
  EXPECT_EQ(TakeJournal(), (Lines{"interstitial", "-Failure", "run lost"}));
  AwaitPlay();
  // Energy falls from 5 to 4, so the late tap on close did not charge a second time.
  EXPECT_EQ(Held(PropID::Energy), 4);
  EXPECT_TRUE(Manager().Timer() > 10 && MusicPlays());
}

TEST_F(FailureDialogTest, LeavingRecordsTheLossOnceEvenWithoutAReviveTable) {
  Start(11, "");
  RunOutOfTime();
  EXPECT_FALSE(Usable("GoldRevive") || Usable("AdRevive"));
  // The first tap opens the restart question, the second leaves, and the third must not record the
  // loss again.
  Tap("Root/Close");
  Tap("Root/Close");
  Tap("Root/Close");
  // A failed interstitial must still let the player get home.
  FinishAd("fail");
  EXPECT_EQ(TakeJournal(), (Lines{"+Failure", "run lost", "interstitial", "-Failure"}));
  EXPECT_TRUE(AtHome());
  EXPECT_EQ(Held(PropID::Energy), 4);
}

}  // namespace
}  // namespace screens
