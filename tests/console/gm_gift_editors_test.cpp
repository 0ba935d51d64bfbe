/*
 * Checks the gift editors of the console in two ways: by calling the label getters and setters
 * directly, and by opening the editors with F1 and working their rows and buttons. A label is a
 * text read from the player's records and, when set, turned back into the record behind it, so the
 * tests compare both sides. Rows runs the game for some frames before it collects a list, and the
 * tests fetch the row pointers again after the list has changed.
 */
#include <gtest/gtest.h>

#include "console/gm_dialog.h"
#include "console/gm_gift_editors.h"
#include "console/gm_gift_pop_condition_getters.h"
#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/gift_stalls.h"
#include "data/records/user.h"
#include "engine/input.h"
#include "foundation/time/date_time.h"
#include "foundation/time/time_utils.h"
#include "shell/ui/layer_enum.h"
#include "shell/ui/scene_mgr.h"
#include "store/gifts/gift_label_getters.h"
#include "store/gifts/gift_manager.h"
#include "support/log_capture.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/ui_layers.h"

namespace console {
namespace {

using data::DB;
using data::PropID;
using namespace testing_support;

std::string Label(const std::string& name) {
  for (const auto& [key, value] : GMGiftPopConditionGetters::GetLabels())
    if (key == name) return value;
  // "(none)" cannot be mistaken for a number that a label reads, so a misspelt name fails the
  // comparison.
  return "(none)";
}

bool Set(const std::string& key, const std::string& value) {
  return GMGiftPopConditionGetters::SetPopCondition(key, value);
}

// The rows of an editor's list, once they are all made.
template <class Row>
std::vector<Row*> Rows(RunningGame& game, const std::string& editor, std::size_t count) {
  game.Frames(static_cast<int>(count) + 2);
  std::vector<Row*> rows;
  // Children that are switched off are skipped, so they do not count toward the current list. If
  // the editor is not there, the vector stays empty and the caller's size check fails.
  if (engine::SceneObject* content = FindNode("GMLayer/Root/Side/" + editor + "/Scroll/Content"))
    for (const auto& child : content->Children())
      if (auto* row = child->GetComponent<Row>(); row && child->ActiveSelf()) rows.push_back(row);
  return rows;
}

struct GMGiftEditors : testing::Test {
  GMGiftEditors() : game({.passedLevel = 6}) {}

  void OpenOn(const std::string& title) {
    game.backend->Inject(engine::KeyEvent{engine::Key::F1});
    game.Seconds(0.4);
    ASSERT_EQ(ContentOn(shell::LayerEnum::Popup), "GMLayer");
    engine::SceneObject* content = FindNode("GMLayer/Root/List/Content");
    ASSERT_NE(content, nullptr);
    for (const auto& child : content->Children()) {
      // Every entry is expected to have a Title node with a Text. The first match is clicked, and
      // falling out of the loop means that no entry has the title.
      auto* text = child->Find("Title")->GetComponent<engine::Text>();
      if (text->GetText() == title) {
        ASSERT_TRUE(Click(child.get()));
        game.Frames(2);
        return;
      }
    }
    FAIL() << title;
  }

  RunningGame game;
};

TEST_F(GMGiftEditors, TheSpecialLabelsWriteTheirSourcesAndEnergyIsNeverLowered) {
  ASSERT_EQ(GMGiftPopConditionGetters::GetLabels().size(), 38u);
  EXPECT_TRUE(Set("Pass_Level", "9"));
  EXPECT_EQ(DB::User().MaxPassedLevel(), 9);
  EXPECT_TRUE(Set("Levels_Since_Last_Buy", "4"));
  // The label is a difference, the record a level: 9 passed - 4 = 5, and reading it back gives 9 -
  // 5 = 4. A value of 40 would lead to -31, so 0 is stored.
  EXPECT_EQ(DB::GiftStalls().LastBoughtLevel(), 5);
  EXPECT_EQ(Label("Levels_Since_Last_Buy"), "4");
  EXPECT_TRUE(Set("Levels_Since_Last_Buy", "40"));
  EXPECT_EQ(DB::GiftStalls().LastBoughtLevel(), 0);
  EXPECT_TRUE(Set("Days_Since_Last_Buy", "3"));
  EXPECT_EQ(Label("Days_Since_Last_Buy"), "3");
  EXPECT_TRUE(Set("Used_Hint_Prop_Count", "7"));
  EXPECT_EQ(DB::Bag().GetUseNumTotal(PropID::Hint), 7);
  EXPECT_TRUE(Set("Freeze_Prop_Remaining_Count", "12"));
  EXPECT_EQ(DB::Bag().GetProp(PropID::Freeze), 12);
  EXPECT_TRUE(Set("Money_Remaining_Count", "345"));
  EXPECT_EQ(Label("Money_Remaining_Count"), "345");
  const int energy = DB::Bag().GetProp(PropID::Energy);
  // The lower amount returns true although the energy stays as it was: true means that the text
  // was understood, not that the record changed.
  EXPECT_TRUE(Set("Energy_Remaining_Count", std::to_string(energy - 2)));
  EXPECT_EQ(DB::Bag().GetProp(PropID::Energy), energy);
  EXPECT_TRUE(Set("Energy_Remaining_Count", std::to_string(energy + 3)));
  EXPECT_EQ(DB::Bag().GetProp(PropID::Energy), energy + 3);
  EXPECT_TRUE(Set("Revive_Count", "6"));
  EXPECT_EQ(DB::GiftStalls().ReviveCount(), 6);
  EXPECT_EQ(Label("Revive_Count"), "6");
  // Every label has a setter.
  for (const auto& [name, value] : GMGiftPopConditionGetters::GetLabels()) EXPECT_TRUE(Set(name, value)) << name;
}

TEST_F(GMGiftEditors, ATextThatIsNoNumberOrAValueTheGameCannotHoldChangesNothing) {
  const std::string bought = DB::GiftStalls().LastBoughtTime();
  LogCapture log;
  // The pairs fail for different reasons: no number, below zero, a level with no successor, beyond
  // 32 bits, a day count of some 2.7 million years, not a number, an unknown label. One error is
  // logged for each, hence 7 below.
  for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{{"Pass_Level", "x"},
                                                                                   {"Pass_Level", "-1"},
                                                                                   {"Pass_Level", "2147483647"},
                                                                                   {"Revive_Count", "99999999999"},
                                                                                   {"Days_Since_Last_Buy", "1e9"},
                                                                                   {"Days_Since_Last_Buy", "nan"},
                                                                                   {"No_Such_Label", "1"}})
    EXPECT_FALSE(Set(key, value)) << key << " " << value;
  EXPECT_EQ(DB::User().MaxPassedLevel(), 6);
  EXPECT_EQ(DB::GiftStalls().ReviveCount(), 0);
  EXPECT_EQ(DB::GiftStalls().LastBoughtTime(), bought);
  EXPECT_EQ(log.Errors().size(), 7u);
}

// Differences with the extremes of 32 bits stay within them.
TEST_F(GMGiftEditors, TheLargestCountsLeaveNoOverflow) {
  EXPECT_TRUE(Set("Pass_Level", "2147483646"));
  EXPECT_EQ(DB::User().GetCurrentLevel(), 2147483647);
  // The difference leaves 32 bits: 2147483646 + 2147483648 = 4294967294, cut to 2147483647. The
  // next value gives 2147483646 - 2147483647 = -1, cut to 0.
  EXPECT_TRUE(Set("Levels_Since_Last_Buy", "-2147483648"));
  EXPECT_EQ(DB::GiftStalls().LastBoughtLevel(), 2147483647);
  EXPECT_TRUE(Set("Levels_Since_Last_Buy", "2147483647"));
  EXPECT_EQ(DB::GiftStalls().LastBoughtLevel(), 0);
  const int energy = DB::Bag().GetProp(PropID::Energy);
  // Subtracting the energy held from the smallest 32-bit value would pass the lower end; as a
  // lower amount it has to leave the energy unchanged.
  EXPECT_TRUE(Set("Energy_Remaining_Count", "-2147483648"));
  EXPECT_EQ(DB::Bag().GetProp(PropID::Energy), energy);
}

TEST_F(GMGiftEditors, TheDailyResetZeroesTheDailyCountersTwiceOnOneDay) {
  OpenOn("修改礼包弹出条件");
  ASSERT_TRUE(GMDialog::Showing()->_giftPopConditionScroll->ActiveSelf());
  const std::vector<std::string> daily = {"Daily_Used_Hint_Prop_Count",
                                          "Daily_Use_Gold_Coin_Buy_Hint_Prop_Count",
                                          "Daily_Ad_Buy_Hint_Prop_Count",
                                          "Daily_Used_Freeze_Prop_Count",
                                          "Daily_Use_Gold_Coin_Buy_Freeze_Prop_Count",
                                          "Daily_Ad_Buy_Freeze_Prop_Count",
                                          "Daily_Use_Gold_Coin_Buy_Energy_Count",
                                          "Daily_Consume_Energy",
                                          "Daily_Ad_Buy_Energy_Count",
                                          "Daily_Consume_Money",
                                          "Daily_Revive_Count",
                                          "Daily_Ad_Revive_Count",
                                          "Daily_Gold_Coin_Revive_Count",
                                          "Daily_Interstitial_Play_Count",
                                          "Daily_Pass_Level"};
  // The reset must not depend on the day having changed: the counters are filled a second time and
  // have to go back to 0 again.
  for (int round = 0; round < 2; ++round) {
    auto rows = Rows<GMGiftPopConditionItem>(game, "GiftPopConditionScroll", 38);
    ASSERT_EQ(rows.size(), 38u);
    for (GMGiftPopConditionItem* row : rows)
      if (std::find(daily.begin(), daily.end(), row->Key()) != daily.end()) row->valueInputField->SetText("5");
    ASSERT_TRUE(Click("GMLayer/Root/Side/GiftPopConditionScroll/AllChange"));
    game.Frames(1);
    // Seeing 5 first proves that the zeros below come from the reset and not from an AllChange
    // that stored nothing.
    for (const std::string& name : daily) EXPECT_EQ(Label(name), "5") << name;
    ASSERT_TRUE(Click("GMLayer/Root/Side/GiftPopConditionScroll/RefreshDaily"));
    game.Frames(1);
    for (const std::string& name : daily) EXPECT_EQ(Label(name), "0") << name << " round " << round;
  }
}

TEST_F(GMGiftEditors, TheGiftListFollowsTheTierAndShowsAndSellsAnOffer) {
  OpenOn("礼包");
  auto& gifts = store::GiftManager::Instance();
  const std::size_t offers = gifts.GetAllGiftsByStall().size();
  ASSERT_GT(offers, 0u);
  auto rows = Rows<GMGiftItem>(game, "GiftScroll", offers);
  ASSERT_EQ(rows.size(), offers);
  EXPECT_EQ(rows[0]->_name->GetText(), "Name：" + rows[0]->Data().GiftRow().Name);
  EXPECT_EQ(rows[0]->_giftId->GetText(), "GiftId：" + std::to_string(rows[0]->Data().GiftRow().Id));

  const int tier = gifts.GetCurrentStall();
  auto* scroll = GMDialog::Showing()->_giftScroll->GetComponent<GMGiftScroll>();
  // The next tier has to exist as well, so the player may not start on the highest one.
  scroll->_stallInputField->SetText(std::to_string(tier + 1));
  ASSERT_TRUE(Click("GMLayer/Root/Side/GiftScroll/ModifyStall"));
  EXPECT_EQ(gifts.GetCurrentStall(), tier + 1);
  // Another tier can have other offers, so their number is asked for again and the old row
  // pointers are replaced before they are used.
  rows = Rows<GMGiftItem>(game, "GiftScroll", gifts.GetAllGiftsByStall().size());
  ASSERT_EQ(rows.size(), gifts.GetAllGiftsByStall().size());

  // The offer's own dialog opens over the console.
  ASSERT_TRUE(Click(&rows[0]->_showDialogButton->Object()));
  game.Seconds(0.5);
  EXPECT_NE(ContentOn(shell::LayerEnum::Popup), "GMLayer");
  // Closed through the layer's controller, so the offer's dialog need not be known by name. The
  // console below has to come back, as its rows are used again.
  shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup)->CloseCurrent();
  game.Seconds(0.5);
  ASSERT_EQ(ContentOn(shell::LayerEnum::Popup), "GMLayer");

  // Bought through the billing stand-in, which approves headless.
  const auto cash =
      std::find_if(rows.begin(), rows.end(), [](GMGiftItem* row) { return row->Data().GiftRow().IsCash(); });
  ASSERT_NE(cash, rows.end());
  const int purchases = DB::GiftStalls().InternalPurchaseTotalCount();
  ASSERT_TRUE(Click(&(*cash)->_buyButton->Object()));
  // The purchase is given two seconds to run through before the total and the waiting screen are
  // looked at.
  game.Seconds(2);
  EXPECT_EQ(DB::GiftStalls().InternalPurchaseTotalCount(), purchases + 1);
  EXPECT_EQ(shell::SceneMgr::CurrentWaiting(), nullptr);
}

TEST_F(GMGiftEditors, TestPopGiftLogsEveryLabelOnSpace) {
  // Created before the key press, since it has to hold the lines that the press writes: one error
  // line for each of the 38 labels.
  LogCapture log;
  game.backend->Inject(engine::KeyEvent{engine::Key::Space});
  game.Frames(1);
  EXPECT_EQ(log.Errors().size(), 38u);
  // 6 is the level the fixture has passed, and two spaces stand between name and value.
  EXPECT_TRUE(log.Contains("Pass_Level  6"));
}

}  // namespace
}  // namespace console
