#include <gtest/gtest.h>

#include <ctime>

#include "activities/install.h"
#include "activities/victories/victories_activity_mgr.h"
#include "activities/victories/victories_screens.h"
#include "data/config/cf_const.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "data/records/victories_activity.h"
#include "economy/energy/energy_manager.h"
#include "economy/install.h"
#include "engine/scene_object.h"
#include "play/ports/activities_port.h"
#include "screens/install.h"
#include "screens/ports/level_end_widgets_port.h"
#include "shell/install.h"
#include "shell/ports/sdk_port.h"
#include "data/ports/analytics_port.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"
#include "support/pointer_driver.h"
#include "support/ui_layers.h"

namespace activities {
namespace {

using data::DB;
using data::PropID;
using State = VictoriesActivityState;
using namespace testing_support;

class VictoriesTest : public PlayerDataTest {
 protected:
  VictoriesTest() {
    OpenShippedBundles();
    shell::Install();
    economy::Install();
    screens::Install();
    Install();
    LoadShippedConfig();
    SetUpLayers();
    SetConst(6, "5|6", 20);
    SetChests("1,1,3,0:100\n2,1,5,0:100\n");
    DB::User().SetMaxPassedLevel(30);
  }
  static void SetConst(int duration, const std::string& days, int hour) {
    InstallConfig<VictoriesActivityConst>("#Key,Value,Description\nDuration," + std::to_string(duration) +
                                          ",\nOpenDayOfWeeks," + days + ",\nStartTimeOfDay," + std::to_string(hour) +
                                          ",\nUnlockLevel,22,\n");
  }
  static void SetChests(const std::string& rows) {
    InstallConfig<VictoriesActivityConfig>("#Id,Group,Condition,Reward\n" + rows);
  }
  void SetLocal(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    clock->Set(engine::DeviceClock::FromLocal(local) * 1000);
  }
  State Status() {
    mgr.RefreshActivityStatus();
    return mgr.CurrentStatus();
  }
  // Friday 8 March 2024 at 20:00, the event running.
  void Running() {
    SetLocal(2024, 3, 8, 20, 30);
    ASSERT_EQ(Status(), State::Starting);
  }
  std::vector<int> States() {
    std::vector<int> states;
    for (const auto& info : mgr.GetRewardInfos(DB::VictoriesActivity().GroupIndex())) states.push_back(info.rewardState);
    return states;
  }

  VictoriesActivityMgr& mgr = VictoriesActivityMgr::Instance();
};

TEST_F(VictoriesTest, AnEventRunsFromItsHourOnAnOpenDayAndTheNextOneFollowsAtOnce) {
  SetLocal(2024, 3, 7, 23);  // Thursday
  EXPECT_EQ(Status(), State::NoStart);
  SetLocal(2024, 3, 8, 0, 30);
  EXPECT_EQ(Status(), State::BeforeStarting);
  EXPECT_EQ(mgr.JudgeAutoEject(), 1);
  SetLocal(2024, 3, 8, 20);
  EXPECT_EQ(Status(), State::Starting);
  EXPECT_EQ(mgr.LeftSeconds(), 6 * 3600);
  SetLocal(2024, 3, 9, 1, 59, 59);
  EXPECT_EQ(Status(), State::Starting);
  EXPECT_EQ(mgr.LeftSeconds(), 1);
  const int64_t fridayStart = mgr.StartTime();
  SetLocal(2024, 3, 9, 2);
  EXPECT_EQ(Status(), State::BeforeStarting);
  EXPECT_EQ(mgr.StartTime(), fridayStart + 86400);
  SetLocal(2024, 3, 9, 20);
  EXPECT_EQ(Status(), State::Starting);
}

TEST_F(VictoriesTest, NothingIsScheduledOnceTheEndHourHasComeOrWithoutChests) {
  SetConst(4, "5", 12);
  SetLocal(2024, 3, 8, 22);
  EXPECT_EQ(Status(), State::NoStart);
  EXPECT_EQ(mgr.StartTime(), 0);
  SetConst(6, "9|5", 20);
  SetChests("");
  SetLocal(2024, 3, 8, 21);
  EXPECT_EQ(Status(), State::NoStart);
  EXPECT_TRUE(log.Contains("no chest group"));
  EXPECT_TRUE(log.Contains("OpenDayOfWeeks holds 9"));
  DB::User().SetMaxPassedLevel(21);
  SetChests("1,1,3,0:100\n");
  EXPECT_EQ(Status(), State::NoStart);
}

TEST_F(VictoriesTest, DaylightSavingSundaysStartAtTheWallClockHour) {
  ScopedTimeZone berlin("Europe/Berlin");
  SetConst(4, "0", 8);
  for (const int month : {3, 10}) {
    SCOPED_TRACE(month);
    const int day = month == 3 ? 31 : 27;
    DB::VictoriesActivity().SetStartTime(0);
    SetLocal(2024, month, day, 7, 59, 59);
    EXPECT_EQ(Status(), State::BeforeStarting);
    SetLocal(2024, month, day, 8);
    EXPECT_EQ(Status(), State::Starting);
    EXPECT_EQ(mgr.LeftSeconds(), 4 * 3600);
  }
}

TEST_F(VictoriesTest, WinsLengthenTheRunALossResetsItAndAFullRunStays) {
  Running();
  auto& activities = engine::Service<play::ActivitiesPort>();
  for (const bool win : {true, true, true, false}) activities.SetVictoriesData(win);
  EXPECT_EQ(DB::VictoriesActivity().CurrentProgress(), 0);
  EXPECT_EQ(DB::VictoriesActivity().HighestVictoryNum(), 3);
  EXPECT_EQ(States(), (std::vector<int>{1, 0}));
  for (int i = 0; i < 7; ++i) activities.SetVictoriesData(true);
  activities.SetVictoriesData(false);
  EXPECT_EQ(DB::VictoriesActivity().CurrentProgress(), 5);
  EXPECT_EQ(DB::VictoriesActivity().HighestVictoryNum(), 5);
  EXPECT_TRUE(mgr.ReachFullProgress());
  EXPECT_EQ(States(), (std::vector<int>{1, 1}));
}

TEST_F(VictoriesTest, OpeningEveryReadyChestSumsTheirRewards) {
  Running();
  for (int i = 0; i < 5; ++i) mgr.SetData(true);
  const data::IntMap rewards = mgr.Receive(-1);
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards.begin()->second, 200);
  EXPECT_EQ(States(), (std::vector<int>{2, 2}));
  EXPECT_TRUE(mgr.Receive(-1).empty());
  EXPECT_TRUE(mgr.HasGetAllChests());
}

TEST_F(VictoriesTest, TheDuePopUpFollowsTheStatusAndWhatWasShown) {
  SetLocal(2024, 3, 8, 10);
  EXPECT_EQ(mgr.JudgeAutoEject(), 1);
  DB::VictoriesActivity().SetWindowPopPreStart(true);
  EXPECT_EQ(mgr.JudgeAutoEject(), 0);
  Running();
  EXPECT_EQ(mgr.JudgeAutoEject(), 2);
  DB::VictoriesActivity().SetWindowPopStarted(true);
  EXPECT_EQ(mgr.JudgeAutoEject(), 0);
  for (int i = 0; i < 3; ++i) mgr.SetData(true);
  EXPECT_EQ(mgr.JudgeAutoEject(), 3);
  // Chests stay openable after the end, until the next event.
  SetLocal(2024, 3, 9, 2, 30);
  SetConst(6, "5", 20);
  EXPECT_EQ(mgr.JudgeAutoEject(), 3);
}

TEST_F(VictoriesTest, ARecordThatNoLongerFitsItsGroupShowsNoChest) {
  Running();
  for (int i = 0; i < 3; ++i) mgr.SetData(true);
  DB::VictoriesActivity().ReceivedChests().Set({0, 0, 0});
  EXPECT_TRUE(States().empty());
  EXPECT_TRUE(mgr.Receive(-1).empty());
  EXPECT_EQ(log.Count("no chest until the next event"), 1);
}

TEST_F(VictoriesTest, TheBannerShowsBeforeLevelsEndingIn3_6And9WhileTheEventRuns) {
  Running();
  engine::SceneObject* slot = app->CreateObject("Slot");
  slot->MakeRect().SetSizeDelta({520, 100});
  auto& widgets = engine::Service<screens::LevelEndWidgetsPort>();
  for (const auto& [next, shown] : {std::pair{13, true}, {16, true}, {19, true}, {23, true}, {14, false}, {20, false}}) {
    DB::User().SetMaxPassedLevel(next - 1);
    EXPECT_EQ(widgets.ShowVictoriesBanner(*slot, [](bool) {}), shown) << next;
  }
  std::optional<bool> went;
  DB::User().SetMaxPassedLevel(12);
  ASSERT_TRUE(widgets.ShowVictoriesBanner(*slot, [&](bool ad) { went = ad; }));
  PlaceVictoriesBanner(*slot)->ClickGo();
  EXPECT_EQ(went, data::cf_const::Instance().victoriesActivityBannerJumpHomeLookAd);
}

TEST_F(VictoriesTest, TheDialogOpensChestsSinglyOrAllAndClosesWhenEveryOneIsOpen) {
  Running();
  for (int i = 0; i < 5; ++i) mgr.SetData(true);
  const int money = DB::Bag().GetProp(PropID::Money);
  VictoriesActivityDialog* dialog = VictoriesActivityEntrance::EnterActivityDialog();
  ASSERT_NE(dialog, nullptr);
  app.Seconds(0.5);
  EXPECT_EQ(dialog->CanReceiveNum(), 2);
  EXPECT_FALSE(dialog->Object().Find("Root/Close")->ActiveSelf());
  EXPECT_TRUE(DB::VictoriesActivity().WindowPopStarted());
  ASSERT_TRUE(Click("Chest1/Bg"));
  app.Seconds(2.5);
  EXPECT_EQ(ContentOn(shell::LayerEnum::Popup), "RewardsDialog");
  EXPECT_EQ(engine::Service<play::ActivitiesPort>().VictoriesRewardBoxName(), "1");
  ASSERT_TRUE(Click("Receive"));
  app.Seconds(1);
  EXPECT_EQ(dialog->CanReceiveNum(), 1);
  EXPECT_EQ(States(), (std::vector<int>{2, 1}));
  EXPECT_TRUE(dialog->Object().ActiveInTree()) << "shown again once its rewards have closed";
  ASSERT_TRUE(Click("VictoriesActivityDialog/Root/Main"));
  app.Seconds(2.5);
  ASSERT_TRUE(Click("Receive"));
  app.Seconds(1);
  EXPECT_EQ(DB::Bag().GetProp(PropID::Money), money + 200);
  EXPECT_EQ(ContentOn(shell::LayerEnum::Popup), "");
}

TEST_F(VictoriesTest, WithNothingToOpenTheMainButtonGivesTheEnergyOnceThenPlays) {
  Running();
  auto& energy = economy::EnergyManager::Instance();
  const int before = energy.LeftEnergyUnlimitedTime();
  VictoriesActivityDialog* dialog = VictoriesActivityEntrance::EnterActivityDialog();
  ASSERT_NE(dialog, nullptr);
  dialog->ClickPlayOrReceive();
  EXPECT_TRUE(DB::VictoriesActivity().IsReceivedEnergy());
  const int after = energy.LeftEnergyUnlimitedTime();
  EXPECT_GT(after, before);
  app.Seconds(0.5);
  dialog = VictoriesActivityEntrance::EnterActivityDialog();
  ASSERT_NE(dialog, nullptr);
  dialog->ClickPlayOrReceive();
  EXPECT_EQ(energy.LeftEnergyUnlimitedTime(), after);
}

TEST_F(VictoriesTest, TheDialogClosesItselfWhenTheEventEnds) {
  Running();
  SetLocal(2024, 3, 9, 1, 58, 30);
  ASSERT_EQ(Status(), State::Starting);
  ASSERT_NE(VictoriesActivityEntrance::EnterActivityDialog(), nullptr);
  app.Seconds(89);
  EXPECT_EQ(ContentOn(shell::LayerEnum::Popup), "VictoriesActivityDialog");
  app.Seconds(1.5);
  EXPECT_EQ(ContentOn(shell::LayerEnum::Popup), "");
}

TEST_F(VictoriesTest, TheStartNoticeShowsTheHoursOfTheSetting) {
  SetLocal(2024, 3, 8, 10);
  for (const auto& [setting, shown] : {std::pair{"2,8,48|5,8,48", "8:00-48:00"}, {"x", ""}}) {
    data::cf_const::Instance().victoriesActivityDate = setting;
    VictoriesActivityStartNoticeDialog* notice = VictoriesActivityEntrance::EnterActivityStartNoticeDialog();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Object().Find("Root/Hours")->GetComponent<engine::Text>()->GetText(), shown);
    notice->ClickClose();
    app.Seconds(0.5);
  }
  EXPECT_TRUE(DB::VictoriesActivity().WindowPopPreStart());
}

}  // namespace
}  // namespace activities

namespace activities {
namespace {

struct Sharing : shell::SdkPort {
  void ShareLink(const std::string& link, const std::string& quote, TextCallback callback) override {
    shared.push_back(link + " " + quote);
    pending = std::move(callback);
  }
  std::vector<std::string> shared;
  TextCallback pending;
};

struct ShareEvents : data::AnalyticsPort {
  void Facebook_Share_Click(const std::string& place) override { sent.push_back("click " + place); }
  void Facebook_Share_Jump(const std::string& place) override { sent.push_back("jump " + place); }
  void Facebook_Share_Reward(const std::string& place) override { sent.push_back("reward " + place); }
  std::vector<std::string> sent;
};

TEST_F(VictoriesTest, SharingTheBestRunWaitsForTheAnswerAndAFailureSaysSo) {
  auto& sharing = engine::Provide<shell::SdkPort>(std::make_unique<Sharing>());
  auto& events = engine::Provide<data::AnalyticsPort>(std::make_unique<ShareEvents>());
  Running();
  for (int i = 0; i < 4; ++i) mgr.SetData(true);
  VictoriesActivityDialog* dialog = VictoriesActivityEntrance::EnterActivityDialog();
  ASSERT_NE(dialog, nullptr);
  app.Seconds(0.5);
  auto* share = dialog->Object().Find("Root/Share")->GetComponent<shell::MButton>();
  dialog->ShareVictoryInfo();
  EXPECT_FALSE(share->Interactable());
  ASSERT_EQ(sharing.shared.size(), 1u);
  EXPECT_EQ(sharing.shared[0], data::cf_const::Instance().victoryActivityShareFaceBook +
                                   " I won 4 levels in a row! Can you beat that?");
  sharing.pending("fail");
  app.Seconds(0.5);
  EXPECT_TRUE(share->Interactable());
  EXPECT_EQ(ContentOn(shell::LayerEnum::Popup), "MsgBoxDialog");
  dialog->ShareVictoryInfo();
  sharing.pending("success");
  EXPECT_EQ(events.sent, (std::vector<std::string>{"click WinningStreak", "jump WinningStreak", "click WinningStreak",
                                                   "jump WinningStreak", "reward WinningStreak"}));
}

}  // namespace
}  // namespace activities
