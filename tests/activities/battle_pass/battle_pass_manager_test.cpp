/*
 * Checks the pass's rules through the manager and the stored record behind it: which issue runs at
 * a given service time, when the next may start, how keys unlock tiers, and that a reward is
 * granted once. A typical test starts issue 1 on 1 December at 10:00 UTC, moves the clocks or
 * edits the record, and looks at what the manager then allows. Claims are kept per tier as 1 for
 * the free side plus 2 for the paid one, so 3 means both are taken. The last tests damage these
 * stored claims and read them back.
 */
#include <gtest/gtest.h>

#include "activities/battle_pass/battle_pass_fixture.h"
#include "data/records/bag.h"
#include "foundation/events/dispatcher_mgr.h"
#include "play/ports/activities_port.h"
#include "shell/ui/pop_dialog_manager.h"

namespace activities::testing_pass {
namespace {

using data::PropID;

TEST(BattlePassStartInfo, ReadsDefaultOrAUtcDateAndRefusesTheRest) {
  ShortBattlePassOpenInfo::StartInfo info;
  ASSERT_TRUE(ShortBattlePassOpenInfo::StartInfo::Parse("default", info));
  EXPECT_TRUE(info.IsDefault);
  // The same object is parsed into again, so this also shows that a date clears the IsDefault left
  // by the call before.
  ASSERT_TRUE(ShortBattlePassOpenInfo::StartInfo::Parse("20261201", info));
  EXPECT_FALSE(info.IsDefault);
  EXPECT_EQ(info.OpenTime, kDay0);
  // The word is case-sensitive, and a date needs eight digits and a real month: "20261301" has
  // month 13, "2026120" is a digit short.
  for (const char* bad : {"", "Default", "2026-12-01", "20261301", "2026120"})
    EXPECT_FALSE(ShortBattlePassOpenInfo::StartInfo::Parse(bad, info)) << bad;
}

// One bad row must not cost the whole table: row 1 stays, and the log names both the value and the
// table so that the row can be found.
TEST_F(BattlePassTest, AStartTimeThatIsNoDateLeavesItsRowOutAndNamesIt) {
  Issues("1,20261201,7,1,1\n2,tomorrow,7,1,1\n");
  EXPECT_EQ(ShortBattlePassConfig::ConfigName, "ShortBattlePass");
  EXPECT_EQ(data::ConfigManager::GetConfig<ShortBattlePassConfig>()->GetRowCount(), 1);
  EXPECT_TRUE(log.Contains("\"tomorrow\""));
  EXPECT_TRUE(log.Contains("ShortBattlePass"));
}

struct Choice {
  const char* name;
  const char* rows;
  int64_t server;
  int issue;  // 0: none
};

class IssueChoice : public BattlePassTest, public testing::WithParamInterface<Choice> {};

TEST_P(IssueChoice, FollowsTheServerClock) {
  Issues(GetParam().rows);
  // Only the service's clock moves. The device stays at 1 December 10:00, inside the first window,
  // so an answer taken from it would be issue 1 in every case.
  Server(GetParam().server);
  const ShortBattlePass* row = pass.GetShortBattlePass();
  EXPECT_EQ(row ? row->Id : 0, GetParam().issue);
}

// The first window covers days 0 to 7 and its pause runs to day 8; the second starts on day 14,
// which leaves a gap between them.
constexpr const char* kTwo = "1,20261201,7,1,1\n2,20261215,7,1,2\n";
constexpr const char* kTwoAndDefault = "9,default,7,1,2\n1,20261201,7,1,1\n2,20261215,7,1,2\n";

// Day 7 plus 5 seconds is past the open days but within the pause, so issue 1 still counts, while
// day 10 lies in the gap and gives none. The default row stands in after the last dated window, on
// day 40, but not on the day before the first.
INSTANTIATE_TEST_SUITE_P(
    Times, IssueChoice,
    testing::Values(Choice{"InsideTheFirstWindow", kTwo, kDay0 + 3 * kDay, 1},
                    Choice{"InTheFirstsPause", kTwo, kDay0 + 7 * kDay + 5, 1},
                    Choice{"BetweenWindows", kTwo, kDay0 + 10 * kDay, 0},
                    Choice{"InsideTheSecondWindow", kTwo, kDay0 + 15 * kDay, 2},
                    Choice{"AfterTheLastWithoutDefault", kTwo, kDay0 + 40 * kDay, 0},
                    Choice{"AfterTheLastWithDefault", kTwoAndDefault, kDay0 + 40 * kDay, 9},
                    Choice{"BeforeTheFirst", kTwoAndDefault, kDay0 - kDay, 0}),
    [](const testing::TestParamInfo<Choice>& info) { return std::string(info.param.name); });

// The device's clock is already inside the first window, so what holds the issue back is the
// service's missing answer. A pool of -1 marks a record that has no issue yet.
TEST_F(BattlePassTest, NoIssueStartsBeforeTheServerClockAnswers) {
  ASSERT_FALSE(foundation::TimeManager::Instance().IsServerTimeSynced());
  EXPECT_FALSE(pass.TrySetNewIssue());
  EXPECT_EQ(Record().RewardsPool(), -1);
  EXPECT_FALSE(pass.IsActivityValid());
  EXPECT_FALSE(pass.HasReward());
}

TEST_F(BattlePassTest, ANewIssueResetsTheRecordButKeepsTheGuide) {
  Record().SetIsBeenGuided(true);
  Record().SetIsBought(true);
  Record().SetKeyCount(4);
  StartIssue(kDay0 + 10 * 3600);
  EXPECT_EQ(Record().ShortIssue(), 1);
  EXPECT_EQ(Record().RewardsPool(), 1);
  EXPECT_EQ(Record().UnlockLevel(), 0);
  EXPECT_EQ(Record().KeyCount(), 0);
  EXPECT_FALSE(Record().IsBought());
  EXPECT_TRUE(Record().GottenIds().empty());
  EXPECT_EQ(Record().OpenTime(), kDay0 + 10 * 3600);
  EXPECT_TRUE(Record().IsBeenGuided());
  // The seven days run from the second the issue started, not from midnight of its start date:
  // begun on the 1st at 10:00, it ends on the 8th at 10:00.
  EXPECT_EQ(pass.EndTimestamp(), kDay0 + 7 * kDay + 10 * 3600);
  EXPECT_TRUE(pass.IsActivityValid());
  // Pool 1 has three tiers and the ultimate row; the two rows of pool 2 are left out.
  EXPECT_EQ(pass.GetListCount(), 4);
  EXPECT_EQ(pass.GetBattlePassInfo().size(), 5u);  // title, three tiers, bottom
}

TEST_F(BattlePassTest, TheGateOpensAfterMidnightOfTheEndPlusThePause) {
  StartIssue(kDay0 + 10 * 3600);
  // With the free reward of tier 0 unclaimed the next issue would be held back whatever the time,
  // and the gate could not be seen on its own.
  EXPECT_TRUE(pass.ClaimNormalReward(0));
  At(kDay0 + 7 * kDay + 10 * 3600 - 1);
  EXPECT_TRUE(pass.IsActivityOpen());
  // The end itself is already outside: one second earlier the pass was open.
  At(kDay0 + 7 * kDay + 10 * 3600);
  EXPECT_FALSE(pass.IsActivityOpen());
  EXPECT_FALSE(pass.IsActivityValid());
  // The issue ends on the 8th at 10:00; midnight of that day plus one day of pause is the 9th at
  // 00:00. The time must be later than that, so this exact second is refused and the next one
  // passes.
  At(kDay0 + 8 * kDay);
  EXPECT_FALSE(pass.TrySetNewIssue());
  At(kDay0 + 8 * kDay + 1);
  EXPECT_TRUE(pass.TrySetNewIssue());
  EXPECT_EQ(Record().ShortIssue(), 2);
  EXPECT_EQ(Record().RewardsPool(), 2);
}

// Tier 0 is claimed on both sides, so no reward holds a restart back. By the service's time, day 7
// at 12:00, issue 1 is over but still in its pause; by the device's, day 9, the gate would be
// open. Mixing the two clocks would start issue 1 again and wipe the purchase.
TEST_F(BattlePassTest, ADeviceClockAheadRestartsNothingAndKeepsThePurchase) {
  StartIssue(kDay0 + 10 * 3600);
  pass.BoughtBattlePass();
  for (const int level : {0}) {
    pass.ClaimNormalReward(level);
    pass.CollectCostReward(level);
  }
  Issues("1,20261201,7,1,1\n");
  Server(kDay0 + 7 * kDay + 12 * 3600);
  Device(kDay0 + 9 * kDay + 12 * 3600);
  EXPECT_FALSE(pass.HasReward());
  EXPECT_FALSE(pass.TrySetNewIssue());
  EXPECT_TRUE(Record().IsBought());
  EXPECT_EQ(Record().OpenTime(), kDay0 + 10 * 3600);
}

// A bought pass with all it has claimed: what shows it is that its issue runs.
TEST_F(BattlePassTest, ABoughtPassRunsOnTheServicesClockWhateverTheDeviceSays) {
  StartIssue(kDay0 + 10 * 3600);
  pass.BoughtBattlePass();
  ASSERT_TRUE(pass.ClaimNormalReward(0));
  ASSERT_TRUE(pass.ClaimCostReward(0));
  ASSERT_FALSE(pass.HasReward());
  auto& activities = engine::Service<play::ActivitiesPort>();
  // One device time lies a week past the issue's end, the other before its start; the time left
  // must stay at exactly seven days for both.
  for (const int64_t device : {kDay0 + 14 * kDay, kDay0 - 3 * kDay}) {
    SCOPED_TRACE(device);
    Device(device);
    EXPECT_TRUE(pass.IsActivityValid());
    EXPECT_TRUE(activities.HasBoughtBattlePass()) << "the energy perk";
    EXPECT_EQ(pass.EndTimestamp() - BattlePassManager::UtcNow(), 7 * kDay);
  }
  At(pass.EndTimestamp());
  EXPECT_FALSE(pass.IsActivityValid());
  EXPECT_FALSE(activities.HasBoughtBattlePass());
}

TEST_F(BattlePassTest, AnUnclaimedRewardHoldsTheNextIssueBack) {
  StartIssue(kDay0 + 10 * 3600);
  // A minute past the gate, with issue 2 already in its window, only the unclaimed free reward of
  // tier 0 stands in the way.
  At(kDay0 + 8 * kDay + 60);
  EXPECT_TRUE(pass.HasReward());
  EXPECT_FALSE(pass.TrySetNewIssue());
  EXPECT_EQ(Record().ShortIssue(), 1);
  EXPECT_TRUE(pass.ClaimNormalReward(0));  // claimable after the end
  EXPECT_TRUE(pass.TrySetNewIssue());
  EXPECT_EQ(Record().ShortIssue(), 2);
}

// UnlockLevel is the highest tier unlocked, and KeyCount holds the keys towards the next one. A
// key that reaches the next tier's Condition raises the level and sets the count back to 0, so
// tiers 1 and 2 take 1 + 3 = 4 keys. IsLevelUp tells about the latest key alone.
TEST_F(BattlePassTest, KeysUnlockOneTierAtATime) {
  StartIssue(kDay0 + 10 * 3600);
  pass.AddKey();  // tier 1 needs one key
  EXPECT_EQ(Record().UnlockLevel(), 1);
  EXPECT_EQ(Record().KeyCount(), 0);
  EXPECT_TRUE(controller.IsLevelUp);
  pass.AddKey();
  EXPECT_FALSE(controller.IsLevelUp);
  EXPECT_EQ(Record().KeyCount(), 1);
  pass.AddKey();
  EXPECT_EQ(Record().KeyCount(), 2);
  EXPECT_EQ(Record().UnlockLevel(), 1);
  pass.AddKey();  // tier 2 needs three
  EXPECT_EQ(Record().KeyCount(), 0);
  EXPECT_EQ(Record().UnlockLevel(), 2);
  EXPECT_TRUE(controller.IsLevelUp);
  int level = 0, condition = 0;
  ASSERT_TRUE(pass.GetCurrentLevelAndCondition(level, condition));
  EXPECT_EQ(level, 2);  // the last tier itself
  EXPECT_EQ(condition, 3);
  // The ultimate row follows at level 3, but keys do not unlock it, so the level stays at 2.
  pass.AddKey();  // none past the last tier
  EXPECT_EQ(Record().KeyCount(), 0);
  EXPECT_EQ(Record().UnlockLevel(), 2);
  EXPECT_FALSE(controller.IsLevelUp);
}

TEST_F(BattlePassTest, AKeyWhileThePassIsNotValidOnlyClearsTheLevelUp) {
  StartIssue(kDay0 + 10 * 3600);
  // Each entry breaks one condition: the switch, the passed level (15 where 16 is needed), or the
  // time, which is past the issue's end.
  for (const auto& makeInvalid : std::vector<std::function<void()>>{
           [] { testing_support::EditConfig<data::CommonConst>().IsBattlePassOpen = 0; },
           [] { DB::User().SetMaxPassedLevel(15); },
           [this] { At(kDay0 + 8 * kDay); }}) {
    makeInvalid();
    controller.IsLevelUp = true;
    pass.AddKey();
    EXPECT_FALSE(controller.IsLevelUp);
    EXPECT_EQ(Record().KeyCount(), 0);
    EXPECT_EQ(Record().UnlockLevel(), 0);
    // All three conditions are put back after every round, so that the next one fails for its own
    // reason alone.
    testing_support::EditConfig<data::CommonConst>().IsBattlePassOpen = 1;
    DB::User().SetMaxPassedLevel(20);
    At(kDay0 + 10 * 3600);
  }
}

// `gotten` maps a tier to its claim value. With `passedEnough` false the user's passed level drops
// to 15, below the unlock level of 16.
struct Held {
  const char* name;
  int unlock;
  std::map<int, int> gotten;
  bool bought, ultimate, passedEnough;
  bool hasReward;
};

class HasRewardTable : public BattlePassTest, public testing::WithParamInterface<Held> {};

TEST_P(HasRewardTable, Holds) {
  StartIssue(kDay0 + 10 * 3600);
  const Held& held = GetParam();
  // The record is written directly instead of through claims, so each row sets exactly the state
  // it names.
  Record().SetUnlockLevel(held.unlock);
  Record().SetGottenIds(held.gotten);
  Record().SetIsBought(held.bought);
  Record().SetIsGetUltimateReward(held.ultimate);
  if (!held.passedEnough) DB::User().SetMaxPassedLevel(15);
  EXPECT_EQ(pass.HasReward(), held.hasReward);
}

// In "BoughtAndAPaidLeft" tier 1 holds 1, so its paid side is still open and there is a reward.
// The ultimate reward counts only with the pass bought: with all tiers taken it makes the
// difference between true and false there, and is ignored in "NotBoughtLastTierClaimed".
INSTANTIATE_TEST_SUITE_P(
    Cases, HasRewardTable,
    testing::Values(Held{"BelowTheUnlockLevel", 0, {}, false, false, false, false},
                    Held{"ATierNeverClaimed", 1, {{0, 1}}, false, false, true, true},
                    Held{"AllFreeClaimed", 1, {{0, 1}, {1, 1}}, false, false, true, false},
                    Held{"BoughtAndAPaidLeft", 1, {{0, 3}, {1, 1}}, true, false, true, true},
                    Held{"BoughtAllTiersUltimateLeft", 2, {{0, 3}, {1, 3}, {2, 3}}, true, false, true, true},
                    Held{"BoughtEverythingTaken", 2, {{0, 3}, {1, 3}, {2, 3}}, true, true, true, false},
                    Held{"NotBoughtLastTierClaimed", 2, {{0, 1}, {1, 1}, {2, 1}}, false, false, true, false}),
    [](const testing::TestParamInfo<Held>& info) { return std::string(info.param.name); });

TEST_F(BattlePassTest, EveryClaimGrantsOnce) {
  StartIssue(kDay0 + 10 * 3600);
  int messages = 0;
  // The handler is registered under `this` and writes to a local variable, so it has to be removed
  // before the test returns.
  foundation::DispatcherMgr::On(BattlePassManager::kGotReward, this, [&messages] { ++messages; });
  const int gold = DB::Bag().GetProp(PropID::Money);
  EXPECT_TRUE(pass.ClaimNormalReward(0));
  EXPECT_FALSE(pass.ClaimNormalReward(0));  // a double tap
  EXPECT_FALSE(pass.CollectNormalReward(0));
  EXPECT_EQ(DB::Bag().GetProp(PropID::Money) - gold, 10);
  // Of the three attempts only the one that granted something sends the message.
  EXPECT_EQ(messages, 1);
  EXPECT_FALSE(pass.ClaimNormalReward(1)) << "a locked tier";
  EXPECT_TRUE(Record().IsBeenGuided());

  // The paid side needs the pass bought and its tier unlocked.
  pass.AddKey();
  pass.BoughtBattlePass();
  const int hints = DB::Bag().GetProp(PropID::Hint);
  EXPECT_TRUE(pass.ClaimCostReward(1));
  EXPECT_FALSE(pass.ClaimCostReward(1));
  EXPECT_EQ(DB::Bag().GetProp(PropID::Hint) - hints, 1);
  // Tier 1's free side is still unclaimed, so the value is 2 and not 3.
  EXPECT_EQ(Record().GottenIds().at(1), 2);
  foundation::DispatcherMgr::OffAll(this);
}

TEST_F(BattlePassTest, TheUltimateRewardIsTakenOnce) {
  StartIssue(kDay0 + 10 * 3600);
  const int gold = DB::Bag().GetProp(PropID::Money);
  EXPECT_TRUE(pass.GetUltimateReward());
  EXPECT_FALSE(pass.GetUltimateReward());
  // The amount comes from the "0:500" of the pool's last row; the flag in the record refuses the
  // second call.
  EXPECT_EQ(DB::Bag().GetProp(PropID::Money) - gold, 500);
  EXPECT_TRUE(Record().IsGetUltimateReward());
}

TEST_F(BattlePassTest, BuyingMarksTheFirstPaidRewardAndKeepsTheFreeOneClaimable) {
  StartIssue(kDay0 + 10 * 3600);
  pass.BoughtBattlePass();
  pass.CollectCostReward(pass.GetFirstLevelInList());
  // Only the paid side is marked, so the free one still counts as a reward; claiming it below adds
  // 1 to the 2.
  EXPECT_EQ(Record().GottenIds().at(0), 2);
  EXPECT_TRUE(pass.HasReward());
  EXPECT_FALSE(pass.IsAvailableForPurchase());
  EXPECT_FALSE(pass.ShowBanner());
  EXPECT_TRUE(pass.ClaimNormalReward(0));
  EXPECT_EQ(Record().GottenIds().at(0), 3);
}

TEST_F(BattlePassTest, TheBannerNeedsMoreTimeLeftThanItsLimit) {
  StartIssue(kDay0 + 10 * 3600);
  EXPECT_TRUE(pass.ShowBanner());
  // Exactly 3600 seconds left is not enough, as the time left must exceed the limit; with 3601 the
  // banner is back.
  At(pass.EndTimestamp() - 3600);
  EXPECT_FALSE(pass.ShowBanner());
  At(pass.EndTimestamp() - 3601);
  EXPECT_TRUE(pass.ShowBanner());
}

TEST_F(BattlePassTest, AStoredIssueOrPoolTheTablesLackIsHandled) {
  StartIssue(kDay0 + 10 * 3600);
  Record().SetShortIssue(77);
  pass.InitData();
  EXPECT_TRUE(log.Contains("Can't get row data by key:77 Config:ShortBattlePass"));
  // Without its row the issue has no length, so it ends the moment it opened and counts as over.
  EXPECT_EQ(pass.EndTimestamp(), Record().OpenTime());
  EXPECT_FALSE(pass.IsActivityValid());

  Record().SetShortIssue(1);
  Record().SetRewardsPool(5);  // the first pool stands in
  pass.InitData();
  EXPECT_TRUE(pass.IsActivityValid());
  EXPECT_EQ(pass.GetListCount(), 4);
  EXPECT_EQ(pass.GetShortRewardList().front()->Id, 1);
}

// With a single row the pool has no tiers to play for. The issue is still entered in the record,
// but the pass stays invalid, and the calls below have to cope with the empty list: no key counted
// towards a tier, no level reported, nothing claimed.
TEST_F(BattlePassTest, APoolWithoutTiersKeepsThePassClosed) {
  testing_support::InstallConfig<ShortBattlePassRewardConfig>("1,0,1,1,0:10,,,\n");
  pass.InitData();
  StartIssue(kDay0 + 10 * 3600);
  EXPECT_TRUE(log.Contains("pool 1"));
  EXPECT_FALSE(pass.IsActivityValid());
  pass.AddKey();
  EXPECT_TRUE(pass.GetBattlePassInfo().empty());
  int level = 0, condition = 0;
  EXPECT_FALSE(pass.GetCurrentLevelAndCondition(level, condition));
  EXPECT_FALSE(pass.ClaimNormalReward(0));
}

TEST_F(BattlePassTest, TheControllerOpensTheDialogOnceTiersRose) {
  StartIssue(kDay0 + 10 * 3600);
  // Refreshed with no tier gained, the controller has nothing to open; the single key below
  // unlocks tier 1 and changes that.
  controller.RefreshData();
  EXPECT_FALSE(controller.CheckOpenBattlePass());
  pass.AddKey();
  EXPECT_TRUE(controller.LevelUp());
  EXPECT_TRUE(controller.CheckOpenBattlePass());
  // CheckOpenBattlePass only queues the dialog; it comes up when the queue is popped.
  EXPECT_TRUE(shell::PopDialogManager::Pop());
  EXPECT_EQ(testing_support::ContentOn(shell::LayerEnum::Popup), "BattlePassDialog");
}

}  // namespace
}  // namespace activities::testing_pass

namespace activities::testing_pass {
namespace {

TEST_F(BattlePassTest, UnreadableClaimsAreLoggedByKeyAndTheScreensGoOn) {
  StartIssue(kDay0 + 10 * 3600);
  ASSERT_TRUE(pass.ClaimNormalReward(0));
  // The key "one" names no tier, so its entry is dropped. Tier 2 is known but its value is not, so
  // it is read as 3, both sides taken, which cannot lead to a second grant.
  Store().SetString("BattlePass.gottenIds", R"({"0": 1, "one": 2, "2": "x"})");
  Restart();
  // Set up before the record is first used after the restart, to catch what reading it logs.
  const testing_support::LogCapture restarted;
  EXPECT_EQ(DB::BattlePass().GottenIds(), (data::CountById{{0, 1}, {2, 3}}))
      << "the readable claim kept, the unreadable one taken";
  EXPECT_TRUE(restarted.Contains("'BattlePass.gottenIds'"));
  EXPECT_TRUE(restarted.Contains("'2', 'one'"));
  EXPECT_EQ(DB::BattlePass().ShortIssue(), 1) << "the other fields are kept";
}

// A bought pass with every tier unlocked; one claim damaged in the store.
TEST_F(BattlePassTest, ADamagedClaimGrantsNothingTwiceAndLosesNoOtherClaim) {
  StartIssue(kDay0 + 10 * 3600);
  pass.BoughtBattlePass();
  pass.AddKey();
  // Together with the key above this makes four: one for tier 1, three for tier 2.
  for (int key = 0; key < 3; ++key) pass.AddKey();
  ASSERT_EQ(Record().UnlockLevel(), 2);
  for (const int level : {0, 1}) {
    ASSERT_TRUE(pass.ClaimNormalReward(level));
    ASSERT_TRUE(pass.ClaimCostReward(level));
  }
  ASSERT_TRUE(pass.ClaimCostReward(2));
  // The true claims were 3, 3 and 2: tier 2's free side is left open on purpose, and the entry of
  // tier 1 is the damaged one.
  Store().SetString("BattlePass.gottenIds", R"({"0":3,"2":2,"1":"x"})");
  ReadAsAtStart(Record());

  // Tier 1 pays a Hint and tier 2 Freezes, so a paid side granted twice would show in one of these
  // counts.
  const int hints = DB::Bag().GetProp(PropID::Hint);
  const int freezes = DB::Bag().GetProp(PropID::Freeze);
  for (const int level : {0, 1, 2}) EXPECT_TRUE(pass.IsPaidRewardCollected(level)) << level;
  EXPECT_TRUE(pass.IsNormalRewardCollected(1)) << "the unreadable tier counts as claimed";
  EXPECT_FALSE(pass.ClaimCostReward(1));
  EXPECT_FALSE(pass.ClaimNormalReward(1));
  EXPECT_FALSE(pass.ClaimCostReward(2));
  EXPECT_EQ(DB::Bag().GetProp(PropID::Hint), hints);
  EXPECT_EQ(DB::Bag().GetProp(PropID::Freeze), freezes);

  EXPECT_TRUE(pass.ClaimNormalReward(2)) << "what was never claimed stays claimable";
  // Tier 2 goes from 2 to 3, and tier 1 is now stored as the 3 it was read as, so the damaged
  // value is gone from the store.
  EXPECT_EQ(Store().GetString("BattlePass.gottenIds"), R"({"0":3,"1":3,"2":3})") << "rewritten with every claim";
}
}  // namespace
}  // namespace activities::testing_pass
