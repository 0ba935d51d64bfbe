/*
 * Ends level 4 by winning, losing, restarting or leaving, and checks what is recorded, what is
 * shown and when. The LevelEnd fixture swaps the neighbouring systems for RecordedPorts, whose
 * Take returns the calls in order, and listens for the exchange of leftover time into stars. Win
 * sets stars and time on the model and ends it; the records change at once, while the exchange and
 * the dialogs follow over the next seconds. Tests therefore look at the ports first and step
 * frames afterwards.
 */
#include <gmock/gmock.h>

#include "data/config/cf_const.h"
#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/tmp.h"
#include "data/records/track.h"
#include "data/records/user.h"
#include "foundation/events/dispatcher_mgr.h"
#include "play/flow/play_events.h"
#include "play/flow/recorded_ports.h"
#include "play/flow/revive_config.h"
#include "play/ports/victory_ad_box_port.h"
#include "play/ports/win_dialogs_port.h"
#include "puzzle/difficulty/difficulty_const.h"
#include "support/config_fixture.h"
#include "support/level_player.h"
#include "support/pointer_driver.h"
#include "support/ui_layers.h"

namespace play {
namespace {

using namespace testing_support;
using data::DB;
using shell::LayerEnum;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LevelEnd : public ::testing::Test {
 protected:
  LevelEnd() {
    // Each exchange is stored as text: total stars, stars bought, seconds left. "9 2 25" means 7
    // stars collected plus 2 bought with 25 seconds.
    foundation::DispatcherMgr::On("GamePlay_GameWinLeftTimeExchangeToStar", this,
                                  [this](int stars, int bonus, float seconds) {
                                    exchanges.push_back(foundation::Format("{0} {1} {2}", stars, bonus, seconds));
                                  });
  }
  // Stars and time have to be set before End, which works out the result from them.
  void Win(int stars, float secondsLeft) {
    game.Model().SetStarCount(stars);
    game.Model().SetTimer(secondsLeft);
    game.Model().End(true);
  }

  LevelGame game{4};
  GameManager& manager = game.Manager();
  RecordedPorts ports;
  std::vector<std::string> exchanges;
};

TEST_F(LevelEnd, AFirstPassIsRecordedAtOnceAndShownOnTime) {
  DB::User().SetLevelFailCount(3);
  Win(7, 25);
  // Read before any frame is stepped, so everything listed happens inside the End call. The league
  // already receives 9, the total with the bought stars.
  EXPECT_THAT(ports.Take(), ElementsAre("boosters won", "victories won", "gift level", "rank", "league 9", "road on",
                                        "victory", "pig", "background", "pass key"));
  // Nothing is exchanged after 0.9 seconds. By 2.2 seconds the exchange is out but the popup layer
  // is still empty, and by 2.4 the victory dialog stands.
  game.Frames(9, 0.1);
  EXPECT_THAT(exchanges, IsEmpty());
  game.Frames(13, 0.1);
  EXPECT_THAT(exchanges, ElementsAre("9 2 25"));
  EXPECT_EQ(ContentOn(LayerEnum::Popup), "");
  game.Frames(2, 0.1);
  EXPECT_EQ(ContentOn(LayerEnum::Popup), "VictoryDialog");
  EXPECT_FALSE(shell::LayerManager::Instance().IsLayerVisible(LayerEnum::GamePlay));

  // Reading the records after a restart shows that they were saved and not just changed in memory.
  game.Restart();
  EXPECT_EQ(DB::User().MaxPassedLevel(), 4);
  EXPECT_EQ(DB::User().LevelFailCount(), 0);
  EXPECT_EQ(DB::User().SumStar(), 9);
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Star), 9);
  EXPECT_EQ(DB::Track().ConsecutiveVictory(), 1);
}

TEST_F(LevelEnd, ALevelPassedBeforePaysNoStars) {
  // Level 4 now lies below the highest passed level: gift level, rank and league drop out of the
  // list, no stars are paid, and the maximum stays at 6.
  DB::User().SetMaxPassedLevel(6);
  Win(7, 25);
  EXPECT_THAT(ports.Take(),
              ElementsAre("boosters won", "victories won", "road on", "victory", "pig", "background", "pass key"));
  EXPECT_EQ(DB::User().MaxPassedLevel(), 6);
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Star), 0);
}

TEST_F(LevelEnd, TimeLeftBuysWholeStarsAtASoundRate) {
  // Just whole stars count, so 9.9 seconds at a rate of 10 buy none and 30 buy 3. A rate of zero
  // or less buys nothing and must not reach a division.
  for (const auto& [rate, seconds, stars] : {std::tuple{10, 9.9f, 0}, {10, 30.f, 3}, {0, 30.f, 0}, {-5, 30.f, 0}}) {
    data::cf_const::Instance().winLeftTimeExchangeOneStar = rate;
    // Lets the same model end again in each round.
    game.Model().ResetEnd();
    Win(0, seconds);
    EXPECT_EQ(manager.StarCount(), stars) << rate << " " << seconds;
  }
}

TEST_F(LevelEnd, EachDialogOfTheWinOpensTheNext) {
  // One object plays all three ports and holds the latest dialog with its close callback, so the
  // test can walk through the chain one dialog at a time.
  struct Dialogs : WinDialogsPort, ActivitiesPort, VictoryAdBoxPort {
    using CloseCall = WinDialogsPort::CloseCall;
    void Show(std::string name, CloseCall closeCall) {
      shown = std::move(name);
      close = std::move(closeCall);
    }
    void OpenRateUsBox(CloseCall closeCall) override { Show("rate", closeCall); }
    // Handing the number back as the medal count makes it visible in the dialog step; for this win
    // the expected text is "5".
    std::optional<int> AddMedals(bool, int level) override { return level; }
    void OpenGetMedalsDialog(int medals, CloseCall closeCall) override { Show(std::to_string(medals), closeCall); }
    bool TryShow() override { return true; }
    void Open(CloseCall closeCall) override { Show("box", closeCall); }
    bool HaveUnlock() override { return true; }
    void OpenProductUnlockProgressDialog(CloseCall closeCall) override { Show("goods", closeCall); }
    std::string shown;
    CloseCall close;
  };
  const auto dialogs = std::make_shared<Dialogs>();
  game->Services().Set<WinDialogsPort>(dialogs);
  game->Services().Set<ActivitiesPort>(dialogs);
  game->Services().Set<VictoryAdBoxPort>(dialogs);
  data::cf_const::Instance().unlockRateUsLv = 4;
  Win(0, 1);
  game.Frames(10, 0.25);
  for (const char* expected : {"rate", "5", "box", "goods"}) {
    EXPECT_EQ(dialogs->shown, expected);
    EXPECT_EQ(ContentOn(LayerEnum::Popup), "");
    // The callback is moved out before it is called, because the call opens the next dialog and
    // stores a new callback in the same member. Clearing the member afterwards would lose that
    // one.
    std::exchange(dialogs->close, {})();
  }
  EXPECT_EQ(ContentOn(LayerEnum::Popup), "VictoryDialog");
}

TEST_F(LevelEnd, NothingOfTheWinShowsOnceTheLevelIsLeft) {
  Win(0, 1);
  manager.ReturnToHome();
  // Three seconds, longer than the 2.4 within which the exchange and the victory dialog appear
  // after an ordinary win.
  game.Frames(12, 0.25);
  EXPECT_THAT(exchanges, IsEmpty());
  EXPECT_EQ(ContentOn(LayerEnum::Popup), "");
}

TEST_F(LevelEnd, AnEndThatComesUnderThePauseDialogClosesIt) {
  const auto& dialogs = *shell::LayerManager::Instance().GetLayerController(LayerEnum::Popup);
  ASSERT_TRUE(Click("Stop"));
  ASSERT_EQ(ContentOn(LayerEnum::Popup), "PauseDialog");
  Win(0, 1);
  EXPECT_EQ(dialogs.ContentCount(), 0);

  manager.NextGame();
  game.AwaitLevel();
  ASSERT_TRUE(Click("Stop"));
  game.LoseOnFullBoard();
  // A count of 1 shows that the failure dialog replaced the pause dialog and does not lie on top
  // of it.
  EXPECT_EQ(dialogs.ContentCount(), 1);
  EXPECT_NE(FindNode("FailureDialog"), nullptr);
}

TEST_F(LevelEnd, OnlyTheFirstLossOfALevelIsTracked) {
  game.LoseOnTime();
  EXPECT_EQ(ContentOn(LayerEnum::Popup), "FailureDialog");
  EXPECT_FALSE(manager.Playing());

  game.Model().ResetEnd();
  // With true the time is added but play stays stopped; with false play goes on, which the second
  // loss needs.
  manager.AddTime(30, true);
  EXPECT_FALSE(manager.Playing());
  manager.AddTime(30, false);
  EXPECT_TRUE(manager.Playing());
  game.LoseOnFullBoard();
  // The full board is reported without "tracked" because the level had already been lost once.
  // Both losses still count, so the fail count is 2.
  EXPECT_THAT(ports.Take(), ElementsAre("fail time tracked", "fail full"));
  EXPECT_EQ(DB::User().LevelFailCount(), 2);
}

TEST_F(LevelEnd, RestartingOrLeavingEndsTheStreakAndTheFreeze) {
  // Restarting comes first because it leads into another level, which the next round awaits;
  // leaving ends on the main layer.
  for (const bool leave : {false, true}) {
    game.AwaitLevel();
    // Discards the calls recorded up to here, so the list below belongs to this way of ending
    // alone.
    ports.Take();
    DB::Track().SetConsecutiveVictory(3);
    DB::Tmp().SetPlayingLevel(true);
    manager.ChangeFreezeStage(true);
    leave ? manager.ExitGame(true) : manager.ReplayGame(true);
    EXPECT_THAT(ports.Take(), ElementsAre("boosters lost", "road cleared", "victories lost"));
    EXPECT_EQ(DB::Track().ConsecutiveVictory(), 0);
    EXPECT_FALSE(manager.IsInFreeze());
    EXPECT_FALSE(DB::Tmp().PlayingLevel());
  }
  EXPECT_TRUE(shell::LayerManager::Instance().IsLayerVisible(LayerEnum::Main));
}

TEST_F(LevelEnd, TheDifficultyHearsOfEachWayOfFailing) {
  auto& difficulty = EditConfig<puzzle::DifficultyConst>();
  difficulty.StartRecordDifficultyLevel = 0;
  // The three values differ so that the reduction read back tells which kind of failure was
  // applied: 1 for time, 2 for a full board, 3 for closing.
  difficulty.LvDifficultyTimeoutFailedReduceValue = 1;
  difficulty.LvDifficultyBoxFullFailedReduceValue = 2;
  difficulty.LvDifficultyGameCloseFailedReduceValue = 3;
  const struct {
    std::function<void()> way;
    int fails, easierBy;
  } cases[] = {
      {[&] { game.LoseOnTime(); }, 0, 1},
      {[&] { game.LoseOnFullBoard(); }, 0, 2},
      {[&] { manager.ReviveByAd({}, true); }, 1, 0},
      {[&] { manager.ReplayGame(true); }, 1, 3},
      {[&] { manager.ExitGame(true); }, 0, 3},
      {[&] { manager.ExitGame(false); }, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    manager.NextGame();
    game.AwaitLevel();
    DB::User().SetCurrentLevelFailCount(3, 0);
    DB::User().SetNeedReducedDifficultLevel(0);
    c.way();
    EXPECT_EQ(DB::User().CurrentLevelFailCount().at(3), c.fails);
    EXPECT_EQ(DB::User().NeedReducedDifficultLevel(), c.easierBy);
    // Closes any dialog this round has opened, so that it does not stay over the next level.
    shell::LayerManager::Instance().GetLayerController(LayerEnum::Popup)->CloseAll();
  }
}

TEST_F(LevelEnd, AMergeThatDoesNotEndTheLevelMayPopAGift) {
  struct Gifts : GiftPort {
    bool TryAutoPopGift(GiftTriggerPosition position, std::function<void(bool)>) override {
      tried.push_back(position);
      // Returning false means no gift was shown, so play continues to the end without a popup.
      return false;
    }
    std::vector<GiftTriggerPosition> tried;
  };
  const Gifts& gifts = engine::Provide<GiftPort>(std::make_unique<Gifts>());
  game.PlayToEnd();
  EXPECT_THAT(gifts.tried, ::testing::Each(GiftTriggerPosition::UsingPropAfterInGameScene));
  // Each group merged triggers one try, except the last, which ends the level: 12 groups would
  // give 11 tries.
  EXPECT_EQ(std::ssize(gifts.tried), game.Model().AllProductCount() / puzzle::kGroupSize - 1);
}

}  // namespace
}  // namespace play
