/*
 * Drives the battle pass screens inside a running app and reads the results back from the scene
 * tree by node path, so a renamed node breaks these tests as surely as changed behaviour. The
 * fixture opens an issue, and each test then changes the pass record, the clock or a screen. Most
 * let frames or seconds run before looking, because the screens catch up as the app runs. Where a
 * check follows an action with no frame in between, the immediate effect is itself what is being
 * tested.
 */
#include <gtest/gtest.h>

#include "activities/battle_pass/battle_pass_fixture.h"
#include "activities/battle_pass/battle_pass_screens.h"
#include "data/records/bag.h"
#include "engine/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/events/dispatcher_mgr.h"
#include "screens/ports/level_end_widgets_port.h"
#include "shell/ui/layer_enum.h"
#include "store/catalogue/direct_purchase_ref.h"
#include "store/catalogue/store_info.h"
#include "store/ports/battle_pass_port.h"
#include "support/pointer_driver.h"

namespace activities::testing_pass {
namespace {

using testing_support::ContentOn;
using testing_support::FindNode;

// Holds the helpers that put one screen up and find its parts. The issue is opened in the
// constructor, 36000 seconds after kDay0, so a test body starts inside a running issue.
class PassScreensTest : public BattlePassTest {
 protected:
  PassScreensTest() { StartIssue(kDay0 + 10 * 3600); }

  // Builds the entrance on a fresh "Home" object and remembers that object in slot. EntranceTime()
  // and Finished() look below slot without a null check, so this has to run before either of them.
  BattlePassActivityEntrance* Entrance() {
    engine::SceneObject* home = app->CreateObject("Home");
    slot = home;
    return BuildBattlePassEntrance(*home);
  }
  std::string EntranceTime() const { return slot->Find("Time/Text")->GetComponent<engine::Text>()->GetText(); }
  bool Finished() const { return slot->Find("Finished")->ActiveSelf(); }

  // Opens the dialog the way the game does, through the controller, and runs half a second before
  // looking the node up. The returned pointer belongs to a scene object, so don't use it after the
  // dialog has closed.
  BattlePassDialog* Dialog() {
    BattlePassController::OpenBattlePassDialog(false);
    app.Seconds(0.5);
    return FindNode("BattlePassDialog")->GetComponent<BattlePassDialog>();
  }
  // The list row of a tier, the title being row 0.
  static BattlePassItem* Tier(int level) {
    // The title takes row 0, so tier 0 sits in row 1 and tier 2 in row 3. A missing list, view or
    // row gives null, which is why callers assert on the first tier they fetch.
    engine::SceneObject* list = FindNode("BattlePassDialog/Root/List");
    auto* view = list ? list->GetComponent<BattlePassScrollView>() : nullptr;
    engine::SceneObject* row = view ? view->List()->RowOf(level + 1) : nullptr;
    return row ? row->GetComponent<BattlePassItem>() : nullptr;
  }
  static BattlePassButtomItem* Bottom() {
    engine::SceneObject* node = FindNode("Content/Bottom");
    return node ? node->GetComponent<BattlePassButtomItem>() : nullptr;
  }
  // Reads the language key of the open tip and uses the tip up. One frame lets it appear; after
  // Close() two more let it go, so the next call can't find the tip of an earlier tap.
  std::string TipKey() {
    app.Frames(1);
    engine::SceneObject* node = FindNode("BattlePassActivityRewardTip");
    auto* tip = node ? node->GetComponent<BattlePassActivityRewardTip>() : nullptr;
    std::string key = tip ? tip->Key() : "";
    if (tip) tip->Close();
    app.Frames(2);
    return key;
  }
  // What the store's delivery of the pass does.
  void Deliver() {
    // The row has to be installed before Init(), since the purchase is then looked up by its id
    // 501. The pass is marked bought before tier 0's paid reward is collected, and the event goes
    // out last, so a listener that reads the record finds the purchase already in it.
    testing_support::InstallConfig<store::DirectPurchaseConfig>("501,501,3,Trovix Pass,0,,,\n");
    auto& purchases = engine::Service<store::DirectPurchaseRef>();
    purchases.Init();
    pass.BoughtBattlePass();
    pass.CollectCostReward(0);
    store::StoreInfo info;
    info.directPurchase = purchases[501];
    foundation::DispatcherMgr::Emit("BuySuccessCallBack", info);
  }

  // Null until Entrance() runs. The banner test declares a local of the same name, which hides
  // this one there.
  engine::SceneObject* slot = nullptr;
};

TEST_F(PassScreensTest, CountdownsShowDaysAndHoursFromADayOnElseTheClock) {
  engine::Text* text = app->CreateObject("Time")->AddComponent<engine::Text>();
  // One day, five hours and 59 seconds reads "1d 5h": the seconds are dropped once a day is left.
  // Below a day the clock form takes over, and a negative rest is shown as zero.
  WritePassCountdown(text, kDay + 5 * 3600 + 59);
  EXPECT_EQ(text->GetText(), "1d 5h");
  WritePassCountdown(text, 3 * 3600);
  EXPECT_EQ(text->GetText(), "03:00:00");
  WritePassCountdown(text, -5);
  EXPECT_EQ(text->GetText(), "00:00:00");

  // The clock moves before the entrance is built, so its first text already counts from three
  // hours. Half a second later 10799.5 seconds remain, shown as 02:59:59, and one second more
  // gives 02:59:58.
  At(pass.EndTimestamp() - 3 * 3600);
  BattlePassActivityEntrance* entrance = Entrance();
  ASSERT_TRUE(entrance->UpdateInfo());
  EXPECT_EQ(EntranceTime(), "03:00:00");
  app.Seconds(0.5);
  EXPECT_EQ(EntranceTime(), "02:59:59");
  app.Seconds(1);
  EXPECT_EQ(EntranceTime(), "02:59:58");
}

// Tier 0's free reward is open from the start of the issue and is left unclaimed here. That one
// reward keeps the entrance up, marked finished and with its red dot, a minute after the end.
// Claiming still works then, and once it is done the entrance hides and UpdateInfo() returns
// false.
TEST_F(PassScreensTest, TheEntranceStaysAfterTheEndUntilTheLastClaim) {
  BattlePassActivityEntrance* entrance = Entrance();
  ASSERT_TRUE(entrance->UpdateInfo());
  EXPECT_FALSE(Finished());
  At(pass.EndTimestamp() + 60);
  app.Frames(1);
  EXPECT_TRUE(slot->ActiveSelf());
  EXPECT_TRUE(Finished());
  EXPECT_TRUE(slot->Find("Button/RedDot")->ActiveSelf());
  ASSERT_TRUE(pass.ClaimNormalReward(0));
  app.Frames(1);
  EXPECT_FALSE(slot->ActiveSelf());
  EXPECT_FALSE(entrance->UpdateInfo());
}

// Raised over the home screen: its override order, 0 when it is drawn with the rest of its layer.
int RaisedOrder(const engine::SceneObject* node) {
  // A missing node or canvas also gives 0, so a result of 0 doesn't prove that the node exists.
  // The tests look the nodes up and use them directly beforehand.
  const auto* canvas = node ? node->GetComponent<engine::Canvas>() : nullptr;
  return canvas && canvas->OverrideSorting() ? canvas->SortingOrder() : 0;
}

TEST_F(PassScreensTest, TheEntranceIsRaisedOverTheHomeOnlyWhileItsGuideRunsAndNeverOverADialog) {
  BattlePassActivityEntrance* entrance = Entrance();
  ASSERT_TRUE(entrance->UpdateInfo());
  engine::SceneObject* button = slot->Find("Button");
  engine::SceneObject* mask = slot->Find("GuideMask");
  EXPECT_EQ(RaisedOrder(button), 0);
  EXPECT_FALSE(mask->ActiveSelf());

  entrance->StartBattlePassGuid();
  app.Frames(1);
  ASSERT_TRUE(mask->ActiveSelf());
  // Both bounds are strict: an order equal to Main would not lift the node over the home screen,
  // and one equal to Popup would compete with the dialogs.
  for (const engine::SceneObject* node : {mask, button}) {
    EXPECT_GT(RaisedOrder(node), shell::LayerEnum::Main) << node->Name() << " over the home screen";
    EXPECT_LT(RaisedOrder(node), shell::LayerEnum::Popup) << node->Name() << " under the dialogs";
  }
  EXPECT_GT(button->SiblingIndex(), mask->SiblingIndex()) << "the entrance over its mask";

  // The guide goes on in the dialog, or ends there: the entrance is lowered and its mask goes.
  BattlePassController::Instance().SetGudiStage(BattlePassController::GuidType::GetFreeReward);
  app.Frames(1);
  EXPECT_EQ(RaisedOrder(button), 0);
  EXPECT_EQ(RaisedOrder(mask), 0);
  EXPECT_FALSE(mask->ActiveSelf());
  EXPECT_FALSE(slot->Find("Arrow")->ActiveSelf());

  // Runs the guide a second time from the lowered state, so this covers restarting as well as the
  // other way out, GuidFinished() instead of a change of stage.
  entrance->StartBattlePassGuid();
  app.Frames(1);
  BattlePassController::Instance().GuidFinished();
  app.Frames(1);
  EXPECT_EQ(RaisedOrder(button), 0) << "a guide that ended elsewhere";
  EXPECT_FALSE(mask->ActiveSelf());
}

TEST_F(PassScreensTest, TierTapsTellWhyNothingCanBeClaimed) {
  pass.AddKey();  // tier 1 unlocked; tier 2 locked, its free side without a box
  ASSERT_TRUE(pass.ClaimNormalReward(0));
  Dialog();
  ASSERT_NE(Tier(1), nullptr);
  // Each key stands for one reason: 360 for the paid side of an unlocked tier while the pass isn't
  // bought, 361 for a locked tier, 359 for a free reward already taken. Tier 0 gives the last one
  // because it was claimed before the dialog opened.
  Tier(1)->ClickCostButton();
  EXPECT_EQ(TipKey(), "Language360");
  Tier(2)->ClickNormalButton();
  EXPECT_EQ(TipKey(), "Language361");
  Tier(2)->CheckIsLock();
  EXPECT_EQ(TipKey(), "Language361");
  Tier(0)->ClickNormalButton();
  EXPECT_EQ(TipKey(), "Language359");
}

TEST_F(PassScreensTest, AClaimGrantsAtTheTapEvenWhenTheDialogClosesAtOnce) {
  pass.AddKey();
  Dialog();
  BattlePassItem* tier = Tier(1);
  ASSERT_NE(tier, nullptr);
  const int gold = DB::Bag().GetProp(data::PropID::Money);
  // No frame runs between the two calls, so the second has to be refused by the record itself and
  // not by a button that was hidden meanwhile. The gold rises by 20 once.
  tier->GetNormalReward();
  tier->GetNormalReward();  // a double tap
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money) - gold, 20);
  EXPECT_TRUE(pass.IsNormalRewardCollected(1));
  EXPECT_EQ(ContentOn(shell::LayerEnum::Popup), "RewardsDialog") << "it only shows what was granted";
  // The issue ends under the rewards dialog; what it shows was granted already.
  At(pass.EndTimestamp() + 1);
  ASSERT_TRUE(pass.ClaimNormalReward(0));
  app.Seconds(1);
  // Tier 1's 20 and the 10 of tier 0, claimed after the end, make 30. Had the rewards dialog paid
  // again while the second ran, the sum would be higher.
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money) - gold, 30);
}

TEST_F(PassScreensTest, ThePurchaseUnlocksThePaidSideOfAnOpenDialog) {
  pass.AddKey();
  BattlePassDialog* dialog = Dialog();
  BattlePassItem* tier = Tier(1);
  ASSERT_NE(tier, nullptr);
  EXPECT_TRUE(FindNode("Item/Paid/PaidLock")->ActiveSelf());
  EXPECT_FALSE(tier->Object().Find("Paid/Claim")->ActiveSelf());
  Deliver();
  // Checked without running a frame: the event alone starts the unlock animation and shows the
  // claim button. The lock itself stays until the animation has played, which the second below
  // allows for.
  EXPECT_EQ(tier->Object().Find("Paid/PaidLock")->GetComponent<engine::SkeletonFigure>()->AnimationName(), "unlock");
  EXPECT_TRUE(tier->Object().Find("Paid/Claim")->ActiveSelf());
  app.Seconds(1);
  EXPECT_FALSE(tier->Object().Find("Paid/PaidLock")->ActiveSelf());
  EXPECT_FALSE(dialog->Object().Find("Root/Buy")->ActiveSelf());
}

TEST_F(PassScreensTest, TheBottomRowClaimsOnlyWithTheLastTierAndThePass) {
  // Closes a dialog left open, opens a new one and scrolls down to the bottom row, so each answer
  // comes from a row built on the current record. A row that isn't there counts as not showing its
  // button.
  const auto shows = [this] {
    engine::SceneObject* dialog = FindNode("BattlePassDialog");
    if (dialog) dialog->GetComponent<BattlePassDialog>()->Close();
    app.Frames(2);
    Dialog();
    FindNode("BattlePassDialog/Root/List")->GetComponent<BattlePassScrollView>()->JumpTo(5);
    app.Frames(2);
    BattlePassButtomItem* bottom = Bottom();
    return bottom && bottom->Object().Find("Get")->ActiveSelf();
  };
  EXPECT_FALSE(shows());
  for (int i = 0; i < 4; ++i) pass.AddKey();
  ASSERT_EQ(Record().UnlockLevel(), 2);
  EXPECT_FALSE(shows()) << "not bought";
  pass.BoughtBattlePass();
  EXPECT_TRUE(shows());
  const int gold = DB::Bag().GetProp(data::PropID::Money);
  BattlePassButtomItem* bottom = Bottom();
  ASSERT_TRUE(testing_support::Click(bottom->Object().Find("Get")));
  // The 500 gold arrives with the click, before the rewards dialog is received. That dialog is
  // then dismissed so that shows() can open the pass dialog afresh.
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money) - gold, 500);
  EXPECT_FALSE(bottom->Object().Find("Get")->ActiveSelf());
  app.Seconds(1);
  ASSERT_TRUE(testing_support::Click("RewardsDialog/Receive"));
  app.Seconds(1);
  EXPECT_FALSE(shows()) << "taken";
}

TEST_F(PassScreensTest, TheDialogClosesItselfOnceTheIssueEndedWithNothingLeft) {
  // The object is kept by reference for the checks while the dialog stays open. After the last
  // claim it may be gone, so the final check asks the popup layer instead.
  engine::SceneObject& dialog = Dialog()->Object();
  EXPECT_TRUE(dialog.Find("Root/Buy")->ActiveSelf());
  At(pass.EndTimestamp() + 1);
  app.Frames(2);
  EXPECT_EQ(ContentOn(shell::LayerEnum::Popup), "BattlePassDialog") << "the first tier's reward is left";
  EXPECT_FALSE(dialog.Find("Root/Buy")->ActiveSelf());
  EXPECT_FALSE(dialog.Find("Root/Countdown")->ActiveSelf());
  ASSERT_TRUE(pass.ClaimNormalReward(0));
  app.Seconds(0.5);
  EXPECT_EQ(ContentOn(shell::LayerEnum::Popup), "");
}

TEST_F(PassScreensTest, AKeyBarOfATierThatNeedsNoKeysIsFull) {
  // InitData() follows the new table so that the manager works from these rows before the dialog
  // opens. With 0 of 0 keys a plain division has no usable result, and the bar is expected to be
  // full.
  testing_support::InstallConfig<ShortBattlePassRewardConfig>("1,0,1,1,0:10,,,\n2,1,1,0,0:20,,10:1,\n3,2,1,0,,,0:5,\n");
  pass.InitData();
  Dialog();
  EXPECT_EQ(testing_support::TextAt("Progress/Keys"), "0/0");
  EXPECT_FLOAT_EQ(FindNode("Progress/Bar/Fill")->GetComponent<engine::Image>()->FillAmount(), 1.f);
}

TEST_F(PassScreensTest, TheTipListsRewardsWithTheirCounts) {
  engine::SceneObject* target = app->CreateObject("Target");
  target->MakeRect();
  BattlePassActivityRewardTip* tip = BattlePassActivityRewardTip::Open();
  ASSERT_NE(tip, nullptr);
  data::IntMap rewards;
  // The two props are written differently: a count of 2 becomes "X2", while 30 of prop 21 is a
  // time and becomes "30m".
  rewards[10] = 2;
  rewards[21] = 30;
  tip->ShowReward(*target, rewards);
  app.Frames(1);
  std::vector<std::string> counts;
  for (const BattlePassRewardItem* item : tip->Object().GetComponentsInChildren<BattlePassRewardItem>())
    counts.push_back(item->Object().Find("Count")->GetComponent<engine::Text>()->GetText());
  EXPECT_EQ(counts, (std::vector<std::string>{"X2", "30m"}));
  EXPECT_FALSE(tip->Object().Find("Bubble/Word")->ActiveSelf());
  const glm::vec2 away = testing_support::ScreenCenter(*tip->Object().Find("Outside")) + glm::vec2(200, 300);
  testing_support::PressAt(away);
  app.Frames(2);
  EXPECT_EQ(ContentOn(shell::LayerEnum::Tip), "") << "the first press anywhere closes it";
}

TEST_F(PassScreensTest, TheStoresPassItemHidesOnceTheIssueEnds) {
  engine::SceneObject* list = app->CreateObject("Items");
  engine::SceneObject* stall = app->CreateObject("Stall", list);
  engine::SceneObject* item = app->CreateObject("StoreBattlePassPropGift", stall);
  engine::Service<store::BattlePassPort>().AttachStoreItem(*item);
  ASSERT_NE(item->GetComponent<BattlePassStoreItem>(), nullptr);
  app.Frames(2);
  EXPECT_TRUE(item->ActiveSelf());
  // The clock stands exactly on the end timestamp, so that second already counts as ended. The
  // stall around the item goes too, which leaves no blank place in the list.
  At(pass.EndTimestamp());
  app.Frames(1);
  EXPECT_FALSE(item->ActiveSelf());
  EXPECT_FALSE(stall->ActiveSelf());
}

TEST_F(PassScreensTest, TheStoreIsToldThePaidSideOfTheCurrentIssueWithTheUltimateReward) {
  using Rows = std::vector<std::pair<int, int>>;
  const store::BattlePassPort& port = engine::Service<store::BattlePassPort>();
  // The rewards are merged by prop id, in rising order. The second check changes the stored pool
  // without reopening the issue, so the port has to read the record at each call and not keep an
  // earlier answer.
  EXPECT_EQ(port.PaidRewards(), (Rows{{0, 500}, {10, 1}, {11, 2}}));
  DB::BattlePass().SetRewardsPool(2);
  EXPECT_EQ(port.PaidRewards(), (Rows{{10, 2}})) << "the stored pool's";
}

TEST_F(PassScreensTest, TheVictoryBannerHidesOnThePurchase) {
  engine::SceneObject* slot = app->CreateObject("OfferBanner");
  slot->MakeRect();
  engine::Service<screens::LevelEndWidgetsPort>().ShowBattlePassBanner(*slot);
  auto* banner = slot->GetComponentInChildren<BattlePassActivaceBanner>();
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->Object().ActiveSelf());
  // The banner has to hide during the event, as no frame runs before the check.
  Deliver();
  EXPECT_FALSE(banner->Object().ActiveSelf());
}

}  // namespace
}  // namespace activities::testing_pass
