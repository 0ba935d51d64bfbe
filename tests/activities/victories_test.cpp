/*
 * Checks the victories event from its calendar to its dialogs, with the clock, the config tables
 * and the saved record set by hand. A test typically sets a local time, lets the manager refresh
 * its status, feeds in wins and losses, then reads chest states, due pop-ups or the dialog's
 * objects. The scheduled event is kept in DB::VictoriesActivity(), so a test that wants a fresh
 * search sets the stored start time to 0. Chest states read 0 for locked, 1 for ready and 2 for
 * opened.
 */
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
  // The small tables go in after LoadShippedConfig, which would otherwise replace them. They give
  // 6-hour events on Fridays and Saturdays from 20:00, with chests at 3 and 5 wins in a row worth
  // 100 each; level 30 is past the unlock level of 22.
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
    // Left open so that summer or winter time follows from the date, which the test on the
    // clock-change Sundays depends on.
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
  // Lists the chest states of the group the record points to; the list is empty when the record's
  // marks don't fit that group.
  std::vector<int> States() {
    std::vector<int> states;
    for (const auto& info : mgr.GetRewardInfos(DB::VictoriesActivity().GroupIndex())) states.push_back(info.rewardState);
    return states;
  }

  VictoriesActivityMgr& mgr = VictoriesActivityMgr::Instance();
};

// 20:00 plus 6 hours is 2:00 on Saturday: one second earlier the event still runs, and at 2:00
// sharp the start moves on by 86400 seconds to Saturday 20:00. On Thursday at 23:00 nothing is
// scheduled yet, although Friday is an open day.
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

// Three causes in turn: an event from 12:00 to 16:00 is over at 22:00, the chest table is empty,
// and level 21 is below the unlock level of 22. The last two looks fall at 21:00, inside Friday's
// hours, so the clock can't be the cause.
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

// In Berlin the clocks skip an hour on 31 March 2024 and repeat one on 27 October, both Sundays.
// Eight hours counted from midnight would end at 9:00 in March and 7:00 in October, so the looks
// at 7:59:59 and 8:00 catch a start that isn't taken from the wall clock.
TEST_F(VictoriesTest, DaylightSavingSundaysStartAtTheWallClockHour) {
  ScopedTimeZone berlin("Europe/Berlin");
  SetConst(4, "0", 8);
  for (const int month : {3, 10}) {
    SCOPED_TRACE(month);
    const int day = month == 3 ? 31 : 27;
    // Drops the event found for March, so that October is searched afresh.
    DB::VictoriesActivity().SetStartTime(0);
    SetLocal(2024, month, day, 7, 59, 59);
    EXPECT_EQ(Status(), State::BeforeStarting);
    SetLocal(2024, month, day, 8);
    EXPECT_EQ(Status(), State::Starting);
    EXPECT_EQ(mgr.LeftSeconds(), 4 * 3600);
  }
}

// Chest states follow the best run, not the present one: after three wins and a loss the progress
// is 0, yet the chest at 3 stays ready. The run stops at 5, the last chest's condition, so seven
// wins still give 5 and a later loss takes nothing away.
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

// Here -1 asks for every ready chest; two rewards of 100 of the same prop merge into one entry of
// 200. The second call finds no chest in state 1 and returns an empty map.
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

// JudgeAutoEject answers 1 for the notice before the start, 2 for the started event, 3 for a chest
// ready to open and 0 for nothing due. The shown flags silence 1 and 2, while 3 still comes with
// WindowPopStarted set.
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
  // Saturday leaves the open days; otherwise the next event would follow at 2:00 and this look
  // couldn't show that chests outlive their event.
  SetConst(6, "5", 20);
  EXPECT_EQ(mgr.JudgeAutoEject(), 3);
}

// Three marks can't be matched to a group of two chests, so none is listed and nothing is paid.
// The count of 1 shows that repeated looks don't log the message again.
TEST_F(VictoriesTest, ARecordThatNoLongerFitsItsGroupShowsNoChest) {
  Running();
  for (int i = 0; i < 3; ++i) mgr.SetData(true);
  DB::VictoriesActivity().ReceivedChests().Set({0, 0, 0});
  EXPECT_TRUE(States().empty());
  EXPECT_TRUE(mgr.Receive(-1).empty());
  EXPECT_EQ(log.Count("no chest until the next event"), 1);
}

// The level that counts is the one played next: 12 passed means 13, which shows the banner, while
// 14 and 20 don't.
TEST_F(VictoriesTest, TheBannerShowsBeforeLevelsEndingIn3_6And9WhileTheEventRuns) {
  Running();
  engine::SceneObject* slot = app->CreateObject("Slot");
  slot->MakeRect().SetSizeDelta({520, 100});
  auto& widgets = engine::Service<screens::LevelEndWidgetsPort>();
  for (const auto& [next, shown] : {std::pair{13, true}, {16, true}, {19, true}, {23, true}, {14, false}, {20, false}}) {
    DB::User().SetMaxPassedLevel(next - 1);
    EXPECT_EQ(widgets.ShowVictoriesBanner(*slot, [](bool) {}), shown) << next;
  }
  // Starts empty, so a callback that never ran differs from one that passed false.
  std::optional<bool> went;
  DB::User().SetMaxPassedLevel(12);
  ASSERT_TRUE(widgets.ShowVictoriesBanner(*slot, [&](bool ad) { went = ad; }));
  PlaceVictoriesBanner(*slot)->ClickGo();
  EXPECT_EQ(went, data::cf_const::Instance().victoriesActivityBannerJumpHomeLookAd);
}

// Takes both ways of opening. The close button is hidden while chests are ready; the dialog
// returns after the first rewards because a chest is left, and stays away once the main button has
// opened the last one. Money grows by 200, 100 from each chest.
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

// The free energy depends on the record's flag and not on the dialog, so a second dialog in the
// same event adds no more time.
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

// 1:58:30 is 90 seconds before the end, so the dialog still stands after 89 seconds and is gone
// after 90.5.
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

// The notice names the end as a time of the day, or as a weekday and a time when the end hour is past 24; it reads
// the row of today's weekday (8 March 2024 is a Friday), else the first row.
TEST_F(VictoriesTest, TheStartNoticeNamesTheEndAsADayAndATime) {
  // A row holds weekday, start hour and end hour, the last counted from midnight of the start day:
  // 56 is two days and 8 hours, so Friday leads to Sunday 8:00, and 30 on the Tuesday row is
  // Wednesday 6:00. Hour 24 is still written as 24:00 of the same day.
  SetLocal(2024, 3, 8, 6);
  const std::pair<const char*, const char*> cases[] = {
      {"2,8,56|5,8,56", "8:00 - Sunday 8:00"},    // 48 hours from 8:00 on a Friday
      {"2,8,48|5,8,48", "8:00 - Sunday 0:00"},    // hour 48 is the second day's midnight
      {"2,8,30", "8:00 - Wednesday 6:00"},        // no row for Friday: the first row's Tuesday
      {"5,8,20", "8:00-20:00"}, {"5,22,24", "22:00-24:00"},
      {"x", ""}, {"5,8", ""}, {"9,8,48", ""},  // unreadable: logged, the text stays
  };
  for (const auto& [setting, shown] : cases) {
    data::cf_const::Instance().victoriesActivityDate = setting;
    VictoriesActivityStartNoticeDialog* notice = VictoriesActivityEntrance::EnterActivityStartNoticeDialog();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Object().Find("Root/Hours")->GetComponent<engine::Text>()->GetText(), shown) << setting;
    if (std::string(shown).empty()) {
      EXPECT_TRUE(log.Contains("cf_const victoriesActivityDate")) << setting;
    }
    notice->ClickClose();
    app.Seconds(0.5);
  }
  EXPECT_TRUE(DB::VictoriesActivity().WindowPopPreStart());
}

// Each state of a chest has its own figure: a dim closed chest while locked, a glowing one when ready and an opened
// one with a tick once opened.
TEST_F(VictoriesTest, LockedReadyAndOpenedChestsLookApart) {
  // Replaced before the event starts, so that the record gets three marks. Four wins reach the
  // chests at 2 and 4 but not the one at 6, and opening the first then leaves one chest in each
  // state.
  SetChests("1,1,2,0:100\n2,1,4,0:100\n3,1,6,0:100\n");
  Running();
  for (int i = 0; i < 4; ++i) mgr.SetData(true);
  VictoriesActivityDialog* dialog = VictoriesActivityEntrance::EnterActivityDialog();
  ASSERT_NE(dialog, nullptr);
  app.Seconds(0.5);
  ASSERT_TRUE(Click("Chest1/Bg"));
  app.Seconds(2.5);
  ASSERT_TRUE(Click("Receive"));
  app.Seconds(1);
  ASSERT_EQ(States(), (std::vector<int>{2, 1, 0}));
  // Lists the visible parts of a chest's figure in a fixed order. ActiveInTree also takes hidden
  // parents into account, and an absent part is named in the result, so the comparison fails with
  // a clear text.
  const auto shows = [&](int chest) {
    std::string parts;
    for (const char* part : {"Glow", "Closed", "Open", "Tick"}) {
      const engine::SceneObject* node =
          dialog->Object().Find(std::string("Root/Track/Chest") + std::to_string(chest) + "/Figure/" + part);
      if (!node) return std::string("no ") + part;
      if (node->ActiveInTree()) parts += std::string(parts.empty() ? "" : " ") + part;
    }
    return parts;
  };
  // The dialog comes back once the rewards close.
  EXPECT_EQ(ContentOn(shell::LayerEnum::Popup), "VictoriesActivityDialog");
  EXPECT_TRUE(dialog->Object().ActiveInTree());
  EXPECT_EQ(shows(1), "Open Tick");
  EXPECT_EQ(shows(2), "Glow Closed");
  EXPECT_EQ(shows(3), "Closed");
  const auto alpha = [&](int chest) {
    const engine::SceneObject* closed = dialog->Object().Find("Root/Track/Chest" + std::to_string(chest) + "/Figure/Closed");
    return closed ? closed->GetComponent<engine::Image>()->GetColor().a : 0.f;
  };
  EXPECT_LT(alpha(3), alpha(2));
}

// Over the shipped tracks and crowded ones, no chest covers another and every chest stays over the bar's rail.
TEST_F(VictoriesTest, ChestsNeitherOverlapNorHangPastTheBar) {
  Running();
  // Each track needs as many conditions as the dialog has chest items, since the loop below
  // expects each item to be active. In the last one, plain proportion would set chests 1 to 4 a
  // thirtieth of the bar apart.
  const std::vector<int> tracks[] = {{2, 4, 6, 8, 10}, {3, 5, 7, 9, 12}, {2, 5, 8, 11, 15}, {1, 2, 3, 4, 30}};
  for (const std::vector<int>& conditions : tracks) {
    SCOPED_TRACE(conditions.back());
    std::string rows;
    for (std::size_t i = 0; i < conditions.size(); ++i)
      rows += std::to_string(i + 1) + ",1," + std::to_string(conditions[i]) + ",0:1\n";
    SetChests(rows);
    // The running event's record still fits the two chests it began with. It needs one mark for
    // each new chest, or none would show, and the last condition as its full progress.
    DB::VictoriesActivity().ReceivedChests().Set(std::vector<int>(conditions.size(), 0));
    DB::VictoriesActivity().SetMaxProgress(conditions.back());
    VictoriesActivityDialog* dialog = VictoriesActivityEntrance::EnterActivityDialog();
    ASSERT_NE(dialog, nullptr);
    app.Seconds(0.5);
    ASSERT_TRUE(dialog->Object().Find("Root/Track/Rail"));
    const engine::Rect rail = dialog->Object().Find("Root/Track/Rail")->Rect()->ScreenBounds();
    std::vector<engine::Rect> chests;
    for (int i = 1; i <= kVictoriesChestItems; ++i) {
      const engine::SceneObject* chest = dialog->Object().Find("Root/Track/Chest" + std::to_string(i));
      ASSERT_TRUE(chest->ActiveSelf()) << i;
      chests.push_back(chest->Rect()->ScreenBounds());
    }
    for (std::size_t i = 0; i < chests.size(); ++i) {
      EXPECT_GE(chests[i].x, rail.x) << i;
      EXPECT_LE(chests[i].XMax(), rail.XMax()) << i;
      for (std::size_t j = i + 1; j < chests.size(); ++j)
        EXPECT_TRUE(chests[i].Intersection(chests[j]).Empty()) << i << " and " << j;
    }
    dialog->ClickClose();
    app.Seconds(0.5);
  }
}

}  // namespace
}  // namespace activities

namespace activities {
namespace {

// Notes the link and quote and holds the callback, so the test decides when and how a share is
// answered.
struct Sharing : shell::SdkPort {
  void ShareLink(const std::string& link, const std::string& quote, TextCallback callback) override {
    shared.push_back(link + " " + quote);
    pending = std::move(callback);
  }
  std::vector<std::string> shared;
  TextCallback pending;
};

// Keeps the events in one list in the order sent, so a single comparison covers their kind, count
// and order.
struct ShareEvents : data::AnalyticsPort {
  void Facebook_Share_Click(const std::string& place) override { sent.push_back("click " + place); }
  void Facebook_Share_Jump(const std::string& place) override { sent.push_back("jump " + place); }
  void Facebook_Share_Reward(const std::string& place) override { sent.push_back("reward " + place); }
  std::vector<std::string> sent;
};

// The quote carries the best run, 4 after four wins. The button is off until an answer comes, and
// a failure turns it on again with a message. The reward event needs a success: the first share
// leaves click and jump, the second adds click, jump and reward.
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

namespace activities {
namespace {

// The shipped week: Tuesdays and Fridays from 8:00 for 48 hours; 5 March 2024 is a Tuesday.
TEST_F(VictoriesTest, ARunningEventIsFoundWheneverThePlayerFirstLooksInsideIt) {
  // These events last longer than a day, so the search has to look back: Saturday 12:00 is 28
  // hours into Friday's event, with 20 left. The end itself is outside, so Thursday 8:00 finds
  // nothing. Before the start LeftSeconds also counts to the end, 1 + 48 hours on Tuesday at 7:00.
  SetConst(48, "2|5", 8);
  const struct {
    const char* when;
    int day, hour, minute;
    State status;
    int leftSeconds;  // of a found event
  } looks[] = {
      {"Tuesday 07:00", 5, 7, 0, State::BeforeStarting, 49 * 3600},
      {"Tuesday 08:00", 5, 8, 0, State::Starting, 48 * 3600},
      {"Wednesday 09:00", 6, 9, 0, State::Starting, 23 * 3600},
      {"Thursday 07:00", 7, 7, 0, State::Starting, 3600},
      {"Thursday 08:00", 7, 8, 0, State::NoStart, 0},
      {"Saturday 12:00", 9, 12, 0, State::Starting, 20 * 3600},
      {"Sunday 07:59", 10, 7, 59, State::Starting, 60},
      {"Monday 10:00", 11, 10, 0, State::NoStart, 0},
  };
  for (const auto& look : looks) {
    SCOPED_TRACE(look.when);
    // Makes each row a first look; an event kept from the row before could hide a failed search.
    DB::VictoriesActivity().SetStartTime(0);
    SetLocal(2024, 3, look.day, look.hour, look.minute);
    EXPECT_EQ(Status(), look.status);
    if (look.leftSeconds > 0) {
      EXPECT_EQ(mgr.LeftSeconds(), look.leftSeconds);
    }
  }
}

}  // namespace
}  // namespace activities

namespace activities {
namespace {

// A mark that can't be read counts as opened, so the chest that already paid its 100 can't pay
// twice, while the 0 beside it keeps the second chest ready.
TEST_F(VictoriesTest, ADamagedChestMarkCountsAsOpenedAndTheOthersStay) {
  Running();
  for (int i = 0; i < 5; ++i) mgr.SetData(true);
  ASSERT_EQ(mgr.Receive(1).begin()->second, 100);
  Store().SetString("VictoriesActivity.receivedChests", R"(["x",0])");
  ReadAsAtStart(DB::VictoriesActivity());
  EXPECT_EQ(States(), (std::vector<int>{2, 1}));
  const data::IntMap rewards = mgr.Receive(-1);
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards.begin()->second, 100) << "the second chest alone";
  EXPECT_TRUE(mgr.Receive(-1).empty());
}

}  // namespace
}  // namespace activities
