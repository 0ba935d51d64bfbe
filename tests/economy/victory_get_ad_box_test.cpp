/*
 * Drives the victory ad box from the decision to offer it, through the interstitial's answer, to
 * the gold paid and the close. A fake ads port stores the callback it is given, so a test decides
 * when and how an interstitial ends. The fixture sets the gold range, the switch and an empty
 * purse, and counts closings; time moves only when a test runs frames or seconds.
 */
#include <set>

#include "data/db.h"
#include "data/prop_id.h"
#include "data/records/bag.h"
#include "economy/adboxes/victory_get_ad_box.h"
#include "economy/install.h"
#include "play/ports/ads_port.h"
#include "play/ports/victory_ad_box_port.h"
#include "shell/install.h"
#include "shell/ui/scene_mgr.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"
#include "support/pointer_driver.h"
#include "support/ui_layers.h"

namespace economy {
namespace {

using data::DB;
using namespace testing_support;

struct Ads : play::AdsPort {
  bool NextInterstitialMayShow() override { return mayShow; }
  void ShowNextInterstitial(Callback callback) override { answer = std::move(callback); }
  Callback answer;
  bool mayShow = true;
};

class VictoryGetAdBoxTest : public PlayerDataTest {
 protected:
  VictoryGetAdBoxTest() {
    OpenShippedBundles();
    shell::Install();
    Install();
    SetUpLayers();
    constants.AdFreeGoldNumber = {50, 100};
    constants.Switch = 1;
    DB::Bag().SetProp("Money", 0);
  }
  VictoryGetAdBox* Open() {
    auto* box = shell::SceneMgr::AddTopNode<VictoryGetAdBox>(VictoryGetAdBox::kPath);
    box->CloseCall = [this] { ++closed; };
    return box;
  }

  // A reference into the live config, so a test that assigns to it changes what the next TryShow
  // sees. This member and the fake below are set up before the constructor body, so the fake port
  // is already provided when Install runs.
  VictoryRewardConst& constants = EditConfig<VictoryRewardConst>();
  Ads& ads = engine::Provide<play::AdsPort>(std::make_unique<Ads>());
  int closed = 0;
};

TEST_F(VictoryGetAdBoxTest, OfferedWhenItsInterstitialMayShowWithTheSwitchOnAndARange) {
  EXPECT_TRUE(VictoryGetAdBox::TryShow());
  // Below the interstitial's level, ad-free, no ad loaded or its pause not over: the ads say no.
  ads.mayShow = false;
  EXPECT_FALSE(VictoryGetAdBox::TryShow());
  ads.mayShow = true;
  constants.Switch = 0;
  EXPECT_FALSE(VictoryGetAdBox::TryShow());
  constants.Switch = 1;
  // One number is no range: the box is refused and the mistake logged. The count of 1 also shows
  // that the earlier refusals logged nothing of the kind.
  constants.AdFreeGoldNumber = {50};
  EXPECT_FALSE(VictoryGetAdBox::TryShow());
  EXPECT_EQ(log.Count("AdFreeGoldNumber needs a lowest and a highest gold"), 1);
}

TEST_F(VictoryGetAdBoxTest, DrawsBothEndsOfTheRange) {
  std::set<int> drawn;
  // From 50 to 100 there are 51 whole numbers, so the loop stops early once all have been drawn;
  // the bound on the counter keeps it finite.
  for (uint32_t seed = 1; drawn.size() < 51 && seed < 3000; ++seed) {
    VictoryGetAdBox* box = Open();
    drawn.insert(box->GoldNumber());
    box->Close();
    app.Frames(1);
  }
  EXPECT_EQ(*drawn.begin(), 50);
  EXPECT_EQ(*drawn.rbegin(), 100);
}

TEST_F(VictoryGetAdBoxTest, PaysOnceAfterAShownInterstitialAndNothingWithoutOne) {
  VictoryGetAdBox* box = Open();
  box->GetGold(nullptr);
  const auto answer = ads.answer;
  // Only the first answer counts: after a "fail", the late "succ" must neither pay nor close a
  // second time.
  answer("fail");
  answer("succ");
  app.Seconds(1);
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money), 0) << "no interstitial, no gold";
  EXPECT_EQ(closed, 1) << "closed at once";

  box = Open();
  const int drawn = box->GoldNumber();  // the box is gone once it has closed
  box->GetGold(nullptr);
  ads.answer("");  // any answer but "fail" is a shown interstitial
  ads.answer("succ");
  // A paid box stays open for a while: at 0.3 seconds the count is still 1, from the first box,
  // and by 1.3 seconds it is 2.
  app.Seconds(0.3f);
  EXPECT_EQ(closed, 1);
  app.Seconds(1);
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money), drawn);
}

TEST_F(VictoryGetAdBoxTest, TheWinSequencesStepOpensTheBoxAndGoesOnWhenItCloses) {
  play::VictoryAdBoxPort& step = engine::Service<play::VictoryAdBoxPort>();
  EXPECT_TRUE(step.TryShow());
  int next = 0;
  step.Open([&next] { ++next; });
  app.Frames(1);
  EXPECT_EQ(ContentOn(shell::LayerEnum::Popup), VictoryGetAdBox::kPath);
  EXPECT_EQ(next, 0);
  // Opening the box asks for no interstitial by itself; the request comes with GetGold.
  ASSERT_TRUE(ads.answer == nullptr);
  FindNode("VictoryGetAdBox")->GetComponent<VictoryGetAdBox>()->GetGold(nullptr);
  ads.answer("fail");
  app.Seconds(1);
  EXPECT_EQ(next, 1) << "the next dialog of the win follows";
  EXPECT_EQ(ContentOn(shell::LayerEnum::Popup), "");
  // Offered keeps the outcome of the last TryShow even after the box has closed, and turns false
  // only when a later TryShow refuses.
  EXPECT_TRUE(step.Offered()) << "the victory dialog then leaves out its own interstitial";

  constants.Switch = 0;
  EXPECT_FALSE(step.TryShow());
  EXPECT_FALSE(step.Offered());
}

}  // namespace
}  // namespace economy
