/*
 * Drives the free-gold widget against a scripted ads port: a test stores how many offers are left,
 * shows the widget in a slot, presses its ad button and answers the video by hand. The lock
 * callback appends to `locks`, so locking and releasing are compared as a list, next to the stored
 * count and the money.
 */
#include <vector>

#include "data/config/cf_const.h"
#include "data/db.h"
#include "data/prop_id.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "economy/adboxes/free_gold.h"
#include "economy/install.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "play/ports/ads_port.h"
#include "shell/install.h"
#include "shell/kit/kit.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"
#include "support/pointer_driver.h"
#include "support/scripted_ads.h"
#include "support/ui_layers.h"

namespace economy {
namespace {

using data::DB;
using namespace testing_support;

class FreeGoldTest : public PlayerDataTest {
 protected:
  FreeGoldTest() {
    OpenShippedBundles();
    shell::Install();
    Install();
    SetUpLayers();
    data::cf_const::Instance().freeGoldReward = 30;
    DB::Bag().SetProp("Money", 0);
    slot = engine::Engine::Current().CreateObject("Slot");
    shell::kit::Stretch(*slot);
  }
  // The lookup is dereferenced unchecked, so call this only after ShowFreeGold has filled the
  // slot. It must find a hidden widget too, since the tests read ActiveSelf after it has gone.
  FreeGold& Widget() const { return *slot->GetComponentInChildren<FreeGold>(true); }

  ScriptedAds& ads = ScriptedAds::Install();
  engine::SceneObject* slot = nullptr;
  std::vector<bool> locks;
};

TEST_F(FreeGoldTest, TheLastOfferPaysThroughTheRewardsDialogAndHides) {
  DB::User().SetSurFreeGoldNum(1);
  ShowFreeGold(*slot, [this](bool locked) { locks.push_back(locked); });
  EXPECT_TRUE(Widget().Object().ActiveSelf());
  Widget().ClickAd(nullptr);
  EXPECT_EQ(ads.videos, std::vector{play::REWARD_PLACE::AdGiveCoin});
  const auto answer = ads.LastAnswer();
  // The same answer comes twice but pays once: the offers go from 1 to 0 and the money from 0 to
  // 30, not 60.
  answer("succ");
  answer("succ");
  app.Seconds(1);
  EXPECT_EQ(locks, (std::vector{true, false}));
  EXPECT_EQ(DB::User().SurFreeGoldNum(), 0);
  EXPECT_EQ(slot->Find("FreeGold/Button/Num/Text")->GetComponent<engine::Text>()->GetText(), "0");
  EXPECT_FALSE(Widget().Object().ActiveSelf());
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money), 30);
}

TEST_F(FreeGoldTest, AFailedVideoReleasesTheCloseAndChangesNothing) {
  DB::User().SetSurFreeGoldNum(2);
  ShowFreeGold(*slot, [this](bool locked) { locks.push_back(locked); });
  Widget().ClickAd(nullptr);
  ads.LastAnswer()("fail");
  EXPECT_EQ(locks, (std::vector{true, false}));
  EXPECT_EQ(DB::User().SurFreeGoldNum(), 2);
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money), 0);

  // With no offer left the widget stays hidden, and no lock callback is needed.
  DB::User().SetSurFreeGoldNum(0);
  ShowFreeGold(*slot, nullptr);
  EXPECT_FALSE(Widget().Object().ActiveSelf());
}

}  // namespace
}  // namespace economy
