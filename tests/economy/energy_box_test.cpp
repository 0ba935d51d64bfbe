/*
 * Tests the dialog that offers energy for gold or for a watched video. The box is opened through
 * the energy port as a caller would do it, with scripted ads and a recording home screen in place
 * of the real ones. Clicks and ad answers then drive it, and the bag, the daily ad count and the
 * two callback counters show the result. A purchase or a finished video closes the box and runs
 * the caller's first callback; a plain close does not. The last test goes through the same box in
 * the running game, on the way into a level.
 */
#include "economy/energy/energy_box.h"
#include "data/config/ads_const.h"
#include "data/config/cf_const.h"
#include "data/config/common_const.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "economy/install.h"
#include "play/flow/game_manager.h"
#include "play/ports/ads_port.h"
#include "play/ports/energy_port.h"
#include "shell/install.h"
#include "shell/ports/home_screen_port.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/scripted_ads.h"
#include "support/ui_layers.h"

namespace economy {
namespace {

using data::DB;
using data::PropID;
using namespace testing_support;

// Takes the place of the home screen and keeps each store request as type and way joined into one
// string.
struct Home : shell::HomeScreenPort {
  void OpenStoreDialog(const std::string& type, const std::string& way, bool) override { stores.push_back(type + way); }
  std::vector<std::string> stores;
};

// A pack of 5 energy for 200 gold, 1 for a video.
class EnergyBoxTest : public PlayerDataTest {
 protected:
  // The player starts with no energy, exactly the price of one gold pack and two videos left for
  // the day, so a second purchase has to fall short.
  EnergyBoxTest() {
    OpenShippedBundles();
    shell::Install();
    Install();
    SetUpLayers();
    data::cf_const& c = data::cf_const::Instance();
    c.maxEnergyUpperLimit = 20;
    c.buyEnergyNeedGold = 200;
    c.buyOnecGetEnergyNum = 5;
    c.watchOnecAdGetEnergyNum = 1;
    EditConfig<data::CommonConst>().EnergyAdSwitch = true;
    EditConfig<data::AdsConst>().EnergyDailyAdNum = 5;
    DB::User().SetSurEnergyAdNum(2);
    DB::Bag().SetProp("Energy", 0);
    DB::Bag().SetProp("Money", 200);
  }

  // Opens the box through the port and counts its two callbacks separately. Returns null if no box
  // is found after two frames.
  EnergyBox* Open() {
    engine::Service<play::EnergyPort>().OpenGetEnergyBox([this] { ++callBacks; }, [this] { ++goldCalls; });
    app.Frames(2);
    engine::SceneObject* node = FindNode("GetEnergyBox");
    return node ? node->GetComponent<EnergyBox>() : nullptr;
  }
  static int Held(PropID prop) { return DB::Bag().GetProp(prop); }
  static bool IsOpen() { return ContentOn(shell::LayerEnum::Popup) == "GetEnergyBox"; }

  // The scripted ads and the home screen are set up as members, so they are in place before the
  // constructor's body installs the modules.
  ScriptedAds& ads = ScriptedAds::Install();
  Home& home = engine::Provide<shell::HomeScreenPort>(std::make_unique<Home>());
  int callBacks = 0, goldCalls = 0;
};

// The row shows if the switch is on and videos are left. A quota of -1 lifts the limit, so it
// shows even with 0 left, but it does not override a switch that is off.
TEST_F(EnergyBoxTest, TheAdRowFollowsTheSwitchAndTheQuota) {
  const struct {
    bool on;
    int quota, left;
    bool shown;
  } cases[] = {{true, 5, 2, true}, {true, 5, 0, false}, {true, -1, 0, true}, {false, -1, 3, false}};
  // Filled by the rows that show the ad offer and used by those that do not, so the first case has
  // to be a shown one. Without the offer the background is shorter by exactly the ad row's height.
  float fullHeight = 0;
  for (const auto& c : cases) {
    EditConfig<data::CommonConst>().EnergyAdSwitch = c.on;
    EditConfig<data::AdsConst>().EnergyDailyAdNum = c.quota;
    DB::User().SetSurEnergyAdNum(c.left);
    EnergyBox* box = Open();
    ASSERT_TRUE(box);
    const auto& parts = box->GetParts();
    EXPECT_EQ(parts.adButton->ActiveSelf(), c.shown) << c.on << " " << c.quota << " " << c.left;
    const float height = parts.bg->Object().Rect()->SizeDelta().y;
    if (c.shown)
      fullHeight = height;
    else
      EXPECT_EQ(height, fullHeight - parts.adButton->Rect()->SizeDelta().y);
    EXPECT_EQ(parts.goldTex->GetText(), "200");
    EXPECT_EQ(parts.goldEnergyNumTex->GetText(), "+5");
    EXPECT_EQ(parts.adEnergyNumTex->GetText(), "+1");
    box->ClickClose();
    app.Frames(2);
  }
  EXPECT_EQ(callBacks, 0);
}

// The second click arrives before any frame has passed and must not buy again. Afterwards no gold
// is left, so the next attempt opens the store, closes the box and runs neither callback.
TEST_F(EnergyBoxTest, GoldBuysThePackOnceAndAShortageOpensTheStore) {
  Open();
  ASSERT_TRUE(Click("Gold/Button"));
  Click("Gold/Button");
  app.Frames(2);
  EXPECT_EQ(Held(PropID::Money), 0);
  EXPECT_EQ(Held(PropID::Energy), 5);
  EXPECT_EQ(callBacks, 1);
  EXPECT_FALSE(IsOpen());

  Open();
  ASSERT_TRUE(Click("Gold/Button"));
  app.Frames(2);
  EXPECT_EQ(home.stores, std::vector<std::string>{"NoGoldHome"});
  EXPECT_EQ(Held(PropID::Energy), 5);
  EXPECT_EQ(callBacks, 1);
  EXPECT_EQ(goldCalls, 0);
  EXPECT_FALSE(IsOpen());
}

// A failed video leaves the box open, its button usable and the daily count untouched. The second
// video pays once, however often its answer arrives.
TEST_F(EnergyBoxTest, OnlyTheFirstWatchedVideoGivesEnergy) {
  EnergyBox* box = Open();
  ASSERT_TRUE(Click("Ad/Button"));
  ads.LastAnswer()("fail");
  EXPECT_TRUE(IsOpen());
  EXPECT_TRUE(box->GetParts().btnAdv->Interactable());
  app.Seconds(0.3);
  ASSERT_TRUE(Click("Ad/Button"));
  // Kept as a copy so that it can be called again after the box has closed. It runs three times,
  // twice before the next frame and once after the close, yet gives 1 energy and lowers the videos
  // left from 2 to 1.
  const auto answer = ads.LastAnswer();
  answer("succ");
  answer("succ");
  app.Frames(2);
  answer("succ");
  EXPECT_EQ(Held(PropID::Energy), 1);
  EXPECT_EQ(DB::User().SurEnergyAdNum(), 1);
  EXPECT_EQ(callBacks, 1);
  // Both requests are listed, the failed one included.
  EXPECT_EQ(ads.videos, std::vector(2, play::REWARD_PLACE::AdEnergy));
  EXPECT_FALSE(IsOpen());
}

// Starting a level without energy opens the box instead, and buying the pack carries on into the
// level without another click on the level button.
TEST(EnergyBoxGame, WithoutEnergyTheGoldPackStartsTheLevel) {
  RunningGame game{{.passedLevel = 12, .preset = [] { DB::User().SetIsGuideStageIn(true); }}};
  DB::Bag().SetProp("Energy", 0);  // the boot has refilled it
  const int gold = DB::Bag().GetProp(PropID::Money);
  ASSERT_TRUE(Click("LevelButton"));
  game.RunUntil([] { return FindNode("GetEnergyBox/Root/Gold/Button") != nullptr; });
  game.Seconds(0.5);
  EXPECT_FALSE(play::GameManager::Instance().Playing());
  ASSERT_TRUE(Click("GetEnergyBox/Root/Gold/Button"));
  game.AwaitPlay();
  // The running game does not use the fixture's price of 200, so the price is taken from its
  // constants.
  EXPECT_EQ(DB::Bag().GetProp(PropID::Money), gold - data::cf_const::Instance().buyEnergyNeedGold);
}

}  // namespace
}  // namespace economy
