/*
 * Plays merges through the singleton reward manager inside a running level and checks when a
 * special block appears on the board and what collecting one pays. Plain merges pass through a
 * series of gates and counters, while a merge of the special product pays a configured row,
 * through a dialog or straight to the bag. The later tests open the dialog itself, with a scripted
 * ad service whose answers can be replayed late or twice. The manager, the config and the player's
 * records are shared state, so the tests set what they depend on before they merge.
 */
#include <gmock/gmock.h>

#include "activities/specialblock/special_block_reward_dialog.h"
#include "activities/specialblock/special_block_reward_manager.h"
#include "data/db.h"
#include "data/prop_id.h"
#include "data/records/bag.h"
#include "data/records/special_block_data.h"
#include "puzzle/model/game.h"
#include "puzzle/ports/user_level_port.h"
#include "support/config_fixture.h"
#include "support/level_player.h"
#include "support/log_capture.h"
#include "support/pointer_driver.h"
#include "support/scripted_ads.h"
#include "support/ui_layers.h"

namespace activities {
namespace {

using data::DB;
using testing_support::EditConfig;
using testing_support::InstallConfig;
using testing_support::ScriptedAds;

constexpr int kSpecialId = 1000;
constexpr int kPlainId = 1;

int Money() { return DB::Bag().GetProp(data::PropID::Money); }

// Replaces the game's own port so that the manager sees a level-up on whatever stage the test
// plays.
struct LevelUp : puzzle::UserLevelPort {
  bool IsLevelUpStage() override { return true; }
};

// With no waiting time and three merges needed, the third plain merge is the first that can make a
// block. Tests that need a gate closed change these constants again after construction.
class SpecialBlockTest : public testing::Test {
 protected:
  SpecialBlockTest() {
    EditConfig<SpecialRewardConst>().CreateCD = 0;
    EditConfig<SpecialRewardConst>().CollectTimes = 3;
  }
  static SpecialBlockRewardManager& Manager() { return SpecialBlockRewardManager::Instance(); }
  // Looks at the products of the live level, so a block counts as made when it stands on the
  // board, whatever the manager's own counters say.
  static bool SpecialOnBoard() {
    puzzle::ProductList products;
    testing_support::LevelGame::Model().Level().AppendAllProducts(products);
    return std::ranges::any_of(products, [](const puzzle::Product* product) { return product->ID() == kSpecialId; });
  }
  // One ordinary merge report; counts the call backs.
  void Merge(int productId = kPlainId) { Manager().OnProductsCollect(productId, [this] { ++callBacks; }); }

  testing_support::LevelGame game{14, {.prepare = [this] { ads = &ScriptedAds::Install(); }}};
  ScriptedAds* ads = nullptr;
  int callBacks = 0;
};

// Closes one gate at a time while the others stay open, so a block that appears points to the gate
// named in the message. The last part opens them all to show that the setup can make a block.
TEST_F(SpecialBlockTest, ABlockIsMadeOnlyWhenEveryGateIsOpen) {
  const struct {
    const char* gate;
    std::function<void()> close;
  } kGates[] = {
      {"switch", [] { EditConfig<SpecialRewardConst>().AssimilationBlockSwitch = 0; }},
      {"unlock level", [] { EditConfig<SpecialRewardConst>().AssimilationBlockUnlockLevel = 15; }},
      {"daily limit", [] { DB::SpecialBlockData().SetAvailableDailyCount(5); }},
      {"level limit", [] { EditConfig<SpecialRewardConst>().LevelCreateLimit = 0; }},
      {"coexisting", [] { EditConfig<SpecialRewardConst>().CoexistingLimit = 0; }},
      {"time", [] { EditConfig<SpecialRewardConst>().CreateCD = 1000; }},
      {"merges", [] { EditConfig<SpecialRewardConst>().CollectTimes = 50; }},
      {"video", [] { engine::Provide<play::AdsPort>(std::make_unique<play::AdsPort>()); }},
  };
  // The copy is taken after the fixture's constructor has run, so restoring it keeps the zero
  // waiting time and the three merges.
  const SpecialRewardConst saved = EditConfig<SpecialRewardConst>();
  for (const auto& [gate, close] : kGates) {
    EditConfig<SpecialRewardConst>() = saved;
    DB::SpecialBlockData().SetAvailableDailyCount(0);
    // The "video" case swaps in a plain ads port, so the scripted one has to be installed again on
    // each turn and once more after the loop.
    ScriptedAds::Install();
    close();
    Manager().LevelInit();
    // LevelInit leaves the merge count and the waiting time alone, so ResetCd is needed as well.
    // Otherwise merges counted for one gate would carry over into the next case.
    Manager().ResetCd();
    for (int i = 0; i < 5; ++i) Merge();
    EXPECT_FALSE(SpecialOnBoard()) << gate;
    EXPECT_EQ(Manager().LevelCreateCount(), 0) << gate;
  }
  EXPECT_EQ(callBacks, 5 * 8) << "an ordinary merge always goes on";

  EditConfig<SpecialRewardConst>() = saved;
  DB::SpecialBlockData().SetAvailableDailyCount(0);
  ScriptedAds::Install();
  Manager().LevelInit();
  Manager().ResetCd();
  Merge();
  Merge();
  EXPECT_FALSE(SpecialOnBoard());
  // Two merges stay below CollectTimes = 3 and the third reaches it. Making the block spends the
  // count, which is back at 0, and one block now coexists on the board.
  Merge();
  EXPECT_TRUE(SpecialOnBoard()) << "the third merge";
  EXPECT_EQ(Manager().CollectCount(), 0);
  EXPECT_EQ(Manager().CoexistingCount(), 1);
}

// The level limit of 0 keeps a block from being made, which would spend the counters. What remains
// is the sum over both levels: 1 + 1 merges and 30 + 30 seconds.
TEST_F(SpecialBlockTest, TheCountersCarryAcrossLevels) {
  EditConfig<SpecialRewardConst>().CreateCD = 60;
  EditConfig<SpecialRewardConst>().LevelCreateLimit = 0;
  Manager().ResetCd();
  Manager().OnGameTimeChange(30);
  Merge();
  Manager().LevelInit();  // the next level
  Manager().OnGameTimeChange(30);
  Merge();
  EXPECT_EQ(Manager().CollectCount(), 2);
  EXPECT_FLOAT_EQ(Manager().TimingStarTime(), 60);
}

TEST_F(SpecialBlockTest, TheDaysFirstBlocksPayTheFixedRowsThenRandomOnes) {
  InstallConfig<SpecialBlockRewardConfig>("1,0:11\n2,0:12\n5,0:15\n6,0:16\n");
  // Rows 1 and 2 fall within the fixed stage and are paid in order, 11 and then 12. Later blocks
  // of the day draw from rows 5 and 6, which pay 15 or 16.
  EditConfig<SpecialRewardConst>().FixedRewardStage = 2;
  Manager().InitData();
  std::vector<int> paid;
  // Stands in for the dialog: it notes the count of the first reward and calls back at once, so
  // each merge is finished before the next begins.
  Manager().openDialog = [&](const data::IntMap& rewards, std::function<void()> callBack) {
    paid.push_back(rewards.begin()->second);
    callBack();
    return true;
  };
  for (int i = 0; i < 6; ++i) Merge(kSpecialId);
  ASSERT_EQ(paid.size(), 6u);
  EXPECT_THAT(std::vector(paid.begin(), paid.begin() + 2), testing::ElementsAre(11, 12));
  for (std::size_t i = 2; i < paid.size(); ++i) EXPECT_THAT(paid[i], testing::AnyOf(15, 16));
  EXPECT_EQ(DB::SpecialBlockData().AvailableDailyCount(), 6);
  EXPECT_EQ(callBacks, 6);

  // Both remaining rows belong to the fixed stage, and the day's count already stands at 6, so
  // there is nothing to draw. The merge must still call back, or play would wait for a dialog that
  // never opens.
  InstallConfig<SpecialBlockRewardConfig>("1,0:11\n2,0:12\n");
  Manager().InitData();
  testing_support::LogCapture log;
  Merge(kSpecialId);
  EXPECT_EQ(paid.size(), 6u) << "no random row: no dialog";
  EXPECT_EQ(callBacks, 7);
  EXPECT_TRUE(log.Contains("SpecialBlockReward: no reward row"));
}

TEST_F(SpecialBlockTest, DuringALevelUpTheRewardIsGrantedDirectlyAndFlownInTheHud) {
  engine::Provide<puzzle::UserLevelPort>(std::make_unique<LevelUp>());
  InstallConfig<SpecialBlockRewardConfig>("1,0:30\n");
  EditConfig<SpecialRewardConst>().FixedRewardStage = 1;
  Manager().InitData();
  DB::SpecialBlockData().SetRewardCount(0);
  // Read before the merge because the grant happens inside it. Afterwards the bag already holds 30
  // more, while the panel still shows this earlier amount until the icons land.
  const int money = Money();
  Merge(kSpecialId);
  EXPECT_EQ(Money(), money + 30);
  EXPECT_EQ(callBacks, 1);
  ASSERT_TRUE(testing_support::FindNode("SpecialRewardLayer/GoldInfo")) << "the gold panel shows";
  EXPECT_EQ(testing_support::TextAt("SpecialRewardLayer/GoldInfo/Text"), std::to_string(money));
  // Puts 5 seconds on the waiting time, so that the last check, below 5, can hold only if the time
  // was set back during the flight.
  Manager().OnGameTimeChange(5);
  game.Seconds(3);
  EXPECT_FALSE(testing_support::FindNode("SpecialRewardLayer/GoldInfo")) << "hidden once the icons landed";
  EXPECT_LT(Manager().TimingStarTime(), 5) << "and the wait starts again";
}

// Opens the dialog directly, without the manager, so the reward and the multiple are chosen by the
// test.
class SpecialDialogTest : public SpecialBlockTest {
 protected:
  // The money is noted before Create because the dialog grants the base reward as it opens. Gains
  // are therefore counted from before the opening and include that base.
  SpecialBlockRewardDialog& Open(int count) {
    ads = &ScriptedAds::Install();
    money = Money();
    EXPECT_TRUE(SpecialBlockRewardDialog::Create({{0, count}}, [this] { ++callBacks; }));
    game.Seconds(0.6);  // it opens
    auto* dialog = testing_support::FindNode("SpecialBlockRewardDialog")->GetComponent<SpecialBlockRewardDialog>();
    return *dialog;
  }
  bool Closed() { return !testing_support::FindNode("SpecialBlockRewardDialog"); }
  // Once its icons have flown: closed, called back once, and the bag up by exactly `gained`.
  void ExpectClosedOnce(int gained) {
    game.Seconds(3);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(callBacks, 1);
    EXPECT_EQ(Money(), money + gained);
  }
  int money = 0;
};

TEST_F(SpecialDialogTest, GetFliesTheBaseRewardGrantedAtOnce) {
  SpecialBlockRewardDialog& dialog = Open(20);
  EXPECT_EQ(Money(), money + 20);
  dialog.ClickGet();
  // The second press must add nothing: 20 icons fly, not 40, and the dialog calls back once.
  dialog.ClickGet();
  EXPECT_EQ(dialog.Flying(), 20u);
  ExpectClosedOnce(20);
}

TEST_F(SpecialDialogTest, AWatchedVideoMultipliesByTheWholePartOnce) {
  SpecialBlockRewardDialog& dialog = Open(20);
  // The fraction is dropped for the grant: 2.5 counts as 2, so 20 becomes 40. Since 20 came with
  // the opening, the video adds the other 20.
  dialog.SetMultiple(2.5f);
  dialog.ClickMultiple();
  ASSERT_THAT(ads->videos, testing::ElementsAre(play::REWARD_PLACE::AdRewardItem));
  ads->FinishVideo("succ");
  ads->LastAnswer()("succ");  // the same video answers again
  EXPECT_EQ(Money(), money + 40) << "20 x 2, once";
  EXPECT_EQ(dialog.Flying(), 50u) << "at most 50 of the 50 icons";
  ExpectClosedOnce(40);
  ads->LastAnswer()("succ");  // and again after the dialog closed
  EXPECT_EQ(callBacks, 1);
  EXPECT_EQ(Money(), money + 40);
}

TEST_F(SpecialDialogTest, AfterAFailureASecondVideoStillMultiplies) {
  SpecialBlockRewardDialog& dialog = Open(10);
  dialog.SetMultiple(3);
  dialog.ClickMultiple();
  // Keeps the first video's answer so that it can be given again after that video has ended, both
  // before and during the second one.
  const auto failed = ads->LastAnswer();
  ads->FinishVideo("fail");
  failed("succ");
  EXPECT_EQ(Money(), money + 10) << "its answer was given";
  dialog.ClickMultiple();
  failed("succ");  // late, while the second video plays
  EXPECT_EQ(Money(), money + 10);
  // Only the second video's own answer multiplies: 10 x 3 = 30, including the 10 granted on
  // opening.
  ads->FinishVideo("succ");
  ExpectClosedOnce(30);
}

TEST_F(SpecialDialogTest, AFailedVideoLeavesBothButtonsAnswering) {
  SpecialBlockRewardDialog& dialog = Open(8);
  dialog.SetMultiple(3);
  dialog.ClickMultiple();
  ads->FinishVideo("fail");
  EXPECT_EQ(Money(), money + 8);
  EXPECT_FALSE(Closed());
  // Presses the real button through the pointer, so a button left disabled by the failed video
  // would fail here, where a direct ClickGet might not.
  ASSERT_TRUE(testing_support::Click("SpecialBlockRewardDialog/Root/Get"));
  ExpectClosedOnce(8);
}

}  // namespace
}  // namespace activities
