/*
 * Drives the road's manager, widget, dialog and entrance with small made-up settings and a clock
 * that the tests set by hand. Wins go into the manager, which moves the saved progress, grants
 * rewards into the bag and sends analytics; the screens then show that saved state. Settings reach
 * the manager through InitData, so a test that installs new ones calls it again before checking.
 */
#include <gtest/gtest.h>

#include "activities/install.h"
#include "activities/common/countdown_text.h"
#include "activities/road_to_riches/road_to_riches_manager.h"
#include "activities/road_to_riches/road_to_riches_screens.h"
#include "data/config/activity_info_config.h"
#include "data/ports/analytics_port.h"
#include "data/records/bag.h"
#include "data/records/road_to_riches.h"
#include "data/records/user.h"
#include "economy/install.h"
#include "engine/scene_object.h"
#include "engine/ui/text.h"
#include "foundation/events/dispatcher_mgr.h"
#include "play/ports/activities_port.h"
#include "screens/ports/level_end_widgets_port.h"
#include "shell/install.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"
#include "support/pointer_driver.h"
#include "support/ui_layers.h"

namespace activities {
namespace {

using data::DB;
using data::PropID;
using namespace testing_support;

// The fixture's StartTime of 20240305000000 stands for this instant, 18:30 UTC on 4 March, so
// At(0) is open and At(-1) is not.
constexpr int64_t kStartUtc = 1'709'577'000;  // 2024-03-05 00:00 in Kolkata
// A period is open first and then pauses, 3600 + 600 = 4200 seconds in all, so the second one
// starts at 4200.
constexpr int kOpen = 3600, kPause = 600;

struct Events : data::AnalyticsPort {
  AnalyticsPort& Track(const std::string& name) override {
    pending = name;
    // Reset for each event, so that one sent without a Road_ID reads -1 and not the number of the
    // event before it.
    roadId = -1;
    return *this;
  }
  AnalyticsPort& AddValue(const std::string& key, Value value) override {
    if (key == "Road_ID") roadId = std::get<int>(value);
    return *this;
  }
  void Send(bool) override { sent.push_back(pending + " " + std::to_string(roadId)); }
  std::string pending;
  int roadId = -1;
  std::vector<std::string> sent;
};

class RoadTest : public PlayerDataTest {
 protected:
  // The member initialisers below have run by now, so the recording analytics port is in place
  // before the modules are installed.
  RoadTest() {
    OpenShippedBundles();
    shell::Install();
    economy::Install();
    Install();
    SetUpLayers();
    InstallConfig<data::ActivityInfoConfig>(
        "#Id,Toggle,Name,UnlockLevel,StartTime,CoolTime,ContinuedTime,NameText\n"
        "3,0,Road,25,20240305000000," + std::to_string(kPause) + "," + std::to_string(kOpen) + ",Road\n");
    SetRoad(20, 5);
    // A reward reads prop:count, so stage 1 gives 10 money. The row of stage -1 is the fallback,
    // one hint, for stages without a row.
    InstallConfig<RoadToRichesRewardConfig>(
        "#Id,RewardStage,Reward\n1,1,0:10\n2,2,0:20\n3,3,0:30\n4,4,0:40\n5,-1,10:1\n");
    // Level 30 is past the unlock level of 25 and second 10 lies in the first period, so each test
    // starts with the road open.
    DB::User().SetMaxPassedLevel(30);
    At(10);
    foundation::DispatcherMgr::On(RoadToRichesManager::kOpenNewEvent, this, [this] { ++newPeriods; });
    foundation::DispatcherMgr::On(RoadToRichesProgress::kAnimationOver, this, [this] { ++animationsOver; });
    road.InitData();
  }
  static void SetRoad(int maxLevel, int interval, const char* open = "True") {
    InstallConfig<RoadToRichesConst>("#Key,Value,Description\nIsRoadToRichesOpen," + std::string(open) +
                                     ",\nMaxLevel," + std::to_string(maxLevel) + ",\nRewardInterval," +
                                     std::to_string(interval) + ",\n");
  }
  void At(int64_t secondsFromStart) { clock->Set((kStartUtc + secondsFromStart) * 1000); }
  void Wins(int n) {
    for (int i = 0; i < n; ++i) road.AddActivityProgress();
  }
  static int Progress() { return DB::RoadToRiches().PlayProgress(); }
  static int Money() { return DB::Bag().GetProp(PropID::Money); }

  Events& events = engine::Provide<data::AnalyticsPort>(std::make_unique<Events>());
  RoadToRichesManager& road = RoadToRichesManager::Instance();
  int newPeriods = 0, animationsOver = 0;
};

TEST_F(RoadTest, WinsStepOnAndEveryIntervalGrantsAtOnce) {
  const int money = Money();
  const int hints = DB::Bag().GetProp(PropID::Hint);
  Wins(4);
  EXPECT_EQ(Progress(), 4);
  EXPECT_TRUE(road.RewardCache().empty());
  // The fifth win completes stage 5 / 5 = 1, and its 10 money is in the bag without any screen
  // being shown.
  Wins(1);
  EXPECT_EQ(Money(), money + 10);
  EXPECT_EQ(road.GetRewardInfo(), "id:Money,Count:10 |");
  Wins(15);
  EXPECT_EQ(Progress(), 20);
  EXPECT_EQ(Money(), money + 10 + 20 + 30 + 40);
  // The step beyond the last grants nothing; later wins change nothing.
  Wins(3);
  // The first of the three wins goes from 20 to 21, one past MaxLevel, and the count stays there.
  // At 21 the port no longer reports the player as on the road.
  EXPECT_EQ(Progress(), 21);
  EXPECT_EQ(Money(), money + 100);
  EXPECT_EQ(DB::Bag().GetProp(PropID::Hint), hints);
  EXPECT_FALSE(engine::Service<play::ActivitiesPort>().IsOnRoadToRiches());
  EXPECT_EQ(events.sent, (std::vector<std::string>{"Road_To_Wealth_Receive 5", "Road_To_Wealth_Receive 10",
                                                   "Road_To_Wealth_Receive 15", "Road_To_Wealth_Receive 20"}));
  // The failure event carries the step reached before the reset, hence 21 and not 0.
  engine::Service<play::ActivitiesPort>().ClearRoadToRichesProgress();
  EXPECT_EQ(Progress(), 0);
  EXPECT_EQ(events.sent.back(), "Road_To_Wealth_Fail 21");
}

TEST_F(RoadTest, TheStepPastTheLastNumberedOneMayGrantAndStagesWithoutRowsDrawTheFallback) {
  // With MaxLevel 19 the step past the last is 20, a multiple of the interval, so it grants stage
  // 20 / 5 = 4. With MaxLevel 20 that step is 21 and grants nothing.
  SetRoad(19, 5);
  road.InitData();
  const int money = Money(), hints = DB::Bag().GetProp(PropID::Hint);
  Wins(20);
  EXPECT_EQ(Progress(), 20);
  EXPECT_EQ(Money(), money + 100);  // the step to 20 drew from stage 4
  SetRoad(30, 5);
  road.InitData();
  Wins(5);  // stage 5 has no rows of its own
  EXPECT_EQ(DB::Bag().GetProp(PropID::Hint), hints + 1);
  EXPECT_EQ(road.GetRewardInfo(), "id:Hint,Count:1 |");
}

TEST_F(RoadTest, PeriodsOpenToTheBoundarySecondAndANewOneStartsAtZero) {
  Wins(3);
  const struct {
    int64_t second;
    bool open;
  } kCases[] = {{0, true}, {kOpen, true}, {kOpen + 1, false}, {kOpen + kPause - 1, false}};
  // Second 3600 is still open with no time remaining, so a remaining time of 0 does not by itself
  // mean closed. The last case leaves the clock at 4199, in the pause, for the steps below.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.second);
    At(c.second);
    EXPECT_EQ(road.IsActivityOpen(true), c.open);
    EXPECT_EQ(road.GetRemainingTime(), c.open ? static_cast<float>(kOpen - c.second) : 0.f);
  }
  // A loss while closed leaves the road as it is.
  road.ClearProgress();
  Wins(1);
  EXPECT_EQ(Progress(), 3);
  EXPECT_EQ(newPeriods, 0);
  // The first win of the next period counts.
  At(kOpen + kPause + 5);
  // The win itself brings in the new period: the issue becomes 1, the 3 old steps are dropped and
  // this win makes 1.
  Wins(1);
  EXPECT_EQ(newPeriods, 1);
  EXPECT_EQ(DB::RoadToRiches().Issue(), 1);
  EXPECT_EQ(Progress(), 1);
  // A clock set back to an earlier period starts nothing and keeps the road closed.
  At(20);
  EXPECT_FALSE(road.IsActivityOpen(true));
  EXPECT_EQ(DB::RoadToRiches().Issue(), 1);
  EXPECT_EQ(newPeriods, 1);
}

TEST_F(RoadTest, ClosedBelowTheUnlockLevelOffOrBeforeTheStart) {
  EXPECT_TRUE(road.IsActivityOpen(true));
  DB::User().SetMaxPassedLevel(24);
  EXPECT_FALSE(road.IsActivityOpen(false));
  // The level stays at 25 from here on, so the last check also shows that the unlock level itself
  // is enough.
  DB::User().SetMaxPassedLevel(25);
  At(-1);
  EXPECT_FALSE(road.IsActivityOpen(false));
  At(10);
  SetRoad(20, 5, "false");
  road.InitData();
  EXPECT_FALSE(road.IsActivityOpen(false));
  SetRoad(20, 5, "TRUE");
  road.InitData();
  EXPECT_TRUE(road.IsActivityOpen(true));
}

TEST_F(RoadTest, BrokenSettingsKeepTheRoadClosedOrGrantNothingWithoutACrash) {
  SetRoad(20, 0);
  road.InitData();
  EXPECT_TRUE(log.Contains("RewardInterval below 1"));
  EXPECT_FALSE(road.IsActivityOpen(true));
  Wins(1);
  EXPECT_EQ(Progress(), 0);

  // Open time and pause are both 0, which leaves a period without length.
  InstallConfig<data::ActivityInfoConfig>(
      "#Id,Toggle,Name,UnlockLevel,StartTime,CoolTime,ContinuedTime,NameText\n3,1,Road,25,20240305000000,0,0,R\n");
  SetRoad(20, 5);
  road.InitData();
  EXPECT_FALSE(road.IsActivityOpen(true));

  InstallConfig<data::ActivityInfoConfig>(
      "#Id,Toggle,Name,UnlockLevel,StartTime,CoolTime,ContinuedTime,NameText\n3,1,Road,25,20240305000000,600,3600,R\n");
  // Only stage 2 has a row and there is no -1 fallback, so the fifth win keeps its step, logs the
  // gap at stage 1 and grants nothing.
  InstallConfig<RoadToRichesRewardConfig>("#Id,RewardStage,Reward\n1,2,0:20\n");
  road.InitData();
  const int money = Money();
  Wins(5);
  EXPECT_EQ(Progress(), 5);
  EXPECT_EQ(Money(), money);
  EXPECT_TRUE(log.Contains("no rows for stage 1"));

  DB::RoadToRiches().SetPlayProgress(-7);
  EXPECT_EQ(road.CurrentIndex(), 0);
  EXPECT_TRUE(log.Contains("PlayProgress out of range"));
}

// From 86400 seconds on, minutes and seconds are dropped: 2 days, 3 hours and 59 seconds read "2d
// 3h". One second less than a day takes the clock form, and negative values show as zero.
TEST_F(RoadTest, CountdownsShowDaysAndHoursFromADayOnElseAClock) {
  engine::Text* text = app->CreateObject("Time")->AddComponent<engine::Text>();
  const struct {
    int seconds;
    const char* shown;
  } kCases[] = {{2 * 86400 + 3 * 3600 + 59, "2d 3h"}, {86400, "1d 0h"}, {3 * 3600 + 4 * 60 + 5, "3:04:05"},
                {86399, "23:59:59"}, {0, "0:00:00"}, {-4, "0:00:00"}};
  for (const auto& c : kCases) {
    WriteRoadCountdown(text, c.seconds);
    EXPECT_EQ(text->GetText(), c.shown) << c.seconds;
  }
}

class RoadWidgetTest : public RoadTest {
 protected:
  // Makes the slot on the first call and reuses it later. slot is null until then, so call this
  // before passing *slot to the widgets port.
  RoadToRichesProgress& Widget() {
    if (!slot) {
      slot = Engine().CreateObject("Slot");
      slot->MakeRect().SetSizeDelta({520, 100});
    }
    RoadToRichesProgress* widget = PlaceRoadWidget(*slot);
    EXPECT_NE(widget, nullptr);
    return *widget;
  }
  static std::vector<int> Numbers(const RoadToRichesProgress& widget) {
    std::vector<int> numbers;
    for (const auto& item : widget.Items()) numbers.push_back(item->Number());
    return numbers;
  }
  static std::vector<bool> Marks(const RoadToRichesProgress& widget) {
    std::vector<bool> marks;
    for (const auto& item : widget.Items()) marks.push_back(item->Reached());
    return marks;
  }
  engine::Engine& Engine() { return *app; }

  engine::SceneObject* slot = nullptr;
};

TEST_F(RoadWidgetTest, TheVictoryAnimationFillsToTheWonStepAndMarksItHalfASecondLater) {
  Wins(7);
  auto& widgets = engine::Service<screens::LevelEndWidgetsPort>();
  RoadToRichesProgress& widget = Widget();
  widgets.ShowRoadVictoryInfo(*slot);
  // The widget starts from the state before the win: of the stretch 6 to 10 only 6 is marked, and
  // the bar stands at 1/5.
  EXPECT_EQ(Numbers(widget), (std::vector<int>{6, 7, 8, 9, 10}));
  EXPECT_EQ(Marks(widget), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_FLOAT_EQ(widget.BarFill(), 0.2f);
  widgets.AnimateRoad(*slot);
  // After 0.55 seconds 7 is marked but the end event has not come; by 1.15 seconds the bar is at
  // 2/5 and it has come once.
  app.Seconds(0.55);
  EXPECT_EQ(Marks(widget), (std::vector<bool>{true, true, false, false, false}));
  EXPECT_EQ(animationsOver, 0);
  app.Seconds(0.6);
  EXPECT_FLOAT_EQ(widget.BarFill(), 0.4f);
  EXPECT_EQ(animationsOver, 1);
}

TEST_F(RoadWidgetTest, TheWinThatEndsAStretchShowsItsRewardWithoutGrantingItAgain) {
  Wins(10);
  // Taken after the wins, which have already granted stages 1 and 2, so a second grant would show
  // as a difference.
  const int money = Money();
  RoadToRichesProgress& widget = Widget();
  widget.SetInfo(true);
  EXPECT_EQ(Numbers(widget), (std::vector<int>{6, 7, 8, 9, 10}));
  widget.DoAnimation();
  app.Seconds(1.2);
  EXPECT_FLOAT_EQ(widget.BarFill(), 1.f);
  EXPECT_EQ(widget.ChestAnimation(), "open-idle");
  EXPECT_EQ(ContentOn(shell::LayerEnum::Popup), "RewardsDialog");
  // The end event waits until the player has taken the reward, so whatever listens for it is held
  // back while the dialog is open.
  EXPECT_EQ(animationsOver, 0);
  EXPECT_TRUE(road.RewardCache().empty());
  ASSERT_TRUE(Click("Receive"));
  app.Seconds(1);
  EXPECT_EQ(animationsOver, 1);
  EXPECT_EQ(Money(), money);
}

TEST_F(RoadWidgetTest, FailureScreensShowTheStepAtStake) {
  // The step at stake is the one after the saved progress: 0 marks step 1 (bar 1/5), and 7 marks
  // 6, 7 and 8 (bar 3/5). A finished road, at 21, shows its last stretch full.
  const struct {
    int progress;
    std::vector<int> numbers;
    std::vector<bool> marks;
    float bar;
  } kCases[] = {
      {0, {1, 2, 3, 4, 5}, {true, false, false, false, false}, 0.2f},
      {4, {1, 2, 3, 4, 5}, {true, true, true, true, true}, 1.f},
      {7, {6, 7, 8, 9, 10}, {true, true, true, false, false}, 0.6f},
      {21, {16, 17, 18, 19, 20}, {true, true, true, true, true}, 1.f},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.progress);
    DB::RoadToRiches().SetPlayProgress(c.progress);
    RoadToRichesProgress& widget = Widget();
    engine::Service<screens::LevelEndWidgetsPort>().ShowRoadFailInfo(*slot);
    EXPECT_EQ(Numbers(widget), c.numbers);
    EXPECT_EQ(Marks(widget), c.marks);
    EXPECT_FLOAT_EQ(widget.BarFill(), c.bar);
  }
}

TEST_F(RoadWidgetTest, TheDialogCountsDownAndClosesAtZero) {
  Wins(2);
  At(kOpen - 3);
  RoadToRichesDialog* dialog = RoadToRichesDialog::Open();
  ASSERT_NE(dialog, nullptr);
  app.Seconds(0.5);
  EXPECT_EQ(ContentOn(shell::LayerEnum::Popup), "RoadToRichesDialog");
  // Half a second in, the count still reads 3; the next four seconds take it past zero and the
  // dialog closes without a click.
  EXPECT_FLOAT_EQ(dialog->SecondsLeft(), 3.f);
  app.Seconds(4);
  EXPECT_EQ(ContentOn(shell::LayerEnum::Popup), "");
}

TEST_F(RoadWidgetTest, TheEntranceShowsStepAndTimeAndHidesAtZero) {
  Wins(2);
  At(kOpen - 2);
  engine::SceneObject* home = Engine().CreateObject("Home");
  RoadToRichesEntrance* entrance = BuildRoadEntrance(*home);
  EXPECT_TRUE(entrance->Init());
  EXPECT_EQ(home->Find("Button/Step")->GetComponentInChildren<engine::Text>(true)->GetText(), "2");
  app.Seconds(3);
  // The entrance hides the very object it was built on, here once its 2 seconds have run out.
  EXPECT_FALSE(home->ActiveSelf());
  At(kOpen + 10);
  EXPECT_FALSE(entrance->Init());
}

}  // namespace
}  // namespace activities
