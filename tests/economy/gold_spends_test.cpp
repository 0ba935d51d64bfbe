// Gold spent for something reaches the disk together with what it bought: a kill between the two finds neither.
#include <gtest/gtest.h>

#include <functional>

#include "data/db.h"
#include "data/records/bag.h"
#include "engine/engine.h"
#include "engine/kv_store.h"
#include "foundation/events/dispatcher_mgr.h"
#include "online/rank/rank_name_dialog.h"
#include "play/ports/energy_port.h"
#include "play/ports/prop_offer_port.h"
#include "store/gifts/gift_manager.h"
#include "support/committed.h"
#include "support/full_disk.h"
#include "support/level_player.h"
#include "support/pointer_driver.h"
#include "support/ui_layers.h"

namespace economy {
namespace {

using data::DB;
using data::PropID;
using testing_support::Click;
using testing_support::FindNode;
using testing_support::LevelGame;

struct Spend {
  const char* name;
  // What the gold buys, as it is stored.
  const char* grantKey;
  // Opens what sells and presses its gold button.
  std::function<void(LevelGame&)> buy;
};

void PrintTo(const Spend& spend, std::ostream* out) { *out << spend.name; }

// Once it has come in (the failure dialog's buttons fade in for two seconds).
void PressWhenShown(LevelGame& game, const char* button, double settle = 0.6) {
  game.RunUntil([&] { return FindNode(button) != nullptr; }, 5);
  game.Seconds(settle);
  ASSERT_TRUE(Click(button)) << button;
}

const Spend kSpends[] = {
    {"PropDialog", "Bag.prop.Hint",
     [](LevelGame& game) {
       engine::Service<play::PropOfferPort>().OpenBuyPropDialog(PropID::Hint, play::REWARD_PLACE::AdHint, {});
       PressWhenShown(game, "BuyPropDialog/Root/Gold/Button");
     }},
    {"EnergyBox", "Bag.prop.Energy",
     [](LevelGame& game) {
       engine::Service<play::EnergyPort>().OpenGetEnergyBox(nullptr, nullptr);
       PressWhenShown(game, "GetEnergyBox/Root/Gold/Button");
     }},
    {"GoldGift", "Bag.prop.Hint",
     [](LevelGame&) {
       const auto gift = store::GiftManager::Instance().GetGiftDataById(11);  // three hints and more for gold
       ASSERT_TRUE(gift);
       ASSERT_TRUE(store::GiftManager::Instance().GoldCoinPurchaseSuccess(*gift));
     }},
    {"Revive", "GiftStalls.goldCoinReviveCount",
     [](LevelGame& game) {
       LevelGame::Manager().Game()->SetTimer(0.01f);
       game.RunUntil([] { return FindNode("FailureDialog") != nullptr; });
       PressWhenShown(game, "GoldRevive", 2.1);
     }},
    {"Rename", "Account.name",
     [](LevelGame& game) {
       online::MakeSureRenameDialog::Show("Ana", 100, nullptr);
       game.Frames(30);
       auto* content = shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup)->CurrentContent();
       auto* sure = content ? content->Object().GetComponent<online::MakeSureRenameDialog>() : nullptr;
       ASSERT_TRUE(sure);
       sure->OkButtonClick();
     }},
};

class GoldSpends : public testing::TestWithParam<Spend> {
 protected:
  void SetUp() override {
    DB::Bag().Modify(PropID::Money, 2000 - DB::Bag().GetProp(PropID::Money), "Test");
    DB::Bag().ModifyEnergy(-DB::Bag().GetProp(PropID::Energy), "Test");
  }
  std::vector<std::string> Committed() const {
    std::vector<std::string> values;
    for (const std::string& key : {std::string("Bag.prop.Money"), std::string(GetParam().grantKey)})
      values.push_back(testing_support::Committed(engine::Engine::Current().Store().File(), key));
    return values;
  }
  // Runs `atTheSpend` right after the bag has taken the gold, and buys.
  void BuyWith(const std::function<void()>& atTheSpend) {
    bool taken = false;
    foundation::DispatcherMgr::On("UpdateMoney", &taken, [&](int from, int to) {
      if (to < from && !std::exchange(taken, true)) atTheSpend();
    });
    GetParam().buy(game);
    game.Seconds(1);
    foundation::DispatcherMgr::OffAll(&taken);
    ASSERT_TRUE(taken) << "no gold was taken";
  }

  testing_support::FullDisk disk;  // before the game opens its store
  LevelGame game{9};
};

TEST_P(GoldSpends, ReachTheDiskWithWhatTheyBuyOrNotAtAll) {
  const std::vector<std::string> before = Committed();
  std::vector<std::string> atTheSpend;  // what a start after a kill at that moment would find
  BuyWith([&] { atTheSpend = Committed(); });
  EXPECT_EQ(atTheSpend, before) << "the spend alone is on the disk";
  const std::vector<std::string> after = Committed();
  EXPECT_EQ(after[0], std::to_string(DB::Bag().GetProp(PropID::Money)));
  EXPECT_NE(after[1], before[1]) << "what the gold bought is on the disk";
}

TEST_P(GoldSpends, ACommitThatFailsAfterTheSpendLeavesNeither) {
  const std::vector<std::string> before = Committed();
  BuyWith([&] { disk.Fill("store.db"); });
  EXPECT_EQ(Committed(), before);
}

INSTANTIATE_TEST_SUITE_P(Paths, GoldSpends, testing::ValuesIn(kSpends),
                         [](const testing::TestParamInfo<Spend>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace economy
