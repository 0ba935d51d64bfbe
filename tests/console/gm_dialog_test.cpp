/*
 * Opens the console dialog over a running game by the settings buttons or F1, works it through
 * clicks on named nodes, and checks both its texts and the records and labels it changes. Waits
 * between the steps let dialogs finish opening or closing before the popup layer is asked for its
 * content. Label overrides are stored under a "GM_" prefix, laid over the real values when the
 * labels are fetched, and have to survive the reload that closing the console starts after a
 * change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "console/gm_controller.h"
#include "console/gm_dialog.h"
#include "console/gm_items.h"
#include "console/gm_user_label_getters.h"
#include "console/gm_user_label_scroll.h"
#include "data/db.h"
#include "data/labels/user_label_getters.h"
#include "data/labels/user_label_manager.h"
#include "data/records/battle_pass.h"
#include "data/records/gift_stalls.h"
#include "data/records/user.h"
#include "data/store/storage_mgr.h"
#include "engine/input.h"
#include "foundation/events/dispatcher_mgr.h"
#include "shell/boot/loading_manager.h"
#include "shell/ui/layer_enum.h"
#include "support/level_player.h"
#include "support/log_capture.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/ui_layers.h"

namespace console {
namespace {

using data::DB;
using shell::LayerEnum;
using namespace testing_support;

std::string Dialog() { return ContentOn(LayerEnum::Popup); }

GMDialog& Console() {
  GMDialog* dialog = GMDialog::Showing();
  // Throwing turns a closed console into a failed test instead of a null dereference. The
  // reference is good only while the dialog shows, so callers ask for it again at each use.
  if (!dialog) throw std::runtime_error("the console does not show");
  return *dialog;
}

// The list's entry of a title.
engine::SceneObject* Entry(const std::string& title) {
  // Null here means that the list is not on screen; null at the end means that no row has the
  // title.
  engine::SceneObject* content = FindNode("GMLayer/Root/List/Content");
  if (!content) return nullptr;
  for (const auto& child : content->Children())
    if (auto* item = child->GetComponent<GMItem>(); item && item->_title && item->_title->GetText() == title)
      return child.get();
  return nullptr;
}

void PressKey(RunningGame& game, engine::Key key) {
  game.backend->Inject(engine::KeyEvent{key});
  game.Frames(1);
}

struct GMDialogTest : testing::Test {
  GMDialogTest() : game({.passedLevel = 6}) {}

  // ASSERT macros need a function returning void, and on failure they leave this helper, not the
  // test that called it. The settings dialog stays underneath and comes back when the console is
  // closed.
  void OpenFromSettings() {
    ASSERT_TRUE(Click("Top/Settings"));
    game.Seconds(0.4);
    ASSERT_EQ(Dialog(), "SettingsDialog");
    ASSERT_TRUE(Click("SettingsDialog/Root/GM"));
    game.Seconds(0.4);
    ASSERT_EQ(Dialog(), "GMLayer");
  }
  void Tap(const std::string& path) {
    ASSERT_TRUE(Click(path)) << path;
    game.Seconds(0.2);
  }

  RunningGame game;
};

TEST_F(GMDialogTest, OpeningSelectsThePropsWithTwoInputsAndAnEntryStaysSelectedAfterItRan) {
  OpenFromSettings();
  ASSERT_NE(Console().Selected(), nullptr);
  EXPECT_EQ(Console().Selected()->gMType, GMType::Prop);
  // Two inputs keep _inputFile active; the battle pass entry below takes a single one and turns it
  // off.
  EXPECT_TRUE(Console()._inputFile->ActiveSelf());
  EXPECT_EQ(Console()._title1->GetText(), "ID");
  EXPECT_EQ(Console()._title2->GetText(), "Count");

  engine::SceneObject* battlePass = Entry("BattlePass等级");
  ASSERT_NE(battlePass, nullptr);
  ASSERT_TRUE(Click(battlePass));
  game.Frames(2);
  EXPECT_EQ(Console().Selected()->gMType, GMType::BattlePassUnlockLevel);
  EXPECT_FALSE(Console()._inputFile->ActiveSelf());
  EXPECT_EQ(Console()._des->GetText(), "改变BattlePass等级");

  Console()._input1->SetText("4");
  Tap("GMLayer/Root/Side/Execute");
  EXPECT_EQ(DB::BattlePass().UnlockLevel(), 4);
  // Running a command does not send the selection back to the first entry, and the layout for one
  // input stays too.
  EXPECT_EQ(Console().Selected()->gMType, GMType::BattlePassUnlockLevel);
  EXPECT_FALSE(Console()._inputFile->ActiveSelf());

  // The tier's row shows the tier before its description.
  ASSERT_TRUE(Click(Entry("消费档位")));
  game.Frames(2);
  EXPECT_EQ(Console()._des->GetText(),
            "当前消费档位：" + std::to_string(DB::GiftStalls().CurrentStall()) + "可输入消费档位（1～6）,进行调整 ");

  // The difficulty's row shows seven live values, a line each, before its description.
  ASSERT_TRUE(Click(Entry("动态难度修改")));
  game.Frames(2);
  const std::string difficulty = Console()._des->GetText();
  // Each of the seven values ends in a line break and the description follows without one, so 7
  // breaks are expected. The prefix then covers the first two values and the third one's caption.
  EXPECT_EQ(std::count(difficulty.begin(), difficulty.end(), '\n'), 7);
  EXPECT_TRUE(difficulty.starts_with("当前难度大段位：" + std::to_string(DB::User().DifficultyStage()) +
                                     " \n当前难度：" + std::to_string(DB::User().DifficultyLevel()) + " \n关卡难度："));
  EXPECT_TRUE(difficulty.ends_with("\n输入数值，修改动态难度 "));

  Tap("GMLayer/Root/Close");
  game.Seconds(0.4);
  EXPECT_EQ(Dialog(), "SettingsDialog");
}

TEST_F(GMDialogTest, TheTabBarsSettingsOpenItToo) {
  ASSERT_TRUE(Click("Bottom/Setting"));
  game.Seconds(0.4);
  // The name is read from the screen, as this button opens a settings dialog of which only the
  // start of the name is fixed; the same one has to be back after the console closes.
  const std::string settings = Dialog();
  ASSERT_THAT(settings, testing::StartsWith("SettingsDialog"));
  Tap(settings + "/Root/GM");
  game.Seconds(0.3);  // the console's entry
  EXPECT_EQ(Dialog(), "GMLayer");
  Tap("GMLayer/Root/Close");
  game.Seconds(0.4);
  EXPECT_EQ(Dialog(), settings);
}

TEST_F(GMDialogTest, ClearingTheAccountFromTheConsoleClosesItAndStartsAnew) {
  OpenFromSettings();
  ASSERT_TRUE(Click(Entry("清除数据")));
  game.Frames(2);
  Tap("GMLayer/Root/Side/Execute");
  game.Seconds(0.5);
  EXPECT_EQ(Dialog(), "");
  game.FinishLoading();
  EXPECT_EQ(DB::User().MaxPassedLevel(), 0);
}

TEST_F(GMDialogTest, F1OpensItOverAnyScreenOnce) {
  PressKey(game, engine::Key::F1);
  game.Seconds(0.3);
  EXPECT_EQ(Dialog(), "GMLayer");
  // If the second press had stacked another console, a single close would uncover it and the last
  // check would find GMLayer.
  PressKey(game, engine::Key::F1);
  game.Seconds(0.3);
  Tap("GMLayer/Root/Close");
  game.Seconds(0.4);
  EXPECT_EQ(Dialog(), "");
}

TEST(GMDialogInLevel, TheTimeCommandAddsSecondsToThePausedLevel) {
  LevelGame game(4);
  game.backend->Inject(engine::KeyEvent{engine::Key::F1});
  game.Seconds(0.4);
  ASSERT_EQ(Dialog(), "GMLayer");
  // Read once the console is open and the clock stands still, so the tolerance can be as tight as
  // 0.1.
  const float before = LevelGame::Model().Timer();
  ASSERT_TRUE(Click(Entry("局内时间设置")));
  game.Frames(2);
  Console()._input1->SetText("30");
  ASSERT_TRUE(Click("GMLayer/Root/Side/Execute"));
  game.Frames(2);
  // The console pauses the level like any dialog.
  EXPECT_NEAR(LevelGame::Model().Timer(), before + 30, 0.1f);
}

// As a tester does it: the console over the level takes its time, is closed, and the level has timed out, in the
// first level as in a later one; the failure and the restart dialog both say so.
TEST(GMDialogInLevel, TakingAllTheTimeEndsTheLevelAsTimedOut) {
  for (const int level : {1, 4}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    LevelGame game(level);
    game.backend->Inject(engine::KeyEvent{engine::Key::F1});
    game.Seconds(0.4);
    ASSERT_EQ(Dialog(), "GMLayer");
    ASSERT_TRUE(Click(Entry("局内时间设置")));
    game.Frames(2);
    Console()._input1->SetText("-1000");
    ASSERT_TRUE(Click("GMLayer/Root/Side/Execute"));
    game.Frames(2);
    // -1000 is more than the level has left, so the clock stops at exactly 0 while paused. The
    // failure dialog follows after the close, when the level runs on.
    EXPECT_EQ(LevelGame::Model().Timer(), 0);
    ASSERT_TRUE(Click("GMLayer/Root/Close"));
    game.Seconds(4);
    ASSERT_EQ(Dialog(), "FailureDialog");
    EXPECT_EQ(TextAt("FailureDialog/Panel/Root/Window/Reason/Text"), "Time's up!");
    ASSERT_TRUE(Click("FailureDialog/Panel/Root/Close"));
    game.Seconds(1);
    ASSERT_EQ(Dialog(), "RestartInFailDialog");
    EXPECT_EQ(TextAt("RestartInFailDialog/Root/Well/Reason"), "Time's up!");
  }
}

TEST_F(GMDialogTest, LabelOverridesAreTakenByTheFetchAndClearedByTheCommand) {
  ASSERT_TRUE(GMUserLabelGetters::SetGmUserLabel("pass_level", "77"));
  ASSERT_TRUE(GMUserLabelGetters::SetGmUserLabel("paid", "paid"));
  EXPECT_FALSE(GMUserLabelGetters::SetGmUserLabel("no_such_label", "1"));
  // A name that is no label is refused without leaving a key in storage.
  EXPECT_FALSE(data::StorageMgr::IsHave("GM_no_such_label"));
  data::UserLabelGetters::Fetch();
  const auto& manager = data::UserLabelManager::Instance();
  EXPECT_EQ(manager.GetFieldValue<int>("pass_level"), 77);
  EXPECT_EQ(manager.GetFieldValue<std::string>("paid"), "paid");

  // One that does not convert is logged and the real value stays.
  ASSERT_TRUE(GMUserLabelGetters::SetGmUserLabel("pass_level", "many"));
  LogCapture log;
  data::UserLabelGetters::Fetch();
  // "many" is no integer, so the field goes back to 6, the level the fixture has passed.
  EXPECT_EQ(manager.GetFieldValue<int>("pass_level"), 6);
  EXPECT_TRUE(log.Contains("pass_level"));

  int changes = 0;
  // The handler holds a reference to a local, so OffAll has to run before this test returns.
  foundation::DispatcherMgr::On(GMController::kOnUserLabelChange, this, [&changes] { ++changes; });
  // The command removes the stored overrides and refreshes the labels itself, so no fetch follows
  // it.
  GMController::Instance().SetDate(GMType::ClearSetUserLabel, "", "");
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(data::StorageMgr::IsHave("GM_pass_level"));
  EXPECT_FALSE(data::StorageMgr::IsHave("GM_paid"));
  EXPECT_EQ(manager.GetFieldValue<std::string>("paid"), "");
  foundation::DispatcherMgr::OffAll(this);
}

TEST_F(GMDialogTest, TheLabelEditorStoresEveryRowOnceAndClosingReloadsTheGame) {
  OpenFromSettings();
  ASSERT_TRUE(Click(Entry("设置用户标签")));
  game.Frames(2);
  ASSERT_TRUE(Console()._userLabelScroll->ActiveSelf());
  EXPECT_EQ(Console()._des->GetText().substr(0, 14), "region|String\n");
  const std::size_t labels = data::UserLabelManager::Instance().Labels().Labels().size();
  game.Frames(static_cast<int>(labels) + 2);  // one row a frame
  engine::SceneObject* content = FindNode("GMLayer/Root/Side/UserLabelScroll/Scroll/Content");
  ASSERT_NE(content, nullptr);
  std::vector<GMUserLabelItem*> rows;
  for (const auto& child : content->Children())
    if (auto* row = child->GetComponent<GMUserLabelItem>()) rows.push_back(row);
  ASSERT_EQ(rows.size(), labels);
  // One row is changed and the rest stay as shown, yet AllChange stores them all.
  for (GMUserLabelItem* row : rows)
    if (row->Key() == "cost_times") row->valueInputField->SetText("9");

  int changes = 0;
  foundation::DispatcherMgr::On(GMController::kOnUserLabelChange, this, [&changes] { ++changes; });
  Tap("GMLayer/Root/Side/UserLabelScroll/AllChange");
  // The event is sent once for the whole batch, not once per row.
  EXPECT_EQ(changes, 1);
  foundation::DispatcherMgr::OffAll(this);
  // A name is expected in storage exactly when the manager holds such a label, so a listed name
  // without one must stay unstored.
  for (const auto& [name, type] : GMUserLabelGetters::UserLabels())
    EXPECT_EQ(data::StorageMgr::IsHave("GM_" + name),
              data::UserLabelManager::Instance().Labels().Labels().count(name) > 0)
        << name;
  EXPECT_EQ(data::StorageMgr::GetString("GM_cost_times"), "9");
  EXPECT_EQ(data::UserLabelManager::Instance().GetFieldValue<int>("cost_times"), 9);
  EXPECT_TRUE(Console().UserLabelChanged());

  Tap("GMLayer/Root/Close");
  bool reloaded = false;
  // Loading is looked for after every frame, so that it is caught while it runs; 240 frames bound
  // the wait if it does not start.
  for (int frame = 0; frame < 240 && !reloaded; ++frame) {
    game.Frames(1);
    reloaded = shell::LoadingManager::Instance().IsLoading();
  }
  EXPECT_TRUE(reloaded);
  game.FinishLoading();
  // The labels have been through a full load by now, so 9 has to come from the stored
  // "GM_cost_times".
  EXPECT_EQ(data::UserLabelManager::Instance().GetFieldValue<int>("cost_times"), 9);
}

}  // namespace
}  // namespace console
