/*
 * Tests the piggy bank in two layers: first the manager alone, on tier rows that each test writes,
 * then the dialogs and widgets that show its state. The second fixture extends the first with
 * shipped bundles, UI layers, a scripted store and a slot for the widgets. The saved gold, the
 * purchase count and the "full" mark live in the records behind data::DB, while one manager
 * instance applies the tier rules to them, so a test that edits a record directly does it before
 * the call meant to read it.
 */
#include "data/prop_id.h"
#include "data/records/bag.h"
#include "data/records/other.h"
#include "data/records/user.h"
#include "economy/install.h"
#include "economy/pigbank/end_pig_bank_dialog.h"
#include "economy/pigbank/pig_bank_dialog.h"
#include "economy/pigbank/pig_bank_manager.h"
#include "economy/pigbank/pig_bank_widgets.h"
#include "engine/animation/skeleton_figure.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/events/event_dispatcher.h"
#include "shell/install.h"
#include "shell/kit/kit.h"
#include "shell/ports/store_port.h"
#include "shell/widgets/m_button.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"
#include "support/pointer_driver.h"
#include "support/ui_layers.h"

namespace economy {
namespace {

using data::DB;
using namespace testing_support;

// Order of the columns in all the rows below: "0,50,500,1000,50" is tier 0, which adds 50 for a
// win, can be bought from 500, stops at 1000 and sells as store entry 50.
constexpr const char* kHeader = "#Id,AddGold,MinBuyGold,MaxBuyGold,StoreId\n";

class PigBankTest : public PlayerDataTest {
 protected:
  // The passed level is one above the unlock level, so the bank is open unless a test lowers the
  // level or leaves the table empty.
  PigBankTest() {
    EditConfig<PigConst>().PigUnLockLevel = 10;
    DB::User().SetMaxPassedLevel(11);
  }
  // Set the purchase count or the saved gold before calling this if InitData is to take them into
  // account.
  void Tiers(const std::string& rows) {
    InstallConfig<GoldPigBankDataConfig>(kHeader + rows);
    bank.InitData();
  }

  PigBankManager& bank = PigBankManager::Instance();
};

TEST_F(PigBankTest, ChoosesTheTierByPurchasesBridgingGaps) {
  // The highest tier whose id is not above the number of banks bought is taken: one bought with
  // tiers 0 and 2 stays on tier 0, and three bought with a last tier of 2 stays on that one. When
  // even the lowest id is too high, as in the last case, the lowest tier is used and a line is
  // logged.
  const struct {
    std::string rows;
    int bought;
    int storeId;
  } cases[] = {
      {"0,10,100,200,50\n1,20,200,400,51\n2,30,300,600,52\n", 3, 52},
      {"0,10,100,200,50\n2,30,300,600,52\n", 1, 50},
      {"0,10,100,200,50\n2,30,300,600,52\n", 2, 52},
      {"1,20,200,400,51\n2,30,300,600,52\n", 0, 51},
  };
  for (const auto& c : cases) {
    DB::Other().SetPigBankBuyCount(c.bought);
    Tiers(c.rows);
    EXPECT_EQ(bank.GetNowPigBankStoreInfo(), c.storeId) << c.rows << c.bought;
  }
  EXPECT_EQ(log.Count("no tier at or below 0 banks bought: tier 1 is taken"), 1);
}

TEST_F(PigBankTest, AnEmptyTableLeavesTheBankLockedWithoutAStoreEntry) {
  // The level would open the bank, so it is the lack of a tier that keeps it locked and makes the
  // win add nothing.
  Tiers("");
  EXPECT_FALSE(bank.IsUnlock());
  EXPECT_EQ(bank.GetNowPigBankStoreInfo(), std::nullopt);
  bank.AddWinGold();
  EXPECT_EQ(bank.NowGold(), 0);
  EXPECT_EQ(log.Count("GoldPigBankData has no tier"), 1);
}

TEST_F(PigBankTest, OpensAboveTheUnlockLevelAndStopsAtTheCeiling) {
  Tiers("0,50,500,1000,50\n");
  // Having passed the unlock level itself is not enough; the bank opens one level later.
  DB::User().SetMaxPassedLevel(10);
  bank.AddWinGold();
  EXPECT_EQ(bank.NowGold(), 0);
  DB::User().SetMaxPassedLevel(11);
  bank.AddWinGold();
  EXPECT_EQ(bank.NowGold(), 50);

  // Ten short of the ceiling, so a win of 50 would make 1040 and is cut to 1000.
  bank.UpdatePigBankGold(990);
  EXPECT_FALSE(bank.IsFull());
  bank.AddWinGold();
  EXPECT_EQ(bank.NowGold(), 1000);
  EXPECT_TRUE(bank.IsFull());
  // The call returns the amount really stored, and a negative one is raised to 0.
  EXPECT_EQ(bank.UpdatePigBankGold(-5), 0);
}

TEST_F(PigBankTest, BuyableFromTheMinimumAndCutToANewCeiling) {
  // Written straight to the record and before the tiers load, so that InitData meets more gold
  // than the tier allows and has to cut it.
  DB::Other().SetPigBankGold(5000);
  Tiers("0,50,500,1000,50\n");
  EXPECT_EQ(bank.NowGold(), 1000);
  bank.UpdatePigBankGold(499);
  EXPECT_FALSE(bank.IsCanBuy());
  bank.UpdatePigBankGold(500);
  EXPECT_TRUE(bank.IsCanBuy());
}

TEST_F(PigBankTest, SettlingPaysOnceEmptiesTheBankAndMovesATierUp) {
  Tiers("0,50,500,1000,50\n1,60,600,1200,51\n");
  bank.UpdatePigBankGold(800);
  // A mark left over from the sold bank would make the next one count as already noticed, so
  // settling has to reset it.
  DB::Other().SetPigBankIsFullShowed(2);
  const int gold = DB::Bag().GetProp(data::PropID::Money);

  EXPECT_EQ(bank.SettlePurchase("order-1"), 800);
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money), gold + 800);
  EXPECT_EQ(bank.NowGold(), 0);
  EXPECT_EQ(DB::Other().PigBankBuyCount(), 1);
  EXPECT_EQ(DB::Other().PigBankIsFullShowed(), 0);
  // The count of 1 now selects tier 1, with its own store entry and ceiling, without another
  // InitData.
  EXPECT_EQ(bank.GetNowPigBankStoreInfo(), 51);
  EXPECT_EQ(bank.MaxGoldReward(), 1200);

  // A second delivery of a purchase finds an empty bank.
  bank.SettlePurchase("order-1");
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money), gold + 800);
}

TEST_F(PigBankTest, TheSettlingOutlastsARestart) {
  Tiers("0,50,500,1000,50\n1,60,600,1200,51\n");
  bank.UpdatePigBankGold(700);
  bank.SettlePurchase("order-2");
  // Read after the settling, so it already includes the 700. The payout and the emptied bank must
  // both survive: a bank that came back full could be paid out again.
  const int gold = DB::Bag().GetProp(data::PropID::Money);
  Restart();
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money), gold);
  EXPECT_EQ(DB::Other().PigBankGold(), 0);
  EXPECT_EQ(DB::Other().PigBankBuyCount(), 1);
}

}  // namespace
}  // namespace economy

namespace economy {
namespace {

// The flag lets a test open the dialog before the store is ready and bring the store up later.
struct ScriptedStore : shell::StorePort {
  bool IsInitialized() const override { return initialized; }
  bool initialized = true;
};

class PigBankScreensTest : public PigBankTest {
 protected:
  PigBankScreensTest() {
    OpenShippedBundles();
    shell::Install();
    Install();
    SetUpLayers();
    Tiers("0,50,500,1000,50\n1,60,600,1200,51\n");
    slot = engine::Engine::Current().CreateObject("Slot");
    shell::kit::Stretch(*slot);
  }
  PigBankDialog* Open() {
    // The engine, and so a dialog still open, outlives this fixture's own members.
    PigBankDialog* dialog = OpenPigBankDialog([closings = closings] { ++*closings; });
    app.Seconds(1);
    return dialog;
  }
  // A node counts as shown only if its parents are active too, and a missing node counts as not
  // shown.
  static bool Shown(std::string_view path) {
    const engine::SceneObject* node = FindNode(path);
    return node && node->ActiveInTree();
  }
  static bool DialogOpen() { return FindNode("PigBankDialog") != nullptr; }
  // The widget's count, also while the badge stands in its place.
  std::string Count() const { return slot->Find("Text")->GetComponent<engine::Text>()->GetText(); }

  // Provided by a member initialiser, so the port is in place before the constructor body installs
  // the shell and the economy.
  ScriptedStore& store = engine::Provide<shell::StorePort>(std::make_unique<ScriptedStore>());
  engine::SceneObject* slot = nullptr;
  std::shared_ptr<int> closings = std::make_shared<int>(0);
};

TEST_F(PigBankScreensTest, TheBuyButtonIsLiveFromTheMinimumOnceTheStoreSells) {
  bank.UpdatePigBankGold(500);
  store.initialized = false;
  Open();
  auto* buy = FindNode("PigBankDialog/Root/Buy")->GetComponent<shell::MButton>();
  EXPECT_FALSE(buy->Interactable());
  store.initialized = true;
  // The dialog opened while the store was not ready, so it has to refresh its button on this
  // event.
  foundation::EventDispatcher::DispatchEvent<shell::IAPInitFinishedEvent>(nullptr);
  EXPECT_TRUE(buy->Interactable());
  EXPECT_TRUE(Shown("PigBankDialog/Root/MinReward"));
  EXPECT_FALSE(Shown("PigBankDialog/Root/FullHint"));
  EXPECT_EQ(TextAt("PigBankDialog/Root/NowGold"), "500/1000");

  // At 500 of 1000 the badge already replaces the count: it marks a bank that can be bought, not
  // only one at its ceiling.
  BuildPigBankItem(*slot);
  EXPECT_TRUE(slot->Find("Full")->ActiveSelf());
  EXPECT_FALSE(slot->Find("Text")->ActiveSelf());
}

TEST_F(PigBankScreensTest, AFullBankShowsItsHintAndBelowTheMinimumTheButtonIsGrey) {
  bank.UpdatePigBankGold(1000);
  Open();
  EXPECT_FALSE(Shown("PigBankDialog/Root/MinReward"));
  EXPECT_TRUE(Shown("PigBankDialog/Root/FullHint"));
  ASSERT_TRUE(Click("PigBankDialog/Root/Close"));
  app.Seconds(1);
  EXPECT_EQ(*closings, 1);

  bank.UpdatePigBankGold(499);
  Open();
  EXPECT_FALSE(FindNode("PigBankDialog/Root/Buy")->GetComponent<shell::MButton>()->Interactable());
}

TEST_F(PigBankScreensTest, APurchasePaysOnceWhetherTheDialogIsOpenOrClosed) {
  const int gold = DB::Bag().GetProp(data::PropID::Money);
  bank.UpdatePigBankGold(800);
  Open();
  // Settling and the success event are separate steps. Together they pay the 800 once and close
  // the dialog.
  SettlePigBankPurchase("order-a");
  foundation::DispatcherMgr::Emit("BuySuccessCallBack", 51);
  app.Seconds(3);
  EXPECT_FALSE(DialogOpen());
  EXPECT_EQ(*closings, 1);
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money), gold + 800);
  EXPECT_EQ(bank.NowGold(), 0);
  EXPECT_EQ(DB::Other().PigBankBuyCount(), 1);
  EXPECT_FALSE(FindNode("PigBankGetGoldAnimation"));  // gone after its 2 s

  // With no dialog open the payment must not depend on one: 800 and 900 make the 1700 below.
  bank.UpdatePigBankGold(900);
  SettlePigBankPurchase("order-b");
  foundation::DispatcherMgr::Emit("BuySuccessCallBack", 52);
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money), gold + 1700);
  EXPECT_EQ(bank.NowGold(), 0);
  EXPECT_EQ(DB::Other().PigBankBuyCount(), 2);
}

TEST_F(PigBankScreensTest, TheVictoryWidgetCountsUpUnlessTheFullBankWasNoticed) {
  bank.UpdatePigBankGold(300);
  // The win is added before the widget is built, so the widget starts from the amount before it,
  // 350 less 50, and counts up to 350.
  bank.AddWinGold();
  BuildPigItemInVictory(*slot);
  EXPECT_EQ(Count(), "300/1000");
  app.Seconds(1.5f);
  EXPECT_EQ(Count(), "350/1000");

  for (const int mark : {1, 2}) {
    DB::Other().SetPigBankIsFullShowed(mark);
    bank.UpdatePigBankGold(1000);
    slot->GetComponent<PigItemInVictory>()->UpdateInfo();
    EXPECT_EQ(Count(), "1000/1000") << mark;
  }
  // With the mark cleared the count starts one win below the stored gold again, at 1000 less 50.
  DB::Other().SetPigBankIsFullShowed(0);
  slot->GetComponent<PigItemInVictory>()->UpdateInfo();
  EXPECT_EQ(Count(), "950/1000");

  DB::User().SetMaxPassedLevel(10);
  slot->GetComponent<PigItemInVictory>()->UpdateInfo();
  EXPECT_FALSE(slot->ActiveSelf());
}

TEST_F(PigBankScreensTest, TheGainDialogFillsTheBankUpToItsCeilingAndClosesItself) {
  // Only a gain that fits at least in part is counted up: 900 and 300 stop at 1000, while a bank
  // already at 1000 skips the counting and shows the full sign. A gain of 0 shows neither.
  const struct {
    int saved, gain, end;
    bool counts, full;
  } cases[] = {{300, 200, 500, true, false}, {900, 300, 1000, true, true}, {1000, 50, 1000, false, true},
               {400, 0, 400, false, false}};
  for (const auto& c : cases) {
    bank.UpdatePigBankGold(c.saved);
    EndPigBankDialog* dialog = EndPigBankDialog::Create()->Show(c.gain);
    int closed = 0;
    dialog->CloseCall = [&closed] { ++closed; };
    EXPECT_EQ(bank.NowGold(), c.end) << "added when shown, up to the ceiling";
    app.Frames(1);
    auto* figure = FindNode("EndPigBankDialog/Root/Pig")->GetComponent<engine::SkeletonFigure>();
    EXPECT_EQ(figure->AnimationName(), c.counts ? "into" : "out") << c.saved << "+" << c.gain;
    EXPECT_EQ(Shown("EndPigBankDialog/Root/Gold"), c.counts);
    EXPECT_EQ(Shown("EndPigBankDialog/Root/Full"), c.full);
    // The checks sample one timeline: at 0.6 s the number is still between start and end, at 1.3 s
    // it has arrived with the dialog still open, and at 2.3 s the dialog has closed itself.
    app.Seconds(0.6);
    if (c.counts) {
      const int shown = std::stoi(TextAt("EndPigBankDialog/Root/Gold/Text"));
      EXPECT_GT(shown, c.saved);
      EXPECT_LT(shown, c.end);
    }
    app.Seconds(0.7);
    if (c.counts) {
      EXPECT_EQ(TextAt("EndPigBankDialog/Root/Gold/Text"), std::to_string(c.end));
    }
    EXPECT_EQ(closed, 0);
    app.Seconds(1);
    EXPECT_EQ(FindNode("EndPigBankDialog"), nullptr) << "closed after 1.8 s";
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(bank.NowGold(), c.end);
  }
}

}  // namespace
}  // namespace economy
