/*
 * Exercises the treasure chain against a scripted store and a settable clock: which window and
 * reward group are current, which table row each step maps to, and how the dialog, its cards and
 * the entrance follow. The base fixture installs a seven-day schedule and a two-group reward
 * table, and the dialog fixture then pins group 1 so that exact steps and sums can be expected.
 * Tests steer the code by moving the clock, writing the player's record and delivering orders by
 * hand. Changes to the record are seen by the manager directly, while a changed reward table is
 * followed by a new group choice before its rows are expected.
 */
#include <gtest/gtest.h>

#include "activities/endless_treasure/endless_treasure_manager.h"
#include "activities/endless_treasure/endless_treasure_screens.h"
#include "activities/install.h"
#include "data/config/activity_info_config.h"
#include "data/records/bag.h"
#include "data/records/endless_treasure_data.h"
#include "data/records/user.h"
#include "economy/install.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "shell/install.h"
#include "shell/ports/store_port.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"
#include "support/pointer_driver.h"
#include "support/ui_layers.h"

namespace activities {
namespace {

using data::DB;
using data::PropID;
using namespace testing_support;

// The schedule row writes this moment as 20240304000000. Kolkata is 5 h 30 min ahead of UTC, so in
// UTC it is 18:30 on 3 March.
constexpr int64_t kStartUtc = 1'709'490'600;  // 2024-03-04 00:00 in Kolkata
constexpr int64_t kDay = 86400;

// A store that sells what it is told to and delivers on demand.
struct ScriptedStore : shell::StorePort {
  // The request is recorded before the answer, so a refused purchase still shows up in bought.
  // Accepting one delivers nothing; that takes a call to Deliver.
  bool Buy(int storeId) override {
    bought.push_back(storeId);
    return sells;
  }
  // An empty price stands for a product that cannot be offered; store id 303 in a later table
  // relies on this.
  std::string GetPrice(int storeId) const override { return storeId == 301 || storeId == 302 ? "$1.99" : ""; }
  void OnDealPurchase(DealPurchase handler) override { handlers.push_back(std::move(handler)); }
  // Calls the registered handlers with a successful result, whether or not Buy came first. Passing
  // the same dill twice plays a repeated delivery of one order.
  void Deliver(int storeId, const std::string& dill) {
    for (const auto& handler : handlers) handler(storeId, true, dill);
  }
  bool sells = true;
  std::vector<int> bought;
  std::vector<DealPurchase> handlers;
};

// Members are initialised before the constructor body runs, so the scripted store is already
// provided when the install calls are made.
class TreasureTest : public PlayerDataTest {
 protected:
  TreasureTest() {
    OpenShippedBundles();
    shell::Install();
    economy::Install();
    Install();
    SetUpLayers();
    SetSchedule(4 * kDay, 3 * kDay);
    InstallConfig<EndlessTreasureConst>("#Key,Value,Description\nEndlessTreasureIsUnlock,1,\n");
    // Group 1 has steps 1 to 5, where 4 and 5 are loop rows, 3 and 5 are sold as 301 and 302, and
    // 5 is a box. Group 2 has two free steps. Rewards read prop:amount, so 0:10 adds 10 to Money.
    SetTable(
        "1,1,1,0,-1,0:10,0\n2,2,1,0,-1,0:20,0\n3,3,1,0,301,0:30,0\n4,4,1,1,-1,0:40,0\n5,5,1,1,302,0:50,1\n"
        "6,1,2,0,-1,10:1,0\n7,2,2,1,-1,10:2,0\n");
    // Above the unlock level of 18 in the schedule row, so the level does not keep the activity
    // closed.
    DB::User().SetMaxPassedLevel(30);
  }
  // The open time comes first in each cycle, though the cool time is the first argument. With 4
  // days cool and 3 open, the windows are days 0 to 3, 7 to 10, 14 to 17 and so on.
  static void SetSchedule(int64_t cool, int64_t open) {
    InstallConfig<data::ActivityInfoConfig>(
        "#Id,Toggle,Name,UnlockLevel,StartTime,CoolTime,ContinuedTime,NameText\n4,0,Treasure,18,20240304000000," +
        std::to_string(cool) + "," + std::to_string(open) + ",T\n");
  }
  // Replaces the whole table, not single rows. Within an unchanged window, tests call
  // SetRewardGroup(false) afterwards so that the manager takes up the new rows.
  static void SetTable(const std::string& rows) {
    InstallConfig<EndlessTreasureInfoConfig>("#Id,StepId,GroupId,IsLoopReward,StoreId,Rewards,IsBox\n" + rows);
  }
  // The clock takes UTC milliseconds: At(kDay) sets (1709490600 + 86400) * 1000.
  void At(int64_t secondsFromStart) { clock->Set((kStartUtc + secondsFromStart) * 1000); }
  static data::EndlessTreasureData& Record() { return DB::EndlessTreasureData(); }
  // Local-clock seconds of the schedule's start.
  static int64_t Start() { return foundation::TimeUtils::TotalSeconds(foundation::TimeUtils::ParseFull("20240304000000", true)); }
  // Both ends are included, and a step without a row is given as 0, so gaps stay visible in the
  // result.
  std::vector<int> Steps(int from, int to) {
    std::vector<int> steps;
    for (int step = from; step <= to; ++step) {
      const EndlessTreasureInfo* row = mgr.GetEndlessTreasureInfoWithStep(step);
      steps.push_back(row ? row->StepId : 0);
    }
    return steps;
  }
  static int Money() { return DB::Bag().GetProp(PropID::Money); }

  ScriptedStore& store = engine::Provide<shell::StorePort>(std::make_unique<ScriptedStore>());
  EndlessTreasureManager& mgr = EndlessTreasureManager::Instance();
};

// At day 2.5 of a window that ends on day 3, half a day or 43200 seconds remain. The automatic
// opening is due once, until AutoEject marks it as done.
TEST_F(TreasureTest, AFirstStartInAnOpenPeriodStoresThatWindow) {
  At(2 * kDay + kDay / 2);
  mgr.InitData();
  EXPECT_EQ(Record().CurrentStartTime(), Start());
  EXPECT_EQ(Record().CurrentEndTime(), Start() + 3 * kDay);
  EXPECT_EQ(mgr.CurrentUnlockStep(), 0);
  EXPECT_TRUE(mgr.IsActivityOpen());
  EXPECT_FLOAT_EQ(mgr.GetRemainingTime(), kDay / 2);
  EXPECT_TRUE(mgr.IsAutoEject());
  mgr.AutoEject();
  EXPECT_FALSE(mgr.IsAutoEject());
}

// Day 5 lies in the cool time. InitData first stores the window that has already ended, and the
// IsActivityOpen call is what moves the record on to days 7 to 10. The group therefore has to be
// read between the two calls. The check at exactly day 7 shows that the start belongs to the
// window.
TEST_F(TreasureTest, AFirstStartBetweenPeriodsMovesToTheNextWindowWithTheOtherGroup) {
  At(5 * kDay);
  mgr.InitData();
  EXPECT_EQ(Record().CurrentEndTime(), Start() + 3 * kDay);
  const int group = Record().CurrentRewardGroupId();
  EXPECT_FALSE(mgr.IsActivityOpen());
  EXPECT_EQ(Record().CurrentStartTime(), Start() + 7 * kDay);
  EXPECT_EQ(Record().CurrentEndTime(), Start() + 10 * kDay);
  EXPECT_NE(Record().CurrentRewardGroupId(), group);
  At(7 * kDay);
  EXPECT_TRUE(mgr.IsActivityOpen());
}

TEST_F(TreasureTest, EveryNewWindowTakesAnotherGroupAndRestartsTheChain) {
  At(kDay);
  mgr.InitData();
  int group = Record().CurrentRewardGroupId();
  for (int period = 1; period <= 4; ++period) {
    SCOPED_TRACE(period);
    // A used step and a spent automatic opening are left behind on purpose; otherwise the resets
    // checked after the move to the next window would pass without any reset.
    Record().SetCurrentUnlockStep(3);
    mgr.AutoEject();
    At(period * 7 * kDay + kDay);
    ASSERT_TRUE(mgr.IsActivityOpen());
    EXPECT_NE(Record().CurrentRewardGroupId(), group);
    EXPECT_EQ(mgr.CurrentUnlockStep(), 0);
    EXPECT_TRUE(mgr.IsAutoEject());
    group = Record().CurrentRewardGroupId();
  }
  // Only group 5 is left in the table, and the clock jumps over many windows at once. The record
  // must land in the current window with that group.
  SetTable("1,1,5,1,-1,0:10,0\n");
  At(40 * 7 * kDay + kDay);
  EXPECT_TRUE(mgr.IsActivityOpen());
  EXPECT_EQ(Record().CurrentRewardGroupId(), 5);
}

TEST_F(TreasureTest, AfterTheLastStepTheChainCyclesThroughTheLoopRows) {
  At(kDay);
  mgr.InitData();
  Record().SetCurrentRewardGroupId(1);
  mgr.SetRewardGroup(false);
  // Past step 5 the loop rows 4 and 5 alternate, beginning with the later one: step 6 gives 5,
  // step 7 gives 4, step 8 gives 5.
  EXPECT_EQ(Steps(1, 9), (std::vector<int>{1, 2, 3, 4, 5, 5, 4, 5, 4}));
  // Step 3 is a hole inside the chain and step 5 lies past its end with no loop row to fall back
  // on. Both give no row, but each logs its own message.
  SetTable("1,1,1,0,-1,0:10,0\n2,2,1,0,-1,0:20,0\n4,4,1,0,-1,0:40,0\n");
  mgr.SetRewardGroup(false);
  EXPECT_EQ(Steps(2, 5), (std::vector<int>{2, 0, 4, 0}));
  EXPECT_TRUE(log.Contains("step < _maxStep"));
  EXPECT_TRUE(log.Contains("has no row for step 5"));
  EXPECT_EQ(Steps(-1, -1), (std::vector<int>{0}));
}

TEST_F(TreasureTest, BrokenSettingsAndRecordsGiveNoRowAndNoCrash) {
  At(kDay);
  // Both durations are zero, so the cycle has no length; the activity must count as closed.
  SetSchedule(0, 0);
  mgr.InitData();
  EXPECT_FALSE(mgr.IsActivityOpen());
  EXPECT_FLOAT_EQ(EndlessTreasureManager::GetRemainingTime(100, 0, 0, 50), 0);
  EXPECT_FLOAT_EQ(EndlessTreasureManager::GetRemainingTime(-5, 0, 100, 50), 0);
  SetSchedule(4 * kDay, 3 * kDay);
  // No row belongs to group 9, so InitData logs it and chooses a group that exists.
  Record().SetCurrentRewardGroupId(9);
  mgr.InitData();
  EXPECT_TRUE(log.Contains("group 9 is not in Config:EndlessTreasureInfo"));
  EXPECT_NE(Record().CurrentRewardGroupId(), 9);
  // A negative stored step is read as 0, the start of the chain.
  Record().SetCurrentUnlockStep(-4);
  EXPECT_EQ(mgr.CurrentUnlockStep(), 0);
  // The clock is still inside a window here, so it is the switch alone that closes the activity.
  InstallConfig<EndlessTreasureConst>("#Key,Value,Description\nEndlessTreasureIsUnlock,0,\n");
  mgr.InitData();
  EXPECT_FALSE(mgr.IsActivityOpen());
}

class TreasureDialogTest : public TreasureTest {
 protected:
  // InitData may choose either group. Writing 1 to the record and calling SetRewardGroup(false)
  // keeps that choice and loads its rows, which makes the expected steps fixed.
  TreasureDialogTest() {
    At(kDay);
    mgr.InitData();
    Record().SetCurrentRewardGroupId(1);
    mgr.SetRewardGroup(false);
  }
  // Gives the StepId of each card's row, not its position in the chain, so loop rows repeat: chain
  // steps 5, 6 and 7 read 5, 5, 4.
  std::vector<int> Shown() const {
    std::vector<int> steps;
    for (const auto& card : dialog->Items()) steps.push_back(card->Info()->StepId);
    return steps;
  }
  std::vector<bool> Locks() const {
    std::vector<bool> locks;
    for (const auto& card : dialog->Items()) locks.push_back(card->IsLock());
    return locks;
  }
  EndlessTreasureDialog* Open() {
    dialog = EndlessTreasureDialog::Create();
    app.Seconds(0.5);
    return dialog;
  }
  // Not owned, and null until Open is called. Shown and Locks read through it without a check, so
  // Open must come first.
  EndlessTreasureDialog* dialog = nullptr;
};

TEST_F(TreasureDialogTest, ShowsSixStepsFromTheFrontOneAndOnlyItIsTakeable) {
  // The record holds the last step taken, so 2 puts step 3 in front. The six cards are chain steps
  // 3 to 8, and steps 6 to 8 come from the loop rows.
  Record().SetCurrentUnlockStep(2);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Shown(), (std::vector<int>{3, 4, 5, 5, 4, 5}));
  EXPECT_EQ(Locks(), (std::vector<bool>{false, true, true, true, true, true}));
  const int money = Money();
  // The second card is free, so only its lock can stop it from paying out.
  dialog->Items()[1]->OnBuyButtonClick();
  EXPECT_EQ(ContentOn(shell::LayerEnum::Waiting), "");
  EXPECT_EQ(mgr.CurrentUnlockStep(), 2);
  EXPECT_EQ(Money(), money);
}

// The card's place, front first; -1 while it moves.
int PlaceOf(const EndlessTreasureDialog& dialog, const EndlessTreasureItem& card) {
  // Half a unit of tolerance absorbs rounding at rest, while a card between two places matches
  // neither.
  const glm::vec3 at = card.Object().GetTransform().LocalPosition();
  for (std::size_t i = 0; i < dialog.Places().size(); ++i)
    if (glm::distance(at, dialog.Places()[i]) < 0.5f) return static_cast<int>(i);
  return -1;
}

// The rewards show first; once their dialog closes the background brightens, the taken card goes, the cards
// behind it move up one after another and the new last card comes two seconds into the moves.
TEST_F(TreasureDialogTest, TakingAFreeCardPaysItAndTheCardsMoveUpOnceTheRewardsClose) {
  ASSERT_NE(Open(), nullptr);
  const int money = Money();
  EXPECT_EQ(dialog->BackgroundIndex(), 1);
  dialog->Items()[0]->OnBuyButtonClick();
  // The step and the bag change at the click; only the cards wait for the rewards dialog to close.
  EXPECT_EQ(mgr.CurrentUnlockStep(), 1);
  EXPECT_EQ(Money(), money + 10);
  EXPECT_EQ(ContentOn(shell::LayerEnum::Popup), "RewardsDialog");
  app.Seconds(3);
  EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4, 5, 5}));  // nothing moves under the rewards
  EXPECT_EQ(dialog->BackgroundIndex(), 1);
  ASSERT_TRUE(Click("RewardsDialog/Receive"));
  // The wait is limited to 300 frames, so a background that never changes fails the assertion
  // below instead of hanging the test.
  int frames = 0;
  while (dialog->BackgroundIndex() != 0 && frames++ < 300) app.Frames(1);
  ASSERT_EQ(dialog->BackgroundIndex(), 0);
  EXPECT_EQ(ContentOn(shell::LayerEnum::Popup), "EndlessTreasureDialog");
  // Handles are kept because the taken card leaves the list and shifts the indices. behind[i]
  // stays the same card, which starts at place i + 1 and ends at place i.
  const std::vector<engine::Handle<EndlessTreasureItem>> behind(dialog->Items().begin() + 1, dialog->Items().end());
  // The moves start 0.2 s after the close; card i behind the taken one moves from 0.5 + 0.3 i for 0.3 s.
  app.Seconds(EndlessTreasureDialog::kMoveDelay + 1.0);
  EXPECT_EQ(Shown(), (std::vector<int>{2, 3, 4, 5, 5}));
  // One second into the moves, card 0 (0.5 to 0.8 s) has arrived, card 1 (0.8 to 1.1 s) is on its
  // way, and card 2 has not left place 3, as it starts at 1.1 s.
  EXPECT_EQ(PlaceOf(*dialog, *behind[0]), 0);
  EXPECT_EQ(PlaceOf(*dialog, *behind[1]), -1);
  EXPECT_EQ(PlaceOf(*dialog, *behind[2]), 3);
  EXPECT_FALSE(behind[0]->IsLock());
  EXPECT_FALSE(behind[0]->IsTakeable());  // not while the cards move
  app.Seconds(0.8);  // the last one set off at 1.7 s
  for (int i = 0; i < 4; ++i) EXPECT_EQ(PlaceOf(*dialog, *behind[static_cast<std::size_t>(i)]), i) << i;
  // At 1.8 s the last card is still moving, from 1.7 to 2.0 s. The new card is due at 2.0 s, so
  // the list holds five.
  EXPECT_EQ(PlaceOf(*dialog, *behind[4]), -1);
  EXPECT_EQ(dialog->Items().size(), 5u);
  EXPECT_EQ(dialog->BackgroundIndex(), 0);
  app.Seconds(0.3);  // 2.1 s after the moves began, 2.3 s after the close
  for (int i = 0; i < 5; ++i) EXPECT_EQ(PlaceOf(*dialog, *behind[static_cast<std::size_t>(i)]), i) << i;
  EXPECT_EQ(Shown(), (std::vector<int>{2, 3, 4, 5, 5, 4}));  // step 7 joins at the back
  EXPECT_EQ(PlaceOf(*dialog, *dialog->Items().back()), 5);
  EXPECT_TRUE(dialog->Items().back()->IsLock());
  EXPECT_TRUE(dialog->Items()[0]->IsTakeable());
  EXPECT_EQ(dialog->BackgroundIndex(), 1);
  EXPECT_EQ(dialog->CurrentStep(), 2);
  // Taking the next card proves that input works again after the moves.
  dialog->Items()[0]->OnBuyButtonClick();
  EXPECT_EQ(mgr.CurrentUnlockStep(), 2);
}

// A card shows a cell per reward with the prop's picture and amount; a box card shows its chest instead, and the
// chest lists the contents in the rewards tip.
TEST_F(TreasureDialogTest, CardsShowTheirRewardsAndABoxListsItsContents) {
  // Prop 21 is shown as a duration, so 21:60 reads 60m, while the other amounts get an x in front.
  // The second row is a box holding two of these rewards.
  SetTable("1,1,1,0,-1,0:40|21:60|10:1,0\n2,2,1,1,301,0:500|21:60,1\n");
  mgr.SetRewardGroup(false);
  ASSERT_NE(Open(), nullptr);
  const EndlessTreasureItem& card = *dialog->Items()[0];
  ASSERT_EQ(card.RewardCells().size(), 3u);
  std::vector<std::string> values;
  for (const auto& cell : card.RewardCells()) {
    values.push_back(cell->ValueText());
    ASSERT_TRUE(cell->Icon()->GetSprite());
  }
  EXPECT_EQ(values, (std::vector<std::string>{"x40", "60m", "x1"}));
  EXPECT_EQ(card.RewardCells()[0]->Icon()->GetSprite(),
            engine::Service<engine::Resources>().Load<engine::Sprite>("Sprites/Icon/prop0"));
  EXPECT_EQ(card.RewardCells()[1]->Icon()->GetSprite(),
            engine::Service<engine::Resources>().Load<engine::Sprite>("Sprites/Icon/prop21"));
  // The cells fit side by side on the card.
  const engine::Rect face = card.Object().Rect()->ScreenBounds();
  for (std::size_t i = 0; i < card.RewardCells().size(); ++i) {
    const engine::Rect cell = card.RewardCells()[i]->Object().Rect()->ScreenBounds();
    EXPECT_GE(cell.x, face.x);
    EXPECT_LE(cell.XMax(), face.XMax());
    if (i > 0) {
      EXPECT_TRUE(cell.Intersection(card.RewardCells()[i - 1]->Object().Rect()->ScreenBounds()).Empty());
    }
  }

  const EndlessTreasureItem& box = *dialog->Items()[1];
  EXPECT_TRUE(box.RewardCells().empty());
  EXPECT_FALSE(box.Object().Find("Rewards")->ActiveSelf());
  ASSERT_TRUE(box.Object().Find("Box")->ActiveSelf());
  EXPECT_EQ(box.Object().Find("Box/Figure")->GetComponent<engine::SkeletonFigure>()->AnimationName(), "idle");
  ASSERT_TRUE(Click(box.Object().Find("Box/Tap")));
  app.Seconds(0.3);
  EXPECT_EQ(ContentOn(shell::LayerEnum::Tip), "EndlessTreasureRewardsTip");
  const engine::SceneObject* tip = FindNode("EndlessTreasureRewardsTip/Tips/Rewards");
  ASSERT_TRUE(tip);
  std::vector<std::string> listed;
  for (const auto& cell : tip->Children())
    listed.push_back(cell->Find("Value")->GetComponent<engine::Text>()->GetText());
  EXPECT_EQ(listed, (std::vector<std::string>{"x500", "60m"}));
  ASSERT_TRUE(Click("EndlessTreasureRewardsTip/Outside"));
  app.Seconds(0.5);
  EXPECT_EQ(ContentOn(shell::LayerEnum::Tip), "");
  EXPECT_EQ(mgr.CurrentUnlockStep(), 0);  // looking takes nothing
}

TEST_F(TreasureDialogTest, APaidCardThatCannotBeBoughtChangesNothing) {
  Record().SetCurrentUnlockStep(2);
  ASSERT_NE(Open(), nullptr);
  // The store is asked but refuses. The waiting layer must be empty again, or it would stay over
  // the dialog with no delivery to end it.
  store.sells = false;
  dialog->Items()[0]->OnBuyButtonClick();
  EXPECT_EQ(store.bought, (std::vector<int>{301}));
  EXPECT_EQ(mgr.CurrentUnlockStep(), 2);
  EXPECT_EQ(ContentOn(shell::LayerEnum::Waiting), "");
}

TEST_F(TreasureDialogTest, APaidCardWithoutAPriceStartsNoPurchase) {
  // Store id 303 has no price in the scripted store. Unlike a refused purchase, this one must stop
  // before Buy is called.
  SetTable("1,1,1,0,303,0:10,0\n2,2,1,1,-1,0:20,0\n");
  mgr.SetRewardGroup(false);
  ASSERT_NE(Open(), nullptr);
  const int money = Money();
  dialog->Items()[0]->OnBuyButtonClick();
  EXPECT_TRUE(store.bought.empty());
  EXPECT_EQ(mgr.CurrentUnlockStep(), 0);
  EXPECT_EQ(Money(), money);
}

TEST_F(TreasureDialogTest, EachDeliveryMovesTheChainAndTheBagExactlyOnce) {
  Record().SetCurrentUnlockStep(2);
  ASSERT_NE(Open(), nullptr);
  const int money = Money();
  dialog->Items()[0]->OnBuyButtonClick();
  EXPECT_EQ(store.bought, (std::vector<int>{301}));
  EXPECT_EQ(mgr.CurrentUnlockStep(), 2);  // nothing until delivered
  store.Deliver(301, "order-1");
  // The order string tells deliveries apart: a repeat of order-1 adds nothing, while order-3 for
  // the same product pays again.
  store.Deliver(301, "order-1");  // the same order again
  EXPECT_EQ(mgr.CurrentUnlockStep(), 3);
  EXPECT_EQ(Money(), money + 30);
  // A purchase of another feature.
  store.Deliver(999, "order-2");
  EXPECT_EQ(mgr.CurrentUnlockStep(), 3);
  // Bought for a step that is no longer in front: its rewards, the chain stays.
  store.Deliver(301, "order-3");
  EXPECT_EQ(mgr.CurrentUnlockStep(), 3);
  // Step 4 is now in front and is not sold as 301, so this order pays row 3's 30 once more without
  // unlocking anything.
  EXPECT_EQ(Money(), money + 60);
  // Delivered with the dialog closed: the front step still unlocks.
  dialog->Close();
  app.Seconds(0.5);
  // Puts step 5 in front, the row sold as 302. Its 50 brings the total to 30 + 30 + 50 = 110.
  Record().SetCurrentUnlockStep(4);
  store.Deliver(302, "order-4");
  EXPECT_EQ(mgr.CurrentUnlockStep(), 5);
  EXPECT_EQ(Money(), money + 110);
}

TEST_F(TreasureDialogTest, TheEntranceCountsDownAndTheDialogClosesAtZero) {
  // Two seconds before the end, so the three seconds run below carry the clock past it with both
  // the entrance and the dialog showing.
  At(3 * kDay - 2);
  engine::SceneObject* slot = app->CreateObject("Slot");
  EndlessTreasureEntrance* entrance = BuildTreasureEntrance(*slot);
  EXPECT_TRUE(entrance->Init());
  ASSERT_NE(Open(), nullptr);
  app.Seconds(3);
  EXPECT_FALSE(slot->ActiveSelf());
  EXPECT_EQ(ContentOn(shell::LayerEnum::Popup), "");
  // The end itself no longer belongs to the window: at exactly day 3 the entrance declines to
  // show.
  At(3 * kDay);
  EXPECT_FALSE(entrance->Init());
}

}  // namespace
}  // namespace activities
