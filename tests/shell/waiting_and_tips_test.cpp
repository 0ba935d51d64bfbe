/*
 * Checks the waiting dialog, the tips and the message boxes as a player meets them. The tests open
 * one, let simulated time pass, then look up nodes, texts and buttons by path, while callbacks
 * write to the journal. Many deadlines are pinned by one look shortly before and one shortly
 * after, so a changed duration shows up here.
 */
#include "shell/kit/kit.h"
#include "shell/ports/store_port.h"
#include "shell/ui/boxes/make_sure_box.h"
#include "shell/ui/boxes/msg_box_dialog.h"
#include "shell/ui/boxes/no_wifi_box.h"
#include "shell/ui/common_dialogs.h"
#include "shell/ui/tips/mask_ctl.h"
#include "shell/ui/tips/tip_fade.h"
#include "shell/ui/tips/wait_tip.h"
#include "shell/ui/waiting_dialog.h"
#include "shell_fixture.h"

namespace shell {
namespace {

using namespace testing_support;
using WaitingTest = ShellTest;
using TipsTest = ShellTest;
using BoxesTest = ShellTest;

TEST_F(WaitingTest, ShowDelayAndTimeOut) {
  const struct {
    // destroyTime counts from the end of the showTime delay, so {2, 0.5} closes at 2.5. Zero or
    // less never closes the dialog. A negative showTime never shows the spinner and adds no delay,
    // so {3, -1} closes at 3.
    float destroyTime, showTime;
    double spinnerAt, closedAt;  // -1: never
  } cases[] = {{0, 0.5f, 0.5, -1}, {-1, 1, 1, -1}, {3, -1, -1, 3}, {2, 0.5f, 0.5, 2.5}, {1, 0, 0, 1}, {0, -1, -1, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.destroyTime << ", " << c.showTime);
    SceneMgr::OpenWaiting(c.destroyTime, c.showTime, Note("timed out"));
    double spinnerAt = -1, closedAt = -1;
    // 200 frames of 0.02 make 4 seconds, past the latest deadline of 3, so a -1 left over does
    // mean never.
    for (int frame = 1; frame <= 200 && closedAt < 0; ++frame) {
      game.Frames(1, 0.02);
      if (spinnerAt < 0 && FindNode("WaitingDialog/Spinner")) spinnerAt = frame * 0.02;
      if (!layers->IsLayerVisible(LayerEnum::Waiting)) closedAt = frame * 0.02;
    }
    EXPECT_NEAR(spinnerAt, c.spinnerAt, 0.03);
    EXPECT_NEAR(closedAt, c.closedAt, 0.03);
    SceneMgr::CloseWaiting();
    game.Frames(1);
    EXPECT_EQ(TakeJournal().size(), c.closedAt < 0 ? 0u : 1u);
    EXPECT_FALSE(layers->IsLayerVisible(LayerEnum::Waiting));
  }
}

TEST_F(WaitingTest, AReplacedOrClosedDialogNeverCallsBackEvenWhenDueInThatFrame) {
  SceneMgr::OpenWaiting(0.01f, 0, Note("replaced"));
  SceneMgr::OpenWaiting(0.01f, 0, Note("closed"));
  SceneMgr::CloseWaiting();
  // This one does run out, at 1 second, and opens a follow-up due at 2 seconds. Closing that at
  // 1.5 keeps it silent.
  SceneMgr::OpenWaiting(1, 0, [this] { SceneMgr::OpenWaiting(1, 0, Note("follow-up")); });
  game.Seconds(1.5);
  EXPECT_EQ(layers->GetLayer(LayerEnum::Waiting).Root->ChildCount(), 1u);
  SceneMgr::CloseWaiting();
  game.Seconds(1);
  EXPECT_TRUE(journal.empty());
}

TEST_F(WaitingTest, BlocksInputAtOnceAndShowsProgressOnlyWithTheSpinner) {
  CreateMsgBoxDialog("Hello", NoteAnswer());
  game.Seconds(0.4);
  WaitingDialog* dialog = SceneMgr::OpenWaiting(0, 0.5f);
  game.Frames(1);
  SceneMgr::SetWaitingProgress(0.456f);
  EXPECT_FALSE(Click("Yes"));
  EXPECT_EQ(dialog->imgMask->Alpha(), 0);
  EXPECT_FALSE(FindNode("WaitingDialog/Value"));
  game.Seconds(0.85);
  // Progress sent before the spinner was there put nothing on screen. 0.456 is cut to 45%, where
  // rounding would give 46%.
  SceneMgr::SetWaitingProgress(0.456f);
  EXPECT_EQ(TextAt("WaitingDialog/Value"), "45%");
  const glm::vec3 up = dialog->tfRoot->GetTransform().Up();
  EXPECT_NEAR(glm::degrees(std::atan2(up.x, up.y)), 90, 4);  // clockwise
}

TEST_F(WaitingTest, ThePurchaseFormEndsWhenTheStoreIsReadyOrTimesOut) {
  struct Store : StorePort {
    bool ready = false;
    bool IsInitialized() const override { return ready; }
  };
  Store& store = engine::Provide<StorePort>(std::make_unique<Store>());
  for (bool becomesReady : {false, true}) {
    SceneMgr::OpenWaiting(10, 0.5f, Note("timed out"), Note("ready"));
    EXPECT_EQ(TextAt("WaitingDialog/Value"), "LOADING......");
    game.Seconds(2);
    store.ready = becomesReady;
    game.Seconds(1);
    EXPECT_EQ(layers->IsLayerVisible(LayerEnum::Waiting), !becomesReady);
    // With the 3 seconds before, 11 have passed: enough for the 10 second limit after the 0.5
    // second delay, and for a wrong second call to show up after ready.
    game.Seconds(8);
  }
  EXPECT_EQ(journal, (Lines{"timed out", "ready"}));
}

TEST_F(TipsTest, ALaterWaitingTipGetsItsFullTime) {
  TipsWaitController::Instance().ShowWaitingTips(5);
  game.Seconds(4);
  // Shown at 4 seconds, this tip lasts until 9. The first one's time ends at 5 and must not close
  // it.
  TipsWaitController::Instance().ShowWaitingTips(5);
  game.Seconds(4.9);
  EXPECT_EQ(ContentOn(LayerEnum::Tip), "WaitTip");
  game.Seconds(0.2);
  EXPECT_EQ(ContentOn(LayerEnum::Tip), "");
}

TEST_F(TipsTest, TextTipsReplaceEachOtherAndCloseOnTheirOwnTimers) {
  ShowMsgTip("Not a key");
  EXPECT_EQ(TextAt("MsgTip/Plate/Text"), "Not a key");
  game.Seconds(1);
  ShowTipView("Language868");
  TipsWaitController::Instance().HideWaitingTips();
  // This reaches 2.9 seconds: the first tip's own time, between 2.65 and 2.75 seconds, has passed
  // without closing the second, which goes about 2 seconds after it was shown.
  game.Seconds(1.9);
  EXPECT_EQ(TextAt("TipView/Plate/Text"), "Time's up!");
  game.Seconds(0.2);
  EXPECT_EQ(ContentOn(LayerEnum::Tip), "");

  ShowMsgTip("Language868");
  game.Seconds(2.65);
  EXPECT_EQ(TextAt("MsgTip/Plate/Text"), "Time's up!");
  game.Seconds(0.1);
  EXPECT_EQ(ContentOn(LayerEnum::Tip), "");
}

TEST_F(TipsTest, AFloatingWordShowsIdlesLeavesAndCanBeUsedAgain) {
  engine::SceneObject* node = game->CreateObject("Word");
  auto* figure = node->AddComponent<engine::SkeletonFigure>();
  for (const char* name : {"show", "idle", "out"}) figure->AddAnimation(engine::AnimationClip(name, 0.2f));
  figure->AddSkin("1", [] {});
  auto* word = node->AddComponent<TipFade>(figure);
  for (int use = 0; use < 2; ++use) {
    word->PlayAnimation("1", {10, 20});
    EXPECT_THAT(node->Rect()->AnchoredPosition().y, testing::AllOf(testing::Ge(120), testing::Le(169)));
    for (int sample = 0; sample < 5; ++sample) {
      game.Seconds(0.15);
      // Samples fall at 0.15, 0.30, 0.45, 0.60 and 0.75 seconds. The show clip lasts 0.2, so the
      // second sample already finds idle.
      journal.push_back(node->ActiveSelf() ? figure->AnimationName() : "hidden");
    }
    EXPECT_EQ(TakeJournal(), (Lines{"show", "idle", "idle", "out", "hidden"}));
  }
}

TEST_F(TipsTest, AMaskShowsItsIconLateAndHidingCancelsIt) {
  engine::Image* background = kit::TouchArea(layers->GetLayer(LayerEnum::Main).Root, "Mask");
  auto* mask = background->Object().AddComponent<MaskCtl>(background, kit::Node(background, "Icon"));
  EXPECT_FALSE(FindNode("Mask"));
  mask->Show(1, true);
  game.Seconds(0.9);
  EXPECT_TRUE(FindNode("Mask") && !FindNode("Mask/Icon") && background->RaycastTarget());
  game.Seconds(0.2);
  EXPECT_TRUE(FindNode("Mask/Icon"));
  // Hide must cancel the icon due a second after this call. In the last Show, -1 asks for no icon
  // and false for a mask that lets taps through.
  mask->Show(1, true);
  mask->Hide(true);
  mask->Show(-1, false);
  game.Seconds(2);
  EXPECT_TRUE(FindNode("Mask") && !FindNode("Mask/Icon") && !background->RaycastTarget());
}

TEST_F(BoxesTest, AMessageBoxAnswersAfterItHasClosed) {
  const struct {
    bool twoButtons;
    const char *button, *answer;
  } cases[] = {{true, "Yes", "yes"}, {true, "No", "no"}, {false, "Yes", "yes"}, {false, "Close", "no"}};
  for (const auto& c : cases) {
    CreateMsgBoxDialog("Language868", NoteAnswer(), c.twoButtons, c.twoButtons ? "Language202" : "");
    game.Seconds(0.35);
    EXPECT_EQ(TextAt("Root/Message"), "Time's up!");
    EXPECT_EQ(TextAt("Banner/Title"), c.twoButtons ? "Remove member" : "Notice");
    EXPECT_EQ(TextAt("Yes/Text"), c.twoButtons ? "Yes" : "OK");
    EXPECT_EQ(FindNode("Root/No") != nullptr, c.twoButtons);
    // A lone Yes stands in the middle of the 720 wide screen; next to No it is moved aside.
    EXPECT_EQ(ScreenCenter(*FindNode("Root/Yes")).x == 360, !c.twoButtons);
    ASSERT_TRUE(Click(c.button));
    EXPECT_TRUE(journal.empty());
    game.Seconds(0.35);
    EXPECT_EQ(TakeJournal(), Lines{c.answer});
    EXPECT_EQ(ContentOn(LayerEnum::Popup), "");
  }
}

TEST_F(BoxesTest, AConfirmationBoxRunsOnlyItsLatestActions) {
  auto* box = SceneMgr::AddTopNode<MakeSureBox>(MakeSureBox::kPath);
  box->InitData("Language583", Note("old red"), Note("old green"));
  // Replaces both actions: the null one leaves Red clickable but without effect, and the old pair
  // is dropped.
  box->InitData("Language868", nullptr, Note("green"));
  EXPECT_TRUE(Click("Red") && Click("Green"));
  EXPECT_EQ(journal, Lines{"green"});
  EXPECT_EQ(TextAt("Root/Description"), "Time's up!");
}

TEST_F(BoxesTest, TheNoNetworkBoxClosesBeforeARetryAndAfterARefusal) {
  for (const char* button : {"Retry", "Close"}) {
    SceneMgr::AddTopNode<NoWifiBox>(NoWifiBox::kPath)->CallBack = [this](bool retry) {
      // Notes what is on the popup layer during the call: nothing on a retry, the box itself on a
      // refusal.
      journal.push_back((retry ? "retry:" : "close:") + ContentOn(LayerEnum::Popup));
    };
    ASSERT_TRUE(Click(button));
    EXPECT_EQ(ContentOn(LayerEnum::Popup), "");
  }
  EXPECT_EQ(journal, (Lines{"retry:", "close:NoWifiBox"}));
}

}  // namespace
}  // namespace shell
