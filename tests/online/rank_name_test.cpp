/*
 * Walks through a rename: its price, the entry dialog that trims or refuses the typed name, and
 * the confirmation that pays. End_Value puts an accepted name into user_name, OnOkButtonClick
 * leads on to MakeSureRenameDialog, and that dialog's OkButtonClick changes gold, name and rename
 * count in the DB records. Both dialogs open on the popup layer, so the tests let frames pass
 * before they fetch the current content.
 */
#include <gtest/gtest.h>

#include "data/db.h"
#include "data/records/account.h"
#include "data/records/bag.h"
#include "data/records/tmp.h"
#include "engine/services.h"
#include "online/rank/rank_name_dialog.h"
#include "shell/language/language_manager.h"
#include "shell/ports/store_port.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/ui_layers.h"

namespace online {
namespace {

using data::DB;
using testing_support::RunningGame;

// Counts store openings in an int that the test owns, because the store itself is handed over to
// the services. That int must outlive the game, so the test declares it first.
struct CountingStore final : shell::StorePort {
  int* opened;
  explicit CountingStore(int* count) : opened(count) {}
  void PopStoreDialog(bool, bool) override { ++*opened; }
};

// Gives null both when no popup is open and when the open one has no T, so it also tells which
// dialog is on top.
template <class T>
T* Current() {
  auto* content = shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup)->CurrentContent();
  return content ? content->Object().GetComponent<T>() : nullptr;
}

TEST(RankName, ThePriceFollowsTheRenameCount) {
  RunningGame game({.passedLevel = 3});
  // The count is of renames already made: the first is free, and from the fourth on the price
  // stays at 500.
  const std::pair<int, int> table[] = {{0, 0}, {1, 100}, {2, 200}, {3, 500}, {4, 500}, {5, 500}};
  for (const auto& [count, price] : table) EXPECT_EQ(RenameCostGold(count), price) << count;
}

TEST(RankName, RenamingPaysOnceAndTooLittleGoldOpensTheStore) {
  int storeOpened = 0;
  RunningGame game({.passedLevel = 3, .prepare = [&] {
                      engine::Provide<shell::StorePort>(std::make_unique<CountingStore>(&storeOpened));
                    }});
  DB::Tmp().SetRenameCount(1);
  // Modify takes a change and not a total, so the present gold is subtracted to end at exactly
  // 150.
  DB::Bag().Modify(data::PropID::Money, 150 - DB::Bag().GetProp(data::PropID::Money), "Test");

  // A refused name clears what was typed and never reaches the confirmation.
  RankNameDialog::Show(nullptr, nullptr);
  game.Frames(2);
  auto* entry = Current<RankNameDialog>();
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->renameCostGold, 100);
  for (const char* refused : {"bad\x01name", "Big bullshit", "", "\u3000\u3000"}) {
    entry->End_Value(refused);
    EXPECT_EQ(entry->user_name, "") << refused;
  }
  entry->OnOkButtonClick();
  game.Frames(2);
  // With user_name empty, OK must leave the same dialog on top.
  EXPECT_EQ(Current<RankNameDialog>(), entry);

  int done = 0;
  entry->func_callback_ok = [&] { ++done; };
  entry->End_Value("  Ana  ");
  entry->OnOkButtonClick();
  game.Frames(30);
  auto* sure = Current<MakeSureRenameDialog>();
  ASSERT_TRUE(sure);
  sure->OkButtonClick();
  sure->OkButtonClick();  // a double press pays once
  game.Frames(30);
  // With one rename made the price is 100, so 150 falls to 50 and the count rises from 1 to 2.
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money), 50);
  EXPECT_EQ(DB::Account().Name(), "Ana");
  EXPECT_TRUE(DB::Account().IsEditorName());
  EXPECT_EQ(DB::Tmp().RenameCount(), 2);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(storeOpened, 0);

  // 200 for the next one: the OK button greys, and the confirmation sends the player to the store.
  RankNameDialog::Show(nullptr, nullptr);
  game.Frames(2);
  ASSERT_TRUE(Current<RankNameDialog>());
  EXPECT_TRUE(Current<RankNameDialog>()->OkGrey());
  // Opened directly, past the entry dialog. 50 gold is less than 200, so pressing OK opens the
  // store and must change neither name nor gold.
  MakeSureRenameDialog::Show("Eva", 200, nullptr);
  game.Frames(2);
  ASSERT_TRUE(Current<MakeSureRenameDialog>());
  Current<MakeSureRenameDialog>()->OkButtonClick();
  EXPECT_EQ(storeOpened, 1);
  EXPECT_EQ(DB::Account().Name(), "Ana");
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money), 50);
}

// The service's own rule, with its reason, before the confirmation that pays.
TEST(RankName, ANameTheServiceWouldRefuseIsToldWhyAndGoesNoFurther) {
  RunningGame game({.passedLevel = 3});
  RankNameDialog::Show(nullptr, nullptr);
  game.Frames(2);
  auto* entry = Current<RankNameDialog>();
  ASSERT_TRUE(entry);
  // Ideographic, no-break and zero-width blanks all count as blank, and 33 letters are one more
  // than the 32 that ReadRankRows keeps of a name.
  const std::pair<std::string, const char*> cases[] = {{"\u3000\u3000", "Language3263"},
                                                       {" \u00a0\u200b", "Language3263"},
                                                       {std::string(33, 'x'), "Language3264"},
                                                       {"bad\x01name", "Language3265"},
                                                       {"Big bullshit", "Language153"}};
  for (const auto& [name, tip] : cases) {
    entry->End_Value(name);
    game.Frames(2);
    EXPECT_EQ(entry->user_name, "") << name;
    EXPECT_EQ(testing_support::TextAt("MsgTip"), shell::LanguageManager::Instance().Translate(tip)) << name;
    // Lets the tip go, so the next round cannot read the old text.
    game.Seconds(3);
  }
  // Wide blanks are trimmed at both ends, while the one inside the name stays.
  entry->End_Value("\u3000Ana Lee\u3000");
  EXPECT_EQ(entry->user_name, "Ana Lee");
}

// A name chosen before the rule held, that the service refuses: every request of the player names them by the
// default name meanwhile, and the next rename is free and counts for nothing.
TEST(RankName, AStuckNameShowsAsTheDefaultAndIsReplacedForFree) {
  RunningGame game({.passedLevel = 3});
  // Written straight into the record, because End_Value would refuse this name.
  DB::Account().SetName("\u3000\u3000");
  DB::Account().SetIsEditorName(true);
  // Two renames would normally make the next one cost 200; the dialog must show 0 because the
  // present name is a refused one.
  DB::Tmp().SetRenameCount(2);
  const int gold = DB::Bag().GetProp(data::PropID::Money);
  EXPECT_TRUE(DB::Account().HasRefusedName());
  EXPECT_TRUE(DB::Account().GetName().starts_with("Player"));
  RankNameDialog::Show(nullptr, nullptr);
  game.Frames(2);
  auto* entry = Current<RankNameDialog>();
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->renameCostGold, 0);
  entry->End_Value("Ana");
  entry->OnOkButtonClick();
  game.Frames(30);
  auto* sure = Current<MakeSureRenameDialog>();
  ASSERT_TRUE(sure);
  sure->OkButtonClick();
  game.Frames(30);
  EXPECT_EQ(DB::Account().GetName(), "Ana");
  EXPECT_FALSE(DB::Account().HasRefusedName());
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money), gold);
  // The count stays at 2, so the next ordinary rename costs 200 as before.
  EXPECT_EQ(DB::Tmp().RenameCount(), 2);
}

}  // namespace
}  // namespace online
