/*
 * Checks the star chest from a full star count to the claimed reward. Stars are written to the bag
 * and the widget is refreshed by hand; a press then pays the reward and spends the stars before
 * the dialog is claimed. Claiming ends the round and a new chest is drawn, so tests look at the
 * bag both before and after Claim.
 */
#include "data/db.h"
#include "data/prop_id.h"
#include "data/records/bag.h"
#include "data/records/chest.h"
#include "economy/chest/model_chest_control.h"
#include "economy/chest/star_chest.h"
#include "economy/install.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "online/progress.h"
#include "shell/install.h"
#include "shell/kit/kit.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"
#include "support/pointer_driver.h"
#include "support/ui_layers.h"

namespace economy {
namespace {

using data::DB;
using data::PropID;
using namespace testing_support;

constexpr const char* kHeader = "#Id,CompletedNum,RewardItems,CardBoxId,CardRandom\n";

class StarChestTest : public PlayerDataTest {
 protected:
  StarChestTest() {
    OpenShippedBundles();
    shell::Install();
    Install();
    SetUpLayers();
    // The only chest has Id 7, needs 100 stars and pays 50 money, which takes the bag from 10 to
    // 60.
    InstallConfig<ModelChestConfig>(std::string(kHeader) + "7,100,0:50|10:1,0,0\n");
    DB::Bag().SetProp("Money", 10);
    slot = engine::Engine::Current().CreateObject("Slot");
    shell::kit::Stretch(*slot);
    BuildModelChestControl(*slot);
    app.Frames(1);
  }
  void Stars(int n) {
    DB::Bag().SetProp(ToString(PropID::Star), n);
    Widget().Refresh();
  }
  ModelChestControl& Widget() const { return *slot->GetComponent<ModelChestControl>(); }
  void Press() { Widget().ClickBtnGet(nullptr); }
  static int Gold() { return DB::Bag().GetProp(PropID::Money); }
  std::string Value() const { return slot->Find("Value")->GetComponent<engine::Text>()->GetText(); }
  // Waits until the chest has opened and then until the dialog has closed. A failed ASSERT here
  // leaves only this helper, not the calling test.
  void Claim() {
    app.Seconds(2.5f);
    ASSERT_TRUE(Click("ReceiveOnce"));
    app.Seconds(3);
  }

  engine::SceneObject* slot = nullptr;
};

TEST_F(StarChestTest, ACompletedChestShowsFullPaysOnceAndSpendsEveryStar) {
  // The 30 stars above the need are not shown, and the press spends them too.
  Stars(130);
  EXPECT_EQ(Value(), "100/100");
  EXPECT_TRUE(DB::Chest().IsCompleted());

  Press();
  Press();  // a second press pays nothing more
  app.Seconds(1);
  EXPECT_EQ(Gold(), 60);
  EXPECT_EQ(DB::Bag().GetProp(PropID::Star), 0);
  EXPECT_TRUE(DB::Chest().IsReceived());
  Claim();
  EXPECT_EQ(Gold(), 60);
  EXPECT_EQ(Value(), "0/100");
  EXPECT_FALSE(DB::Chest().IsReceived());  // the next chest is drawn
}

TEST_F(StarChestTest, ARestartWithTheDialogOpenDoesNotPayAgain) {
  Stars(100);
  Press();
  app.Seconds(1);
  EXPECT_EQ(Gold(), 60);
  // The reward was paid but not yet claimed. The stored star count is already 0, so the chest
  // cannot be opened a second time.
  Restart();
  InstallConfig<ModelChestConfig>(std::string(kHeader) + "7,100,0:50|10:1,0,0\n");
  EXPECT_EQ(DB::Bag().GetProp(PropID::Star), 0);
  EXPECT_FALSE(StarChest::Open(nullptr));
  EXPECT_EQ(DB::Bag().GetProp(PropID::Money), 60);
}

TEST_F(StarChestTest, AnIncompleteChestDoesNothingAndTheVictoryTestReportsTheWinThatCompletesIt) {
  Stars(60);
  Press();
  app.Seconds(1);
  EXPECT_EQ(Gold(), 10);
  // This is the chest's need of 100, not the 60 stars held.
  EXPECT_EQ(online::Progress().StarChestCompletedNum(), 100);
}

TEST_F(StarChestTest, AnUnknownStoredChestIsDrawnAnewAndAnEmptyTableHasNone) {
  // The table has no row 99, so the stored id is logged and replaced by a draw from the rows there
  // are.
  DB::Chest().SetId(99);
  EXPECT_EQ(StarChest::GetNowModelChest()->Id, 7);
  EXPECT_EQ(log.Count("Chest.Id 99"), 1);
  InstallConfig<ModelChestConfig>(kHeader);
  EXPECT_EQ(StarChest::GetNowModelChest(), nullptr);
  EXPECT_EQ(log.Count(" ModelChestTable count is 0"), 1);
}

}  // namespace
}  // namespace economy
