/*
 * Checks the props from the button down to the bag in a running game: what a use costs, when it is
 * refused, and what the button and the dialogs show. Give sets the stock, a test then uses a prop
 * through the manager or by clicking its button, and the fixture counts the messages and events
 * that follow. The fake offer port records which dialogs were asked for and keeps their callbacks,
 * so a test can answer in the dialog's place.
 */
#include <gtest/gtest.h>

#include "data/config/cf_const.h"
#include "data/config/common_const.h"
#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "engine/ui/image.h"
#include "foundation/events/dispatcher_mgr.h"
#include "play/flow/game_manager.h"
#include "play/flow/play_events.h"
#include "play/ports/gift_port.h"
#include "play/ports/prop_offer_port.h"
#include "play/props/prop_unlock.h"
#include "play/props/ui_props_item.h"
#include "puzzle/model/game.h"
#include "shell/ports/store_port.h"
#include "support/config_fixture.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"

namespace play {
namespace {

using data::DB;
using data::PropID;
using foundation::DispatcherMgr;
using namespace testing_support;

// Opens nothing. It notes the places in the order asked and holds the latest callbacks for the
// test to call.
struct Offers : PropOfferPort {
  void OpenBuyPropDialog(PropID, REWARD_PLACE place, BuyCallbacks given) override {
    buyPlaces.push_back(place);
    callbacks = std::move(given);
  }
  void OpenPropNotEnoughDialog(PropID) override { ++notEnough; }
  std::vector<REWARD_PLACE> buyPlaces;
  BuyCallbacks callbacks;
  int notEnough = 0;
};

class PropsTest : public testing::Test {
 protected:
  PropsTest() {
    // Each prop announces its use under a name of its own, besides the common event. Both are
    // counted, so that a test can see them stay in step.
    for (const PropID id : {PropID::Hint, PropID::Freeze, PropID::Magic})
      DispatcherMgr::On(ToString(id) + "Used", this, [this] { ++usedMessages; });
    events.Subscribe<PropUsedEvent>([this](const auto&) { ++usedEvents; });
    events.Subscribe<UIPropsItem::UsePropEvent>([this](const auto&) { ++presses; });
  }

  void Enter(int level) {
    DB::User().SetMaxPassedLevel(level - 1);
    manager.CreateLevel();
    // Asks for the level number too, as an earlier level that still plays would satisfy the first
    // condition alone.
    game.RunUntil([&] { return manager.Playing() && manager.CurrentLevel() == level; });
    game.Seconds(1);
  }
  void EnterWithBothUnlocked() { Enter(PropUnlockLevel(PropID::Freeze) + 1); }
  // Both calls take a difference, not a total: with 5 owned, a wish for 2 passes -3. A level must
  // exist, since the free uses belong to the game.
  void Give(PropID id, int owned, int free) {
    DB::Bag().Modify(id, owned - DB::Bag().GetProp(id), "");
    manager.Game()->ChangeFreePropCount(id, free - manager.Game()->GetFreePropCount(id));
  }
  // The visible badges of a button.
  static std::string Badges(const std::string& prop) {
    std::string shown;
    if (FindNode(prop + "/Lock")) shown += "lock " + TextAt(prop + "/LevelLimit");
    if (FindNode(prop + "/Free")) shown += "free " + TextAt(prop + "/Free/Text");
    if (FindNode(prop + "/Count")) shown += "count " + TextAt(prop + "/Count");
    if (FindNode(prop + "/Add")) shown += "+";
    return shown;
  }
  static float Sweep(const std::string& prop) {
    return FindNode(prop + "/Sweep")->GetComponent<engine::Image>()->FillAmount();
  }

  // Declared first, so the game runs before the members below reach for the manager and the ports,
  // and it is destroyed after them.
  RunningGame game{{.passedLevel = 1}};
  GameManager& manager = GameManager::Instance();
  Offers& offers = engine::Provide<PropOfferPort>(std::make_unique<Offers>());
  foundation::EventSubscriber events;
  int usedMessages = 0, usedEvents = 0, presses = 0;
};

TEST_F(PropsTest, AUseSpendsAFreeUseOrAUnitOrOffersToBuy) {
  EnterWithBothUnlocked();
  // A free use goes before an owned unit: 2 owned and 1 free leave 2 and 0. With neither, the buy
  // dialog opens, but not for a freeze during a freeze. A refused use costs nothing. The rows that
  // do not play must come last, because the stopped game is not started again.
  const struct {
    PropID prop;
    int owned, free;
    bool frozen, playing;
    bool used;
    int ownedAfter, freeAfter;
    std::vector<REWARD_PLACE> offered;
  } cases[] = {
      {PropID::Hint, 2, 0, false, true, true, 1, 0, {}},
      {PropID::Hint, 2, 1, true, true, true, 2, 0, {}},
      {PropID::Hint, 0, 0, false, true, false, 0, 0, {REWARD_PLACE::AdHint}},
      {PropID::Freeze, 2, 0, false, true, true, 1, 0, {}},
      {PropID::Freeze, 2, 2, false, true, true, 2, 1, {}},
      {PropID::Freeze, 0, 0, false, true, false, 0, 0, {REWARD_PLACE::AdFreeze}},
      {PropID::Freeze, 2, 1, true, true, false, 2, 1, {}},
      {PropID::Freeze, 0, 0, true, true, false, 0, 0, {}},
      {PropID::Magic, 2, 0, false, true, false, 2, 0, {}},
      {PropID::Hint, 2, 0, false, false, false, 2, 0, {}},
      {PropID::Freeze, 2, 0, false, false, false, 2, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    Give(c.prop, c.owned, c.free);
    // Set for every row, as a used freeze in the row before leaves the level frozen.
    manager.ChangeFreezeStage(c.frozen);
    if (!c.playing) manager.StopGame();
    usedMessages = usedEvents = 0;
    offers.buyPlaces.clear();

    EXPECT_EQ(manager.UseProp(c.prop, c.free > 0), c.used);
    EXPECT_EQ(DB::Bag().GetProp(c.prop), c.ownedAfter);
    EXPECT_EQ(manager.Game()->GetFreePropCount(c.prop), c.freeAfter);
    // The flag converts to 1 or 0: a use sends exactly one message and one event, a refusal
    // neither.
    EXPECT_EQ(std::pair(usedMessages, usedEvents), (std::pair<int, int>(c.used, c.used)));
    EXPECT_EQ(offers.buyPlaces, c.offered);
  }
}

TEST_F(PropsTest, HintsAloneClearALevel) {
  Enter(PropUnlockLevel(PropID::Hint));
  Give(PropID::Hint, 500, 0);
  // A hint clears three goods, so a third of their number is the exact count of hints needed.
  const int triples = manager.Game()->AllProductCount() / 3;
  game.RunUntil(
      [&] {
        // The result is ignored, as a click may come while a hint cannot be used. The exact cost
        // checked below shows that such clicks take no unit.
        if (game->Time().frameCount % 10 == 0) Click("Hint");
        return manager.Game()->IsEnd();
      },
      120);
  EXPECT_EQ(DB::User().MaxPassedLevel(), manager.CurrentLevel());
  EXPECT_EQ(DB::Bag().GetProp(PropID::Hint), 500 - triples);
}

TEST_F(PropsTest, AHintThatFindsNoTripleCostsNothing) {
  EnterWithBothUnlocked();
  Give(PropID::Hint, 500, 0);
  // Without a frame in between no row moves forward, so the front rows run out.
  while (manager.UseProp(PropID::Hint, false)) {
  }
  // Play must still go on, otherwise the refusal could come from the level's end and not from the
  // lack of a triple.
  ASSERT_TRUE(manager.Playing());
  EXPECT_GT(usedMessages, 0);
  EXPECT_EQ(DB::Bag().GetProp(PropID::Hint), 500 - usedMessages);
  Give(PropID::Hint, 0, 1);
  EXPECT_FALSE(manager.UseProp(PropID::Hint, true));
  EXPECT_EQ(manager.Game()->GetFreePropCount(PropID::Hint), 1);
}

TEST_F(PropsTest, LeavingTheLevelEndsItsFreezeAndItsSweep) {
  EnterWithBothUnlocked();
  Give(PropID::Freeze, 2, 0);
  Click("Freeze");
  manager.ReplayGame(true);
  // Lets the replay begin, so that the wait below does not end on the play state of the old run.
  game.Frames(1);
  game.RunUntil([&] { return manager.Playing(); });
  game.Seconds(1);
  EXPECT_FALSE(manager.IsInFreeze());

  Click("Freeze");
  // The second freeze started over a second after the first. A timer left from the first would
  // therefore run out within this wait, half a second before the second one's end.
  game.Seconds(EditConfig<data::CommonConst>().FreezeTime - 0.5);
  EXPECT_TRUE(manager.IsInFreeze()) << "the first freeze's timer must not end the second";
}

TEST_F(PropsTest, TheFreezeStopsTheClockAndTurnsItsButtonOffUntilTheSweepEnds) {
  // Two separate times: the clock stands still for 2 seconds, while the button's sweep takes 4.
  EditConfig<data::CommonConst>().FreezeTime = 2;
  data::cf_const::Instance().nFreezeTime = 4;
  EnterWithBothUnlocked();
  Give(PropID::Freeze, 5, 0);
  Give(PropID::Hint, 1, 0);
  ASSERT_TRUE(Click("Freeze"));
  const float timer = manager.Timer();
  game.Seconds(1);
  Click("Hint");
  EXPECT_EQ(Sweep("Hint"), 0);
  // One of the sweep's 4 seconds has passed, so 0.75 is left.
  EXPECT_NEAR(Sweep("Freeze"), 0.75, 0.03);
  EXPECT_TRUE(FindNode("Freeze/IconMask"));
  game.Seconds(0.9);
  EXPECT_EQ(manager.Timer(), timer);

  game.Seconds(1.1);
  // Three seconds in, the freeze ended after 2, so the clock has run for 1.
  EXPECT_NEAR(manager.Timer(), timer - 1, 0.1);
  EXPECT_FALSE(FindNode("Freeze/IconMask"));
  // The sweep still has a second to go, so this click does nothing. The one after 4.1 seconds
  // works, and 5 units become 3 after two uses.
  Click("Freeze");
  EXPECT_FALSE(manager.IsInFreeze());
  game.Seconds(1.1);
  Click("Freeze");
  EXPECT_EQ(Badges("Freeze"), "count 3");
}

TEST_F(PropsTest, ButtonsShowOneBadge) {
  Enter(PropUnlockLevel(PropID::Hint));
  EXPECT_EQ(Badges("Freeze"), "lock Level " + std::to_string(PropUnlockLevel(PropID::Freeze)));
  Click("Freeze");
  EXPECT_EQ(presses, 0);

  // Leaves the free uses as they are: the level itself grants one, which the first badge shows.
  Give(PropID::Hint, 1, manager.Game()->GetFreePropCount(PropID::Hint));
  for (const char* badge : {"free 1", "count 1", "+", "+"}) {
    EXPECT_EQ(Badges("Hint"), badge);
    Click("Hint");
    game.Seconds(0.5);
  }
  // Of the four clicks, the two with something to spend raise the event. Those on the plus do not.
  EXPECT_EQ(presses, 2);
  manager.AddFreeProp(PropID::Hint, 2, AddFreePropType::SimpleBooster);
  EXPECT_EQ(Badges("Hint"), "free 2");
  manager.AddFreeProp(PropID::Hint, -2, AddFreePropType::None);
  EXPECT_EQ(Badges("Hint"), "+");
}

TEST_F(PropsTest, AnUnusableOrPausedButtonIgnoresPresses) {
  EnterWithBothUnlocked();
  Give(PropID::Hint, 3, 0);
  manager.UpdatePropUsable(PropID::Hint, false);
  EXPECT_TRUE(FindNode("Hint/IconMask"));
  Click("Hint");
  // Makes the hint usable again, so that the pause alone has to stop the next click.
  manager.UpdatePropsCouldBeUse();
  manager.ChangePauseState(true);
  Click("Hint");
  EXPECT_EQ(presses, 0);

  manager.ChangePauseState(false);
  UIPropsItem::Build(*FindNode("Hint")->Parent(), PropID::Hint, 0, 0)->OnClick();
  EXPECT_EQ(presses, 1) << "a button made after the flag was announced knows it too";
}

TEST_F(PropsTest, TheBuyDialogsVideoGivesAUseAndItsTipPausesTheLevel) {
  EnterWithBothUnlocked();
  Give(PropID::Freeze, 0, 0);
  Click("Freeze");
  // The video's reward is used at once: the freeze runs and no use is left on the badge.
  offers.callbacks.adv();
  EXPECT_TRUE(manager.IsInFreeze());
  EXPECT_EQ(Badges("Freeze"), "+");

  std::vector<bool> pauses;
  DispatcherMgr::On("GamePause", this, [&](bool pause, const std::string&) { pauses.push_back(pause); });
  // Closing with false brings no tip and no pause. Closing with true opens the tip, which pauses
  // the level until Yes is clicked.
  offers.callbacks.close(false);
  offers.callbacks.close(true);
  game.Seconds(1);
  ASSERT_TRUE(Click("Yes"));
  game.Seconds(1);
  EXPECT_EQ(pauses, (std::vector{true, false}));
}

TEST_F(PropsTest, TheLastUnitOpensTheCashOfferOnlyWhenItCanBeBought) {
  struct Store : shell::StorePort {
    bool IsInitialized() const override { return ready; }
    bool ready = false;
  };
  struct Gifts : GiftPort {
    int LvBuyProp() override { return level; }
    int level = 0;
  };
  auto& store = engine::Provide<shell::StorePort>(std::make_unique<Store>());
  auto& gifts = engine::Provide<GiftPort>(std::make_unique<Gifts>());
  EnterWithBothUnlocked();
  // The offer needs the last unit, a ready store and a level that has been reached. The count is
  // never reset, so the one row that offers comes last.
  for (const auto& [owned, ready, levelsAhead, offered] :
       {std::tuple{2, true, 0, 0}, {1, false, 0, 0}, {1, true, 1, 0}, {1, true, 0, 1}}) {
    Give(PropID::Hint, owned, 0);
    store.ready = ready;
    gifts.level = manager.CurrentLevel() + levelsAhead;
    ASSERT_TRUE(manager.TryUseProp(PropID::Hint, false));
    EXPECT_EQ(offers.notEnough, offered);
  }
}

TEST_F(PropsTest, TheShoppingCarCollectsItsTriplesOnTime) {
  EnterWithBothUnlocked();
  const double start = game->Time().time;
  std::vector<double> moments;
  // Subscribed before the booster starts, with times taken from the same start, so no collection
  // is missed.
  events.Subscribe<ShoppingCarCollectCommodityEvent>([&](const ShoppingCarCollectCommodityEvent& event) {
    EXPECT_EQ(event.Products().size(), 3u);
    moments.push_back(game->Time().time - start);
  });
  events.Subscribe<ShoppingCarCollectCommodityEndEvent>(
      [&](const auto&) { moments.push_back(game->Time().time - start); });
  manager.BoosterHint(3);
  game.Frames(200, 0.01);

  // Three triples go 0.2 seconds apart, and the end follows half a second after the last.
  const double expected[] = {0.1, 0.3, 0.5, 1.0};
  // Stops on a wrong number of moments, so the loop cannot read past the expected times.
  ASSERT_EQ(moments.size(), std::size(expected));
  for (std::size_t i = 0; i < moments.size(); ++i) EXPECT_NEAR(moments[i], expected[i], 0.055);
  // The booster's hints do not count as uses of the prop.
  EXPECT_EQ(usedMessages, 0);
}

}  // namespace
}  // namespace play
