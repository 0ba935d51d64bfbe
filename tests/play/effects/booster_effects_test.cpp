/*
 * Plays the booster effects on level 5 and checks their timing by looking at scene nodes, the
 * level clock and the goods at chosen moments. A test dispatches StarBoosterEvent through
 * StartWith, steps the game with At, and compares what is visible and what has been applied.
 * Restarts are tried halfway through, since effects run over several seconds and must not touch
 * the following level. The last test steps a row of bulbs in a bare engine.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "play/effects/bulbs_ctrl.h"
#include "play/flow/play_events.h"
#include "play/ports/level_booster_port.h"
#include "play/props/prop_icon.h"
#include "support/level_player.h"
#include "support/pointer_driver.h"

namespace play {
namespace {

using data::PropID;
using testing_support::FindNode;
using testing_support::LevelGame;

class BoosterEffects : public testing::Test {
 protected:
  static void StartWith(const std::map<PropID, int>& boosters) {
    foundation::EventDispatcher::DispatchEvent<StarBoosterEvent>(nullptr, boosters, true);
  }
  static engine::SpritePtr StarIcon() { return FindNode("Stars/Icon")->GetComponent<engine::Image>()->GetSprite(); }
  static float CarX() { return engine::Service<LevelBoosterPort>().ShoppingCar()->GetTransform().WorldPosition().x; }
  // Steps to that many seconds after the start.
  void At(double seconds) { game.Seconds(seconds - std::exchange(elapsed, seconds)); }

  LevelGame game{5};
  // The time At has reached so far. Moments must be given in rising order: At(0.9) then At(1.1)
  // steps 0.2 seconds. Calling game.Seconds directly does not move it.
  double elapsed = 0;
};

TEST_F(BoosterEffects, TheClockAndTheStarShowInTheSceneThenFlyToTheHud) {
  // The pause holds the level clock still, so the timer can be compared exactly with 100 and,
  // after the booster, 130.
  game.Manager().ChangePauseState(true);
  game.Model().SetTimer(100);
  StartWith({{PropID::ExtraTime, 30}, {PropID::StarDouble, 2}});

  // The effects take effect at the end of their flight: the 30 seconds are added between 1.4 and
  // 1.6, when the clock picture is gone, and the star icon changes between 1.6 and 1.8.
  const struct {
    double time;
    bool sceneClock, flyingClock, sceneStar, flyingStar;
    float timer;
    PropID icon;
  } moments[] = {
      {0.9, true, false, true, false, 100, PropID::Star},         {1.1, false, true, true, false, 100, PropID::Star},
      {1.4, false, true, false, true, 100, PropID::Star},         {1.6, false, false, false, true, 130, PropID::Star},
      {1.8, false, false, false, false, 130, PropID::StarDouble},
  };
  for (const auto& moment : moments) {
    SCOPED_TRACE(moment.time);
    At(moment.time);
    EXPECT_EQ(FindNode("BoosterEffects/Clock") != nullptr, moment.sceneClock);
    EXPECT_EQ(FindNode("AddTime/Picture") != nullptr, moment.flyingClock);
    EXPECT_EQ(FindNode("BoosterEffects/Star") != nullptr, moment.sceneStar);
    EXPECT_EQ(FindNode("StarDouble/Picture") != nullptr, moment.flyingStar);
    EXPECT_EQ(game.Model().Timer(), moment.timer);
    EXPECT_EQ(StarIcon(), PropIcon(moment.icon));
  }
  // 130 seconds are shown as 2:10.
  EXPECT_EQ(testing_support::TextAt("Top/Clock"), "2:10");

  game.Manager().ReplayGame(true);
  game.AwaitLevel();
  EXPECT_EQ(StarIcon(), PropIcon(PropID::Star));
}

TEST_F(BoosterEffects, TheCarCollectsOnlyOnceItHasArrivedAndThenLeaves) {
  const int goods = game.Model().TotalProductCount();
  // With a count of 0 the car must stay parked at 40.
  StartWith({{PropID::ShoppingCar, 0}});
  game.Seconds(1);
  EXPECT_EQ(CarX(), 40);

  int loads = 0;
  foundation::EventSubscriber subscriber;
  subscriber.Subscribe<ShoppingCarCollectCommodityEvent>([&] {
    ++loads;
    // Checked inside the event, so both loads are proved to happen while the car stands at 0 and
    // not during the drive.
    EXPECT_EQ(CarX(), 0);
  });
  StartWith({{PropID::ShoppingCar, 2}});
  At(0.5);
  EXPECT_EQ(loads, 0);
  At(2.2);
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(CarX(), -40);
  // Two loads of three goods each.
  EXPECT_EQ(game.Model().TotalProductCount(), goods - 6);
}

TEST_F(BoosterEffects, EffectsCutShortByARestartDoNotReachTheNextLevel) {
  int late = 0;
  foundation::EventSubscriber subscriber;
  subscriber.Subscribe<GameAddTimeEvent>([&] { ++late; });
  subscriber.Subscribe<ShoppingCarCollectCommodityEvent>([&] { ++late; });
  StartWith({{PropID::ExtraTime, 30}, {PropID::StarDouble, 2}, {PropID::ShoppingCar, 2}});
  // Stops before the effects have reported anything, so an event counted later could come just
  // from one that outlived the restart.
  At(0.3);
  game.Manager().ReplayGame(true);
  game.AwaitLevel();
  game.Seconds(1);
  EXPECT_EQ(late, 0);
  EXPECT_EQ(CarX(), 40);
  EXPECT_EQ(StarIcon(), PropIcon(PropID::Star));
}

TEST_F(BoosterEffects, TheFrostShowsExactlyWhileTheFreezeHoldsAndTakesNoTouches) {
  const auto frosted = [] { return FindNode("FreezeRoot/Freeze") != nullptr; };
  EXPECT_FALSE(frosted());
  ASSERT_TRUE(testing_support::Click("Props/Freeze"));
  EXPECT_TRUE(frosted());
  // The move is made while the frost covers the board, which shows that it lets touches through.
  game.Play(*game.BestMove());
  while (game.Manager().IsInFreeze()) game.Frames(1, 0.5);
  EXPECT_FALSE(frosted());

  // The second half ends the freeze by a restart instead of by time.
  game.Manager().ChangeFreezeStage(true);
  game.Manager().ReplayGame(true);
  game.AwaitLevel();
  EXPECT_FALSE(frosted());
}

TEST(Bulbs, OddAndEvenOnesTakeTurns) {
  testing_support::HeadlessEngine engine;
  // The local variable named engine does not hide the namespace here, because a name before :: is
  // looked up among namespaces and types.
  engine::SceneObject* row = engine->CreateObject("row");
  auto* control = row->AddComponent<BulbsCtrl>();
  for (int i = 0; i < 3; ++i) control->bulbs.emplace_back(row->AddChild("bulb")->AddComponent<engine::Toggle>());
  std::string lit;
  for (int step = 0; step < 6; ++step) {
    engine->Step(0.5);
    for (const auto& bulb : control->bulbs) lit += bulb->IsOn() ? '*' : '.';
    lit += ' ';
  }
  // With steps of 0.5 seconds, the first and third bulbs light at 1.5 seconds and the middle one
  // takes over at 3. Nothing is lit before that.
  EXPECT_EQ(lit, "... ... *.* *.* *.* .*. ");
}

}  // namespace
}  // namespace play
