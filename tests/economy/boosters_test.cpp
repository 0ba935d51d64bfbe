/*
 * Runs the pre-level booster dialog, the victory track and the home badge against small hand-made
 * tables, mostly without a running game. A test sets up the player through the user, bag and
 * booster records, asks the level booster port whether a dialog is due, clicks through what opens,
 * and then reads what the fixture's listeners collected. Play and Close both end in the
 * continuation passed to the port, so the count of starts shows whether the level was held back or
 * released. The track tests skip the dialog and call the manager or the puzzle port directly. The
 * two tests at the end boot the whole game to see the same behaviour in place.
 */
#include "data/records/bag.h"
#include "data/records/booster_info.h"
#include "data/records/user.h"
#include "economy/boosters/booster_box.h"
#include "economy/boosters/booster_info_manager.h"
#include "economy/install.h"
#include "engine/animation/skeleton_figure.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/events/event_subscriber.h"
#include "foundation/time/date_text.h"
#include "play/flow/game_manager.h"
#include "play/flow/play_events.h"
#include "play/ports/level_booster_port.h"
#include "play/ports/prop_offer_port.h"
#include "puzzle/model/game.h"
#include "puzzle/ports/booster_port.h"
#include "shell/install.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/ui_layers.h"

namespace economy {
namespace {

using data::DB;
using data::PropID;
using play::REWARD_PLACE;
using namespace testing_support;

// Stands in for the buy dialog: it notes which prop was offered and from where, and keeps the
// callbacks so that a test can decide later how the offer ends. Each new offer replaces the
// callbacks of the one before.
struct Offers : play::PropOfferPort {
  void OpenBuyPropDialog(PropID prop, REWARD_PLACE place, BuyCallbacks callbacks) override {
    asked.emplace_back(prop, place);
    last = std::move(callbacks);
  }
  std::vector<std::pair<PropID, REWARD_PLACE>> asked;
  BuyCallbacks last;
};

// The shipped booster constants with a hand-made track: three steps, 3|2 reduction, unlock at 17.
class BoosterTest : public PlayerDataTest {
 protected:
  // The bundles and both modules go in first, then the offer port and the UI layers. The tables
  // are all installed before InitData; a test that swaps the difficulty table calls InitData
  // again.
  BoosterTest() {
    OpenShippedBundles();
    shell::Install();
    Install();
    offers = &engine::Provide<play::PropOfferPort>(std::make_unique<Offers>());
    SetUpLayers();
    // The dialog's values differ on purpose from the track's below: 30 seconds and 2 triples here
    // against 15 and 1 there. A result therefore tells which source it came from, except for the
    // star multiplier, which is 2 in both.
    InstallConfig<BoosterConst>(
        "AddSeconds,30,\nBoostIsOpen,1,\nBoostShowLevel,7,\nExtraTimeUnlockLevel,7,\nShoppingCarCapacity,2,\n"
        "ShoppingCarUnlockLevel,9,\nStarAddMultiple,2,\nStarDoubleUnlockLevel,11,\n");
    InstallConfig<VictoryBoosterConst>(
        "AddSeconds,15,\nIsOpen,1,\nShoppingCarCapacity,1,\nStarAddMultiple,2,\nUnlockLv,17,\n"
        "VictoryBoostDiffReduceNum,3|2,\n");
    // Each step repeats the props of the step before and adds one: 14 is extra time, 18 the star
    // double and 17 the shopping car.
    InstallConfig<VictoryBoosterRewardConfig>("1,14:1\n2,14:1|18:1\n3,14:1|18:1|17:1\n");
    // The third column is the victory point a row answers to, and also the difficulty change it
    // gives; the fourth is the time change and the fifth the sample level value. Points 3 and 4
    // have no row, which the lookup test relies on.
    InstallConfig<VictoryBoosterDifficultChangeConfig>("1,0,1,-2,1.0\n2,0,2,-3,1.1\n5,0,5,-6,1.4\n");
    manager.InitData();
    foundation::DispatcherMgr::On("GamePause", this,
                                  [this](bool pause, const std::string&) { pauses.push_back(pause); });
    // Every announcement is kept, including those with an empty map, so both lists grow by one
    // entry per event and back() is the latest dialog's result.
    events.Subscribe<play::StarBoosterEvent>([this](const play::StarBoosterEvent& e) {
      boosters.push_back(e.BoosterInfos());
      delays.push_back(e.IsNeedDelay());
    });
    events.Subscribe<play::BoosterUnlockEvent>([this](const auto&) { ++unlockEvents; });
  }

  // Takes the last level passed, so the level about to be played is one higher: Passed(6) brings
  // up the dialog titled "Level 7".
  void Passed(int level) { DB::User().SetMaxPassedLevel(level); }
  void Hold(PropID prop, int count) { DB::Bag().SetProp(data::ToString(prop), count); }
  // Asks for the dialog as the start of a level does, then lets half a second pass so that it can
  // open. If no dialog is due, the continuation has already run when this returns.
  void Check() {
    engine::Service<play::LevelBoosterPort>().CheckOpenBox([this] { ++starts; });
    app.Seconds(0.5);
  }
  static std::string Open() { return ContentOn(shell::LayerEnum::Popup); }
  // Finds a slot by its node name, "Booster" plus the prop's text, and gives null if there is no
  // such node. The pointer belongs to the dialog now open, so fetch it again after each Check.
  static BoosterItem* Slot(PropID prop) {
    engine::SceneObject* node = FindNode("Booster" + data::ToString(prop));
    return node ? node->GetComponent<BoosterItem>() : nullptr;
  }
  static data::BoosterInfo& Record() { return DB::BoosterInfo(); }

  BoosterInfoManager& manager = BoosterInfoManager::Instance();
  Offers* offers = nullptr;
  foundation::EventSubscriber events;
  std::vector<bool> pauses;
  std::vector<std::map<PropID, int>> boosters;
  std::vector<bool> delays;
  int unlockEvents = 0;
  int starts = 0;
};

// Level 6 lies below BoostShowLevel 7: the continuation runs at once, the game is told it is not
// paused, and no booster values are announced. At level 7 the pause comes first and the
// continuation waits for the dialog.
TEST_F(BoosterTest, TheDialogShowsFromItsLevelAndPlayStartsOnlyWhenItIsDone) {
  Passed(5);
  Check();
  EXPECT_EQ(Open(), "");
  EXPECT_EQ(unlockEvents, 1);
  EXPECT_EQ(pauses, std::vector{false});
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(boosters.empty());

  Passed(6);
  Check();
  EXPECT_EQ(Open(), BoosterBox::kPath);
  EXPECT_EQ(pauses, (std::vector{false, true}));
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(TextAt("Banner/Title"), "Level 7");
  EXPECT_EQ(FindNode("Victory"), nullptr);
  ASSERT_TRUE(Click("Play"));
  // A second click while the dialog is closing must change nothing: starts goes from 1 to 2, not
  // 3, and the values are announced once.
  Click("Play");
  app.Seconds(0.5);
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(pauses, (std::vector{false, true, false}));
  EXPECT_EQ(boosters.size(), 1u);
  EXPECT_EQ(Open(), "");
}

// Passing 16 makes level 17 the next one, which is the track's unlock level. The guide flag is
// already stored while the description is open, so the second Check goes straight to the booster
// dialog.
TEST_F(BoosterTest, TheTrackDescriptionComesFirstOnceAtItsLevel) {
  Passed(16);
  Check();
  EXPECT_EQ(Open(), BoosterDescriptionBox::kPath);
  EXPECT_EQ(Record().IsShowGuide(), 1);
  // Each booster as the track gives it.
  EXPECT_EQ(TextAt("AboutExtraTime/Name"), "Extra Time");
  // The texts carry the track's own 15 seconds and 1 triple, not the dialog's 30 and 2.
  EXPECT_EQ(TextAt("AboutExtraTime/Description"), "Adds 15 seconds to the clock.");
  EXPECT_EQ(TextAt("AboutShoppingCar/Description"), "Collects 1 triples at the start.");
  EXPECT_EQ(TextAt("AboutStarDouble/Description"), "Stars x2 for every merge.");
  ASSERT_TRUE(Click("Play"));
  app.Seconds(0.6);
  EXPECT_EQ(Open(), BoosterBox::kPath);
  EXPECT_NE(FindNode("Victory"), nullptr);
  EXPECT_EQ(TextAt("BoosterShoppingCar/Name"), "Shopping Cart");
  EXPECT_EQ(TextAt("BoosterStarDouble/Name"), "Star Double");
  // Closing the description leads on to the booster dialog, so the level may not start yet; only
  // closing that second dialog releases it.
  EXPECT_EQ(starts, 0);
  ASSERT_TRUE(Click("Close"));
  app.Seconds(0.6);
  EXPECT_EQ(starts, 1);

  Check();
  EXPECT_EQ(Open(), BoosterBox::kPath);
}

// Follows one slot of each kind through a whole round: extra time is held and was chosen before,
// the car is open but not held, and the star double is still locked.
TEST_F(BoosterTest, SlotsShowTheirStateAndSpendOnPlay) {
  Passed(8);  // level 9: extra time and the car open, the star booster at 11
  Hold(PropID::ExtraTime, 2);
  Hold(PropID::ShoppingCar, 0);
  Record().SetExtraTimeIsUsing(true);
  Check();
  BoosterItem* time = Slot(PropID::ExtraTime);
  BoosterItem* car = Slot(PropID::ShoppingCar);
  BoosterItem* star = Slot(PropID::StarDouble);
  ASSERT_TRUE(time && car && star);
  EXPECT_TRUE(star->IsLock());
  EXPECT_EQ(TextAt("BoosterStarDouble/Lock/Text"), "Lv.11");
  EXPECT_TRUE(time->IsSelected());
  EXPECT_FALSE(car->IsSelected());
  EXPECT_TRUE(car->ShowsBuyMarker());
  EXPECT_TRUE(car->ShowsNewMarker());

  // The locked slot must ignore its click. The single recorded offer therefore belongs to the car,
  // which is open but has none in the bag.
  Click("BoosterStarDouble");
  Click("BoosterShoppingCar");
  ASSERT_EQ(offers->asked.size(), 1u);
  EXPECT_EQ(offers->asked[0], std::pair(PropID::ShoppingCar, REWARD_PLACE::AdBoosterBasket));
  // Ends the offer through its adv callback. One car goes into the bag and its slot becomes
  // selected without another click.
  offers->last.adv();
  EXPECT_EQ(DB::Bag().GetProp(PropID::ShoppingCar), 1);
  EXPECT_TRUE(car->IsSelected());
  EXPECT_FALSE(car->ShowsBuyMarker());

  Click("Play");
  app.Seconds(0.6);
  // Play takes one of each selected prop: extra time drops from 2 to 1, and the car just gained
  // drops from 1 to 0.
  EXPECT_EQ(DB::Bag().GetProp(PropID::ExtraTime), 1);
  EXPECT_EQ(DB::Bag().GetProp(PropID::ShoppingCar), 0);
  ASSERT_EQ(boosters.size(), 1u);
  EXPECT_EQ(boosters[0], (std::map<PropID, int>{{PropID::ExtraTime, 30}, {PropID::ShoppingCar, 2}}));
  // Extra time among the chosen boosters asks for a delay; the car alone does not, as a later test
  // shows.
  EXPECT_EQ(delays, std::vector{true});
  EXPECT_EQ(engine::Service<puzzle::BoosterPort>().GetBoosterValue(PropID::ExtraTime), 30);
  // Both choices stay stored although the last car is spent. The next dialog preselects a slot
  // only if its flag is set and the bag holds one, so extra time comes back selected and the car
  // does not.
  EXPECT_TRUE(Record().ExtraTimeIsUsing());
  EXPECT_TRUE(Record().ShoppingCartIsUsing());

  // Next level: preselected while the bag still holds one.
  Check();
  EXPECT_TRUE(Slot(PropID::ExtraTime)->IsSelected());
  EXPECT_FALSE(Slot(PropID::ShoppingCar)->IsSelected());
  EXPECT_EQ(manager.GetBoosterValue(PropID::ExtraTime), 0);  // the cache empties with each dialog
}

// The marker needs the level to equal the unlock level: 9 matches the car, while 7 is already past
// and 11 is still to come. On the other two slots the marker's node must be missing altogether.
TEST_F(BoosterTest, TheNewMarkerShowsWholeOnlyOnTheSlotUnlockedAtThisLevel) {
  Passed(8);  // level 9 unlocks the car; extra time opened at 7, the star booster opens at 11
  Check();
  ASSERT_TRUE(Slot(PropID::ShoppingCar));
  EXPECT_TRUE(Slot(PropID::ShoppingCar)->ShowsNewMarker());
  EXPECT_EQ(TextAt("BoosterShoppingCar/New/Text"), "New");
  for (const PropID prop : {PropID::ExtraTime, PropID::StarDouble}) {
    EXPECT_FALSE(Slot(prop)->ShowsNewMarker()) << data::ToString(prop);
    EXPECT_EQ(FindNode("Booster" + data::ToString(prop) + "/New"), nullptr) << "no empty pill on " << data::ToString(prop);
  }
}

// At level 13 all three slots are open. Without unlimited time, Close counts as playing without
// boosters: the bag keeps its car, an empty map is announced and the stored choice is cleared.
TEST_F(BoosterTest, ClosingDropsTheChoiceUnlessTimeIsUnlimited) {
  Passed(12);
  for (const PropID prop : {PropID::ExtraTime, PropID::ShoppingCar, PropID::StarDouble}) Hold(prop, 1);
  Record().SetShoppingCartIsUsing(true);
  Check();
  Click("Close");
  app.Seconds(0.6);
  EXPECT_EQ(DB::Bag().GetProp(PropID::ShoppingCar), 1);
  EXPECT_EQ(boosters.back(), (std::map<PropID, int>{}));
  EXPECT_EQ(delays.back(), false);
  EXPECT_FALSE(Record().ShoppingCartIsUsing());

  // The window is stored as ISO text and ends an hour from now. While it runs all slots are
  // selected, even extra time with none in the bag.
  Record().SetUnlimitedTime(foundation::ToIsoText(foundation::DateTime::Now().AddHours(1)));
  Hold(PropID::ExtraTime, 0);
  Check();
  for (const PropID prop : {PropID::ExtraTime, PropID::ShoppingCar, PropID::StarDouble})
    EXPECT_TRUE(Slot(prop)->IsSelected()) << data::ToString(prop);
  // During the window a click on a slot neither opens an offer nor takes the slot out: extra time
  // is still in the map announced after Close.
  Click("BoosterExtraTime");
  EXPECT_TRUE(offers->asked.empty());
  Click("Close");
  app.Seconds(0.6);
  EXPECT_EQ(boosters.back(),
            (std::map<PropID, int>{{PropID::ExtraTime, 30}, {PropID::ShoppingCar, 2}, {PropID::StarDouble, 2}}));
  // Boosters given by the window are not taken from the bag, so the one car held is still there.
  EXPECT_EQ(DB::Bag().GetProp(PropID::ShoppingCar), 1);
}

// The first half leaves the car's value 2 in the manager. Level 1 then opens no dialog, and the
// value must still be reset, or the old booster would carry over into a level that offers none.
TEST_F(BoosterTest, OnlyTheCarNeedsNoDelayAndALockedLevelGetsNoEarlierBooster) {
  Passed(8);
  Hold(PropID::ShoppingCar, 1);
  Record().SetShoppingCartIsUsing(true);
  Check();
  Click("Play");
  app.Seconds(0.6);
  EXPECT_EQ(delays, std::vector{false});
  EXPECT_EQ(manager.GetBoosterValue(PropID::ShoppingCar), 2);

  Passed(0);  // an account reset in the same run
  Check();
  EXPECT_EQ(manager.GetBoosterValue(PropID::ShoppingCar), 0);
}

// Nothing is picked in the dialog, so the map shows the track's share alone: step 3 gives all
// three boosters with the track's values 15, 1 and 2. The marker's x of 174 is its place for step
// 3.
TEST_F(BoosterTest, TheTrackAddsItsStepsBoosters) {
  Passed(20);
  Record().SetCurrentIndex(3);
  Check();
  EXPECT_TRUE(FindNode("Selected")->ActiveSelf());
  EXPECT_FLOAT_EQ(FindNode("Selected")->Rect()->AnchoredPosition().x, 174);
  Click("Play");
  app.Seconds(0.6);
  EXPECT_EQ(boosters.back(),
            (std::map<PropID, int>{{PropID::ExtraTime, 15}, {PropID::ShoppingCar, 1}, {PropID::StarDouble, 2}}));
}

// One row is a stored state, one outcome and the state expected afterwards. The fields index,
// point and fails are written before the call, reduce is the text put into
// VictoryBoostDiffReduceNum, and lose picks GameLose over WinGame.
struct TrackCase {
  const char* name;
  int index, point, fails;
  const char* reduce;
  bool lose;
  int wantIndex, wantPoint;
};

TEST_F(BoosterTest, TheTrackClimbsAndFalls) {
  // A win raises the step up to the last row and adds a point, but from step 0 the points restart
  // at 1, so 7 becomes 1. A loss or exit sets the step to 0. With "3|2" it also takes 2 points
  // when the loss count is a multiple of 3, zero included: 5 becomes 3 at 0 or 3 losses and stays
  // 5 at 1 or 2. A text without the second number takes nothing. Period 0 has no multiples to
  // test, so it takes points only at no loss.
  const TrackCase cases[] = {
      {"first win", 0, 7, 0, "3|2", false, 1, 1},
      {"a win climbs", 1, 1, 0, "3|2", false, 2, 2},
      {"the last step repeats", 3, 3, 0, "3|2", false, 3, 4},
      {"a stored step above the rows", 9, 4, 0, "3|2", false, 3, 5},
      {"1st loss", 2, 5, 1, "3|2", true, 0, 5},
      {"2nd loss", 2, 5, 2, "3|2", true, 0, 5},
      {"3rd loss", 2, 5, 3, "3|2", true, 0, 3},
      {"never below 0", 2, 1, 3, "3|2", true, 0, 0},
      {"an exit without a loss", 2, 5, 0, "3|2", true, 0, 3},
      {"a single number", 2, 5, 3, "3", true, 0, 5},
      {"period 0 at no loss", 2, 5, 0, "0|2", true, 0, 3},
      {"period 0 after a loss", 2, 5, 1, "0|2", true, 0, 5},
      {"period -1", 2, 5, 7, "-1|2", true, 0, 3},
  };
  // The fixture is shared by all rows, so each round rewrites the level, the constants, the step,
  // the points and the loss count; nothing may leak in from the row before.
  for (const TrackCase& c : cases) {
    Passed(20);
    EditConfig<VictoryBoosterConst>().ParseConfigure(
        std::string("UnlockLv,17,\nIsOpen,1,\nVictoryBoostDiffReduceNum,") + c.reduce + ",\n");
    Record().SetCurrentIndex(c.index);
    Record().SetVictoryPoint(c.point);
    DB::User().SetLevelFailCount(c.fails);
    if (c.lose)
      manager.GameLose();
    else
      manager.WinGame();
    EXPECT_EQ(Record().CurrentIndex(), c.wantIndex) << c.name;
    EXPECT_EQ(Record().VictoryPoint(), c.wantPoint) << c.name;
  }
}

// From a fresh record the step goes 1, 2, 3, 3 and the points 1, 2, 3, 4, because only the step is
// capped by the three rows. At level 11 the track is locked and a win leaves both numbers alone.
TEST_F(BoosterTest, FourWinsInARowAndALockedTrack) {
  Passed(16);
  for (int i = 0; i < 4; ++i) manager.WinGame();
  EXPECT_EQ(Record().CurrentIndex(), 3);
  EXPECT_EQ(Record().VictoryPoint(), 4);
  Passed(10);
  manager.WinGame();
  EXPECT_EQ(Record().CurrentIndex(), 3);
  EXPECT_EQ(Record().VictoryPoint(), 4);
}

// The values follow the stored point at each call, with no InitData in between. Point 2 finds its
// row; point 3 has none and gives no change at all: 0, 0 and 1.
TEST_F(BoosterTest, TheVictoryPointShiftsTheLevel) {
  puzzle::BoosterPort& values = engine::Service<puzzle::BoosterPort>();
  Record().SetVictoryPoint(2);
  EXPECT_EQ(values.GetTimeChangeValue(), -3);
  EXPECT_EQ(values.GetDifficultChangeValue(), 2);
  EXPECT_FLOAT_EQ(values.GetSampleLevelValue(), 1.1f);
  Record().SetVictoryPoint(3);  // no row
  EXPECT_EQ(values.GetTimeChangeValue(), 0);
  EXPECT_EQ(values.GetDifficultChangeValue(), 0);
  EXPECT_FLOAT_EQ(values.GetSampleLevelValue(), 1.f);
}

// Covers tables with faults. Of the five entries only 14:1 and 17:1 have the form prop:count; the
// word, the triple and the empty entry are dropped and reported under the row number passed in,
// here 4.
TEST_F(BoosterTest, BadRowsAreSkippedAndAnEmptyTrackIsEmpty) {
  EXPECT_EQ(ParseBoosterPairs("14:1|x|18:2:3||17:1", 4),
            (BoosterPairs{{PropID::ExtraTime, 1}, {PropID::ShoppingCar, 1}}));
  EXPECT_TRUE(log.Contains("VictoryBoosterReward row 4 key Rewards"));

  // Both rows carry 1 in the third column. That column is the lookup key, so InitData must report
  // the repeat.
  InstallConfig<VictoryBoosterDifficultChangeConfig>("1,0,1,-2,1.0\n2,0,1,-3,1.1\n");
  manager.InitData();
  EXPECT_TRUE(log.Contains("DifficultChangeValue"));

  // Rows 1 and 3 exist but step 2 does not. The step then adds no boosters, and the dialog and
  // Play still work.
  InstallConfig<VictoryBoosterRewardConfig>("1,14:1\n3,18:1\n");
  Record().SetCurrentIndex(2);  // a step without a row
  Passed(20);
  Check();
  Click("Play");
  app.Seconds(0.6);
  EXPECT_EQ(boosters.back(), (std::map<PropID, int>{}));

  // With no rows at all, the fill and the step both have to come out as 0.
  InstallConfig<VictoryBoosterRewardConfig>();
  EXPECT_EQ(manager.TrackFill(), 0.f);
  EXPECT_EQ(manager.CurrentStep(), 0);
}

// The badge needs an open track and at least one step: level 16 is too early, and level 17 at step
// 0 has nothing to show. The skin is the step's number capped at the last row, so a stored 7 wears
// "3".
TEST_F(BoosterTest, TheHomeBadgeShowsTheStepReachedOnceTheTrackRuns) {
  const struct {
    int passed, index;
    std::string skin;  // empty: no badge
  } cases[] = {{15, 2, ""}, {16, 0, ""}, {16, 1, "1"}, {20, 3, "3"}, {20, 7, "3"}};
  for (const auto& c : cases) {
    Passed(c.passed);
    Record().SetCurrentIndex(c.index);
    engine::SceneObject* badge = app->CreateObject("Badge");
    const bool shown = engine::Service<play::LevelBoosterPort>().ShowVictoryBoosterBadge(*badge);
    EXPECT_EQ(shown, !c.skin.empty()) << c.passed << " " << c.index;
    // The true also finds inactive children. It is needed here, as the figure exists from the
    // start but stays hidden for the first tenth of a second.
    auto* figure = badge->GetComponentInChildren<engine::SkeletonFigure>(true);
    if (c.skin.empty()) {
      EXPECT_EQ(figure, nullptr);
      continue;
    }
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->Skin(), c.skin);
    // 0.05 s falls before the 0.1 s delay and the next 0.1 s passes it. The figure then plays
    // "show" once and goes over to the looping "tips".
    app.Seconds(0.05);
    EXPECT_FALSE(figure->Object().ActiveSelf()) << "shows after 0.1 s";
    app.Seconds(0.1);
    EXPECT_TRUE(figure->Object().ActiveSelf());
    EXPECT_EQ(figure->AnimationName(), "show");
    EXPECT_FALSE(figure->IsLooping());
    app.Seconds(1);
    EXPECT_EQ(figure->AnimationName(), "tips");
    EXPECT_TRUE(figure->IsLooping());
    // A second visit dresses the same figure again.
    Record().SetCurrentIndex(1);
    EXPECT_TRUE(engine::Service<play::LevelBoosterPort>().ShowVictoryBoosterBadge(*badge));
    EXPECT_EQ(badge->GetComponentInChildren<engine::SkeletonFigure>(true), figure);
    EXPECT_EQ(figure->Skin(), "1");
  }
}

// Checks in the running game that the dialog holds the level's clock and that the chosen booster
// reaches it. The player has passed level 6 and holds a single extra time.
TEST(BoosterGame, LevelSevenOpensTheDialogAndAChosenExtraTimeAddsItsSeconds) {
  RunningGame game{{.passedLevel = 6, .preset = [] {
                      DB::User().SetIsGuideStageIn(true);
                      DB::Bag().SetProp("ExtraTime", 1);
                    }}};
  ASSERT_TRUE(Click("LevelButton"));
  game.RunUntil([] { return FindNode("BoosterBox/Root/Play") != nullptr; });
  game.Seconds(0.5);
  play::GameManager& manager = play::GameManager::Instance();
  // Read while the dialog is open; the exact comparison a second later proves that not even one
  // frame was counted down.
  const float levelTime = manager.Game()->Timer();
  game.Seconds(1);
  EXPECT_FALSE(manager.Playing());
  EXPECT_EQ(manager.Game()->Timer(), levelTime) << "the clock waits for the dialog";

  ASSERT_TRUE(Click("BoosterExtraTime"));
  ASSERT_TRUE(Click("BoosterBox/Root/Play"));
  // The clock runs again once play starts, so the full 30 seconds need not be visible at any one
  // moment. More than 20 above the old time proves the gain, and 30 is the upper limit.
  game.RunUntil([&] { return manager.Game()->Timer() > levelTime + 20; }, 10);
  EXPECT_TRUE(manager.Playing());
  EXPECT_EQ(DB::Bag().GetProp(PropID::ExtraTime), 0);
  EXPECT_LE(manager.Game()->Timer(), levelTime + 30);
}

// One second is enough for the delay and the "show" animation, so the badge of the real home
// screen is already in its loop, wearing the skin of step 2.
TEST(BoosterGame, TheHomeScreensFlameShowsTheStepReached) {
  RunningGame game{{.passedLevel = 20, .preset = [] { DB::BoosterInfo().SetCurrentIndex(2); }}};
  game.Seconds(1);
  engine::SceneObject* badge = FindNode("WinStreakBadge");
  ASSERT_NE(badge, nullptr);
  auto* figure = badge->GetComponentInChildren<engine::SkeletonFigure>(true);
  ASSERT_NE(figure, nullptr);
  EXPECT_TRUE(figure->Object().ActiveInTree());
  EXPECT_EQ(figure->Skin(), "2");
  EXPECT_EQ(figure->AnimationName(), "tips");
}

}  // namespace
}  // namespace economy
