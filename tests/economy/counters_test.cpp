/*
 * Checks the small counters that show props and energy, each built from bare labels and nodes
 * instead of a full screen. A test writes counts, clocks and constants straight into the records,
 * adds the component, steps frames and reads texts and active flags. Later changes reach a counter
 * through bag changes, the pause message or a direct call, and the tests check that each of these
 * paths keeps the right display. The last test covers the helper pieces of the team energy page,
 * including the instances they register for themselves.
 */
#include <set>

#include "data/config/cf_const.h"
#include "data/config/common_const.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "economy/counters/get_energy_tips.h"
#include "economy/counters/update_energy.h"
#include "economy/counters/update_prop.h"
#include "economy/counters/update_prop_expend.h"
#include "economy/energy/energy_manager.h"
#include "economy/install.h"
#include "foundation/events/dispatcher_mgr.h"
#include "shell/install.h"
#include "shell/kit/kit.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"
#include "support/ui_layers.h"

namespace economy {
namespace {

using data::DB;
using namespace testing_support;
namespace kit = shell::kit;

// A cap of 5, a point every 600 s, a cost of 1, free play below level 3.
class CountersTest : public PlayerDataTest {
 protected:
  // With level 10 passed and a cost of 1, energy is counted normally. Tests that want free play or
  // free replays change exactly these values.
  CountersTest() {
    OpenShippedBundles();
    shell::Install();
    Install();
    SetUpLayers();
    data::cf_const& c = data::cf_const::Instance();
    c.maxEnergyRecover = 5;
    c.maxEnergyUpperLimit = 20;
    c.addEnergyTime = 600;
    c.unlimitedEnergyLv = 3;
    EditConfig<data::CommonConst>().EnergyReduceValue = 1;
    DB::User().SetMaxPassedLevel(10);
  }

  // Builds a fresh energy counter and steps one frame so that its first display is ready. The
  // fixture's pointers move to the new parts, so after a second call num, time, infinite and plus
  // no longer describe the first counter.
  UpdateEnergy* MakeEnergy() {
    engine::SceneObject* root = app->CreateObject("Energy");
    UpdateEnergy::Parts parts;
    parts.ttNum = num = kit::Label(root, "Num", "", {});
    parts.ttTime = time = kit::Label(root, "Time", "", {});
    parts.infiniteIconObj = infinite = kit::Node(root, "Infinite");
    parts.mButton = plus = kit::IconButton(root, "Add", kit::Icon::Plus, {});
    UpdateEnergy* counter = root->AddComponent<UpdateEnergy>(std::move(parts));
    app.Frames(1);
    return counter;
  }
  // Sets the energy count and starts the refill period the given number of seconds in the past;
  // 100 leaves 500 of the 600 seconds.
  void Hold(int count, int64_t clockStartedAgo) {
    DB::Bag().SetProp("Energy", count);
    DB::Bag().SetEnergyRecoverCDStartUTCTime(clock->UtcSeconds() - clockStartedAgo);
  }

  engine::Text *num = nullptr, *time = nullptr;
  engine::SceneObject* infinite = nullptr;
  shell::MButton* plus = nullptr;
};

// A change made through the bag is counted up step by step, while the first value appears at once.
// The buy marker belongs to a count of zero: hidden at 5, shown once 8 have been taken away.
TEST_F(CountersTest, APropCounterCountsToTheNewValueAndShowsItsBuyMarker) {
  engine::SceneObject* root = app->CreateObject("Hint");
  engine::Text* text = kit::Label(root, "Num", "", {});
  engine::SceneObject* buy = kit::Node(root, "Buy");
  DB::Bag().SetProp("Hint", 5);
  root->AddComponent<UpdateProp>(data::PropID::Hint, text, buy);
  app.Frames(1);
  EXPECT_EQ(text->GetText(), "5");
  EXPECT_FALSE(buy->ActiveSelf());
  DB::Bag().Modify(data::PropID::Hint, 3, "Test");
  // The set gathers each text seen during 20 frames. It must hold the old value, both values
  // between and the new one, which fails if the label jumps or overshoots.
  std::set<std::string> shown;
  for (int i = 0; i < 20; ++i) {
    app.Frames(1);
    shown.insert(text->GetText());
  }
  EXPECT_EQ(shown, (std::set<std::string>{"5", "6", "7", "8"}));
  DB::Bag().Modify(data::PropID::Hint, -8, "Test");
  app.Seconds(0.3);
  EXPECT_EQ(text->GetText(), "0");
  EXPECT_TRUE(buy->ActiveSelf());
}

// At the cap of 5 there is nothing to wait for, so the label reads "Full" and the plus button is
// hidden. Below it, 600 minus 100 leaves 500 seconds, shown as 08:20, and two seconds later 08:18.
TEST_F(CountersTest, TheEnergyCounterShowsTheRefillTimeOrFull) {
  Hold(5, 0);
  MakeEnergy();
  EXPECT_EQ(num->GetText(), "5");
  EXPECT_FALSE(plus->Object().ActiveSelf());
  EXPECT_EQ(time->GetText(), "Full");

  Hold(2, 100);
  UpdateEnergy* counter = MakeEnergy();
  EXPECT_EQ(num->GetText(), "2");
  EXPECT_TRUE(plus->Object().ActiveSelf());
  EXPECT_EQ(time->GetText(), "08:20");
  app.Seconds(2);
  EXPECT_EQ(time->GetText(), "08:18");

  counter->ShowNormalTime(2);  // a clock past its period (the refill not yet in) shows no negative time
  // 700 seconds into a 600 second period would leave minus 100.
  DB::Bag().SetEnergyRecoverCDStartUTCTime(clock->UtcSeconds() - 700);
  counter->ShowNormalTime(2);
  EXPECT_EQ(time->GetText(), "00:00");
}

// While unlimited time runs, the infinity sign replaces both the number and the plus button. The
// time reads as minutes and seconds below an hour and gains an hours field from 3600 on.
TEST_F(CountersTest, UnlimitedEnergyKeepsItsInfinityThroughAGrant) {
  EnergyManager::Instance().AddEnergyUnlimitedTime(3599);
  Hold(2, 0);
  UpdateEnergy* counter = MakeEnergy();
  EXPECT_TRUE(infinite->ActiveSelf());
  EXPECT_FALSE(num->Object().ActiveSelf());
  EXPECT_FALSE(plus->Object().ActiveSelf());
  EXPECT_EQ(time->GetText(), "59:59");
  counter->ShowUnlimitedTime(3600);
  EXPECT_EQ(time->GetText(), "01:00:00");
  // A grant changes the count while the window is running. The counter has to react without
  // bringing the number back.
  DB::Bag().ModifyEnergy(3, "Test");
  app.Frames(2);
  EXPECT_TRUE(infinite->ActiveSelf()) << "a grant keeps the infinity";
  EXPECT_FALSE(num->Object().ActiveSelf());
  // A remaining time below zero is shown as zero.
  counter->ShowUnlimitedTime(-5);
  EXPECT_EQ(time->GetText(), "00:00");
}

// Two different reasons lead to the infinity sign, told apart by the time label: a cost of 0 reads
// "Free", while play below the free level reads "Full" even though only 1 of 5 points is held. In
// the second case a grant must not bring the number back either.
TEST_F(CountersTest, FreeReplaysAndFreePlayShowInfinity) {
  EditConfig<data::CommonConst>().EnergyReduceValue = 0;
  Hold(1, 0);
  MakeEnergy();
  EXPECT_TRUE(infinite->ActiveSelf());
  EXPECT_EQ(time->GetText(), "Free");
  EXPECT_FALSE(plus->Object().ActiveSelf());

  EditConfig<data::CommonConst>().EnergyReduceValue = 1;
  DB::User().SetMaxPassedLevel(1);
  MakeEnergy();
  EXPECT_TRUE(infinite->ActiveSelf());
  EXPECT_EQ(time->GetText(), "Full");
  DB::Bag().ModifyEnergy(1, "Test");
  app.Frames(2);
  EXPECT_TRUE(infinite->ActiveSelf());
}

// Covers the counter on a prop button in play: its free and buy markers, the icon's place and the
// cooldown. The icon sits at -19 beside a plain count and moves to -29 when the prop is free or
// has run out.
TEST_F(CountersTest, APropButtonCounterShowsItsMarkersAndItsCooldownWaitsForPlay) {
  engine::SceneObject* root = app->CreateObject("Freeze");
  kit::AsButton(kit::Panel(root, "Back", kit::Skin::Card, {}));
  shell::MButton* button = root->AddComponent<shell::MButton>();
  UpdatePropExpend::Parts parts;
  parts.objFree = kit::Node(root, "Free");
  parts.objLock = kit::Node(root, "Lock");
  parts.objUnlock = kit::Node(root, "Unlock");
  parts.iconNode = kit::Node(root, "IconNode");
  parts.icon = kit::Node(parts.iconNode.Get(), "Icon");
  parts.imgMask = kit::Picture(root, "Mask", kit::Icon::Circle, {});
  engine::SceneObject* buy = kit::Node(root, "Buy");
  DB::Bag().SetProp("Freeze", 2);
  auto* counter = root->AddComponent<UpdatePropExpend>(data::PropID::Freeze, kit::Label(root, "Num", "", {}), buy,
                                                       std::move(parts));
  app.Frames(1);
  // Looks the node up by name at each call, because the parts are moved into the component.
  const auto iconX = [root] { return root->Find("IconNode")->Rect()->AnchoredPosition().x; };
  EXPECT_FALSE(buy->ActiveSelf());
  EXPECT_EQ(iconX(), -19);
  // Setting the flag alone is not enough; the display follows at Refresh.
  counter->isFree = true;
  counter->Refresh();
  EXPECT_EQ(iconX(), -29);
  EXPECT_TRUE(root->Find("Free")->ActiveSelf());
  counter->isFree = false;
  DB::Bag().SetProp("Freeze", 0);
  counter->Refresh();
  EXPECT_TRUE(buy->ActiveSelf());
  EXPECT_EQ(iconX(), -29);

  counter->SetCoolDown(1);
  EXPECT_FALSE(button->Interactable());
  // Two seconds pass in the pause, twice the whole cooldown, and the button must stay blocked.
  // After the resume the full second still has to run, hence the wait of 1.1 s.
  foundation::DispatcherMgr::Emit("GamePause", true, "BuyProp");
  app.Seconds(2);
  EXPECT_FALSE(button->Interactable()) << "the cooldown waits while the game is paused";
  foundation::DispatcherMgr::Emit("GamePause", false, "BuyProp");
  app.Seconds(1.1);
  EXPECT_TRUE(button->Interactable());
  // Accepts a mask that is gone as well as one that is merely hidden.
  EXPECT_FALSE(root->Find("Mask") && root->Find("Mask")->ActiveSelf());
}

// Hiding and showing the button, with a frame after each switch, must leave the counter listening.
// Otherwise the cooldown would run on through a pause and the number would stay at its old value.
// Only the free marker and the mask are supplied here; the other optional parts stay unset.
TEST_F(CountersTest, APropButtonCooldownStillWaitsForPlayAfterTheButtonWasHidden) {
  engine::SceneObject* root = app->CreateObject("Freeze");
  shell::MButton* button = root->AddComponent<shell::MButton>();
  UpdatePropExpend::Parts parts;
  parts.objFree = kit::Node(root, "Free");
  parts.imgMask = kit::Picture(root, "Mask", kit::Icon::Circle, {});
  DB::Bag().SetProp("Freeze", 2);
  auto* counter = root->AddComponent<UpdatePropExpend>(data::PropID::Freeze, kit::Label(root, "Num", "", {}),
                                                       kit::Node(root, "Buy"), std::move(parts));
  app.Frames(1);
  root->SetActive(false);
  app.Frames(1);
  root->SetActive(true);
  app.Frames(1);

  counter->SetCoolDown(1);
  foundation::DispatcherMgr::Emit("GamePause", true, "BuyProp");
  app.Seconds(2);
  EXPECT_FALSE(button->Interactable()) << "hiding the button must not drop its pause listener";
  foundation::DispatcherMgr::Emit("GamePause", false, "BuyProp");
  app.Seconds(1.1);
  EXPECT_TRUE(button->Interactable());
  // 2 held plus 3 makes 5. The wait leaves time for the count to run up to it.
  DB::Bag().Modify(data::PropID::Freeze, 3, "Test");
  app.Seconds(1);
  EXPECT_EQ(root->Find("Num")->GetComponent<engine::Text>()->GetText(), "5") << "the count message is back too";
}

// A heart shows exactly one of its two pictures. The mask and the tip can be reached through I()
// as soon as they are added, the tip even though it starts hidden.
TEST_F(CountersTest, TheTeamsEnergyPageParts) {
  engine::SceneObject* root = app->CreateObject("Heart");
  auto* heart = root->AddComponent<HeartItem>(kit::Node(root, "Icon"), kit::Node(root, "Bg"));
  heart->SetShow(true);
  EXPECT_TRUE(heart->ImageIcon->ActiveSelf());
  EXPECT_FALSE(heart->ImageBg->ActiveSelf());
  heart->SetShow(false);
  EXPECT_FALSE(heart->ImageIcon->ActiveSelf());
  EXPECT_TRUE(heart->ImageBg->ActiveSelf());

  EXPECT_EQ(GetEnergyMaskCtl::I(), nullptr);
  engine::SceneObject* page = app->CreateObject("Page");
  auto* mask = page->AddComponent<GetEnergyMaskCtl>(nullptr, kit::Node(page, "Spinner"));
  auto* tip = kit::Node(page, "Tip")->AddComponent<GetEnergyNetworkTip>();
  EXPECT_EQ(GetEnergyMaskCtl::I(), mask);
  EXPECT_EQ(GetEnergyNetworkTip::I(), tip);
  EXPECT_FALSE(tip->Object().ActiveSelf());
  // The frame lets the removal take effect. After that the mask's I() must give null again and not
  // a pointer to the destroyed component.
  app->Destroy(page);
  app.Frames(1);
  EXPECT_EQ(GetEnergyMaskCtl::I(), nullptr);
}

}  // namespace
}  // namespace economy
