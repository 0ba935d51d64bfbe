// The gift dialogs as the home pop-up queue meets them: the queue goes on once a gift dialog has closed.
#include <gtest/gtest.h>

#include "data/config/cf_const.h"
#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/other.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "foundation/time/time_utils.h"
#include "screens/home/scene_main_bottom.h"
#include "screens/home/scene_main_content.h"
#include "screens/ports/home_entrances.h"
#include "shell/kit/kit.h"
#include "shell/ui/layer_manager.h"
#include "shell/ui/popup_content.h"
#include "shell/ui/scene_mgr.h"
#include "store/gifts/gift_manager.h"
#include "store/purchase/iap_manager.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/ui_layers.h"

namespace store {
namespace {

using shell::LayerEnum;
using shell::LayerManager;
using testing_support::ContentOn;
using testing_support::RunningGame;

struct Noted : shell::PopupContent {};

void RegisterNoted(const char* path) {
  engine::Service<engine::Resources>().RegisterTemplate(path, [](engine::SceneObject& root) {
    shell::kit::Stretch(root);
    root.AddComponent<Noted>();
  });
}

screens::SceneMainContent& Home() {
  return *screens::SceneMainBottom::instance()->CurrentContent()->GetComponent<screens::SceneMainContent>();
}

void Revisit(RunningGame& game) {
  LayerManager::Instance().SetLayerVisible(LayerEnum::Main, false);
  game.Frames(1);
  LayerManager::Instance().SetLayerVisible(LayerEnum::Main, true);
  game.Frames(1);
}

struct DialogCase {
  const char* dialog;
  int giftId;
};
void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.dialog; }

class AGiftDialogAtHome : public testing::TestWithParam<DialogCase> {
 protected:
  AGiftDialogAtHome()
      : game({.passedLevel = 15, .prepare = [] {
                RegisterNoted("Test/Holder");
                RegisterNoted("Test/Behind");
              }}) {
    game.RunUntil([] { return IAPManager::Instance().IsInitialized(); });
    LayerManager::Instance().GetLayerController(LayerEnum::Popup)->CloseAll();
    game.Seconds(1);
  }

  // Queues the gift's dialog, opened as the home's gift openers open theirs (the queue goes on from its callback),
  // and a pop-up behind it; the gift shows.
  void ShowGiftFirst() {
    data::cf_const::Instance().maxPopupCount = 5;
    // A dialog holds this visit's queue, so that the gift and what waits behind it come first.
    shell::SceneMgr::AddTopNode("Test/Holder");
    Revisit(game);
    const int giftId = GetParam().giftId;
    screens::HomeVisit::PushFront({this, [] { shell::SceneMgr::AddTopNode("Test/Behind"); }, "behind"});
    screens::HomeVisit::PushFront({this,
                                   [giftId] {
                                     GiftManager& gifts = GiftManager::Instance();
                                     const Gift& gift = *gifts.GetGiftConfig(giftId);
                                     GiftData data = GiftData::Of(gift, *gifts.GetStoreInfo(gift.StoreId));
                                     data.StartShowTimeInMainScene =
                                         foundation::TimeUtils::TotalSeconds(foundation::DateTime::Now());
                                     data.ContinueTime = GiftData::GetContinueTime(gift);
                                     gifts.CreateDialog(true, data, [](bool) { Home().CheckPopup(); });
                                   },
                                   "gift"});
    LayerManager::Instance().GetLayerController(LayerEnum::Popup)->CloseCurrent();
    game.Seconds(1);
    ASSERT_EQ(ContentOn(LayerEnum::Popup), GetParam().dialog);
  }
  bool ClickClose() { return testing_support::Click(std::string(GetParam().dialog) + "/Root/Close"); }

  RunningGame game;
};

TEST_P(AGiftDialogAtHome, LetsTheQueueGoOnWhenItCloses) {
  ASSERT_NO_FATAL_FAILURE(ShowGiftFirst());
  ASSERT_TRUE(ClickClose());
  game.Seconds(1);
  EXPECT_EQ(ContentOn(LayerEnum::Popup), "Behind");
}

TEST_P(AGiftDialogAtHome, TakenAwayBeforeItsExitEndsStillLetsTheQueueGoOn) {
  ASSERT_NO_FATAL_FAILURE(ShowGiftFirst());
  ASSERT_TRUE(ClickClose());
  LayerManager::Instance().GetLayerController(LayerEnum::Popup)->CloseAll();
  game.Seconds(1);
  EXPECT_EQ(ContentOn(LayerEnum::Popup), "Behind");
}

INSTANTIATE_TEST_SUITE_P(Dialogs, AGiftDialogAtHome,
                         testing::Values(DialogCase{"GiftDialog", 1}, DialogCase{"GiftReviveDialog", 8},
                                         DialogCase{"GiftCombinationDialog", 13}),
                         [](const auto& info) { return std::string(info.param.dialog); });

// A gift bought at home: its rewards dialog comes after the gift has gone, and the queue goes on once its rewards
// are taken, whether the gift was paid in cash, in gold or free.
class ABoughtGiftAtHome : public AGiftDialogAtHome {};

TEST_P(ABoughtGiftAtHome, LetsTheQueueGoOnOnceItsRewardsAreTaken) {
  data::DB::Bag().SetProp("Money", 1000);
  ASSERT_NO_FATAL_FAILURE(ShowGiftFirst());
  const GiftBuyType buy = GiftManager::Instance().GetGiftDataById(GetParam().giftId)->BuyType;
  ASSERT_TRUE(testing_support::Click(buy == GiftBuyType::GoldCoin ? "GiftDialog/Root/GoldBuy"
                                     : buy == GiftBuyType::Free   ? "GiftDialog/Root/FreeBuy"
                                                                  : "GiftDialog/Root/OriginalPrice/Buy"));
  game.RunUntil([] { return testing_support::FindNode("RewardsDialog/Receive") != nullptr; }, 5);
  game.Seconds(1);
  EXPECT_EQ(ContentOn(LayerEnum::Popup), "RewardsDialog");
  ASSERT_TRUE(testing_support::Click("RewardsDialog/Receive"));
  game.Seconds(1);
  EXPECT_EQ(ContentOn(LayerEnum::Popup), "Behind");
}

INSTANTIATE_TEST_SUITE_P(Buys, ABoughtGiftAtHome,
                         testing::Values(DialogCase{"GiftDialog", 1}, DialogCase{"GiftDialog", 11},
                                         DialogCase{"GiftDialog", 10}),
                         [](const auto& info) {
                           return std::string(info.param.giftId == 1 ? "Cash" : info.param.giftId == 11 ? "Gold" : "Free");
                         });

// The day's first visit after a win: the daily deal pops, and the full pig bank behind it follows its closing.
TEST(TheDailyDealAtHome, ClosedLetsTheFullPigBankFollow) {
  RunningGame game({.passedLevel = 8});
  game.RunUntil([] { return IAPManager::Instance().IsInitialized(); });
  LayerManager::Instance().GetLayerController(LayerEnum::Popup)->CloseAll();
  game.Seconds(1);
  data::cf_const::Instance().maxPopupCount = 5;
  data::DB::Other().SetPigBankIsFullShowed(1);
  GiftManager::Instance().AddPassLevel(1);
  Revisit(game);
  game.Seconds(1);
  ASSERT_EQ(ContentOn(LayerEnum::Popup), "GiftCombinationDialog");
  ASSERT_TRUE(testing_support::Click("GiftCombinationDialog/Root/Close"));
  game.Seconds(1);
  EXPECT_EQ(ContentOn(LayerEnum::Popup), "PigBankDialog");
}

}  // namespace
}  // namespace store
