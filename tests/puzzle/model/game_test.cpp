/*
 * Drives a whole game through its clock, merges, stages and finish check, and compares the events
 * it sends. Results of a level are noted for each test by the fixture's constructor, so "won" and
 * "lost" appear in `events` in order with whatever else a test records. Many steps are delayed: a
 * test either lets time pass with Wait or has the controller settle them. The port doubles stand
 * in for managers outside the model and hold its callbacks until the test runs them.
 */
#include "foundation/events/dispatcher_mgr.h"
#include "puzzle/ports/booster_port.h"
#include "puzzle/ports/gift_port.h"
#include "puzzle/ports/special_block_port.h"
#include "puzzle/ports/user_level_port.h"
#include "puzzle/puzzle_fixture.h"

namespace puzzle_test {
namespace {

class GameTest : public PuzzleTest {
 protected:
  GameTest() {
    Record<Game::GameEndResultEvent>([](const auto& event) { return event.Won() ? "won" : "lost"; });
  }

  // One of each delayed step: a landing, an unlocked shelf's check and the collector's merge.
  void ScheduleThreeMerges() {
    // Of the four kinds here three merge, so goods remain and no win mixes with the merges.
    Deal({"AAA", "BB.", "B..", "CCC", "DD."}, "D");
    ASSERT_TRUE(controller->UseHint());
    ASSERT_TRUE(Drop(At(2, 0), 1, 2));
    // Locked for one merge and then counted down once, the shelf opens again with its full CCC
    // row, which schedules the check.
    Shelf(3).SetLockStateAndCondition(true, 1);
    Shelf(3).ReduceLockTimes();
    Note<Collector::ProductsMergeEvent>("merge");
  }
};

TEST_F(GameTest, TheClockReportsWholeSecondsAndEndsTheLevelOnce) {
  Deal({"A.."});
  game->InitSetTime(2.6f);
  foundation::DispatcherMgr::On("GamePlay_Time_Change", this,
                                [this](float seconds) { events.push_back(foundation::ToText(seconds, "F1")); });
  Note<Game::GameNotInputTimeEvent>("no input");
  // Three steps of 0.4 pass a whole second, so each report carries 1.2, the time since the one
  // before. The seventh step takes the clock from 0.2 to -0.2 and ends the level. The remaining
  // steps and the End call must add nothing.
  for (int i = 0; i < 10; ++i) game->Update(0.4f);
  game->End(false);
  EXPECT_THAT(events, ElementsAre("1.2", "1.2", "no input", "lost"));
  EXPECT_NEAR(game->Timer(), -0.2f, 1e-4);

  events.clear();
  // The new time is added to the overrun clock: -0.2 + 0.9 = 0.7, which two steps bring to -0.1.
  // The 0.4 seconds left from before the loss count too, so the report again says 1.2.
  controller->Revive(0.9f);
  for (int i = 0; i < 2; ++i) game->Update(0.4f);
  EXPECT_THAT(events, ElementsAre("no input", "1.2", "lost"));
}

TEST_F(GameTest, CombosEarnStarsAndShortenTheirTimer) {
  Deal({"A..", "..."});
  std::vector<float> timers;
  for (int i = 0; i < 20; ++i) {
    game->OnProductsMerge(1);
    timers.push_back(game->ComboTimer());
  }
  // The timer starts at 12 seconds and loses half a second per combo: 12 - 17 * 0.5 = 3.5 at the
  // eighteenth. From the nineteenth on it stays at 3.
  EXPECT_THAT(std::vector({timers[0], timers[1], timers[17], timers[18], timers[19]}),
              ElementsAre(12, 11.5, 3.5, 3, 3));
  // The nth merge of a combo earns n stars, so twenty merges earn 1 + 2 + ... + 20 = 210.
  EXPECT_EQ(game->StarCount(), 20 * 21 / 2);

  Note<Game::GameComboCountChangeEvent>("combo");
  game->SetComboCount(20);
  for (int i = 0; i < 6; ++i) game->Update(1);
  EXPECT_EQ(game->ComboCount(), 0);
  // A single event shows that the combo drops to zero in one go and not step by step.
  EXPECT_THAT(events, ElementsAre("combo"));

  struct StarDouble : BoosterPort {
    int GetBoosterValue(data::PropID prop) override { return prop == data::PropID::StarDouble; }
  };
  engine::Provide<BoosterPort>(std::make_unique<StarDouble>());
  game->SetStarCount(0);
  // The combo has run out, so these are its first and second merges, worth 1 and 2 stars before
  // doubling.
  for (int i = 0; i < 2; ++i) game->OnProductsMerge(1);
  EXPECT_EQ(game->StarCount(), 2 + 4);
}

TEST_F(GameTest, FreePropsNeverGoBelowZero) {
  Deal({"..."});
  Note<Game::FreePropNumberChange>("change");
  EXPECT_FALSE(game->ChangeFreePropCount(data::PropID::Hint, -1));
  EXPECT_TRUE(game->ChangeFreePropCount(data::PropID::Hint, 2));
  EXPECT_TRUE(game->ChangeFreePropCount(data::PropID::Hint, -1));
  EXPECT_EQ(game->GetFreePropCount(data::PropID::Hint), 1);
  EXPECT_EQ(game->GetFreePropCount(data::PropID::Freeze), 0);
  // The refused change sends no event; only the two accepted ones do.
  EXPECT_THAT(events, ElementsAre("change", "change"));
}

TEST_F(GameTest, TheFinishCheckTellsWinDeadEndAndPlayApart) {
  // An empty `won` means that play goes on. With AA. and ADE the third A can move to the free
  // place, while AB. and CDE offer one free place but no pair to complete, so the level is lost.
  const struct {
    std::vector<std::string> shelves;
    const char* stash;
    std::optional<bool> won;
  } cases[] = {
      {{"AAB", "ACD"}, "", false},        // no free place
      {{"AB.", "CDE"}, "", false},        // one free place
      {{"AA.", "ADE"}, "", {}},           //
      {{"AB.", "CDE", "sF"}, "", false},  //
      {{"AA.", "CDE", "sA"}, "", {}},     //
      {{"AB.", "CD./AAA"}, "", false},    // two
      {{"AB.", "CD.", "sF"}, "", {}},     //
      {{"AB.", "CD.", "s."}, "", false},  //
      {{"AB.", "C.."}, "", {}},           // three
      {{"..."}, "A", {}},                 // goods left in the stash
      {{"..."}, "", true},                //
      {{".."}, "", true},                 // cleared, however few the places
  };
  for (const auto& c : cases) {
    Deal(c.shelves, c.stash);
    game->CheckFinish();
    EXPECT_EQ(controller->Won(), c.won) << testing::PrintToString(c.shelves);
  }
}

TEST_F(GameTest, TheLevelIsWonOnlyWhenTheCollectorHasLetGo) {
  Deal({"A..", "..."}, "AA");
  // The hint takes the last three goods, so shelves and stash are empty while the collector still
  // holds them. The check must not report a win yet.
  ASSERT_TRUE(controller->UseHint());
  game->CheckFinish();
  EXPECT_THAT(events, IsEmpty());
  controller->Settle();
  EXPECT_THAT(events, ElementsAre("won"));
}

TEST_F(GameTest, ACascadeClearsTheStageOnceAndLeavesTheNextOnesGoods) {
  AddStage("CC");
  AddStage("CC", "XXX").TotalProductCount = 1;
  Start();
  Put(0, "AAA/BBB");
  for (const int shelf : {0, 1}) {
    // These rounds are still planned when the stage is cleared, and they must not draw on the next
    // stage's three X.
    for (int round = 0; round < 5; ++round) Shelf(shelf).AddRoundSize({3});  // more than the stash could serve
  }
  Record<Game::LevelStagePass>([](const auto& event) {
    return foundation::Format("stage {0} to {1}", event.BeforeStageIndex(), event.CurrentStageIndex());
  });

  // AAA merges, BBB moves to the front and merges within the same call, hence a combo of two
  // before any time passes.
  game->Level().CheckShelfMerge();
  EXPECT_EQ(game->ComboCount(), 2);
  EXPECT_EQ(Stash().Count(), 3);
  EXPECT_EQ(game->GetGameRemainingProgress(), 1);
  controller->Settle();
  EXPECT_THAT(events, ElementsAre("stage 0 to 1", "won"));
}

TEST_F(GameTest, TheFinishCheckWaitsForTheLevelUpAndTheSpecialBlock) {
  struct Managers : UserLevelPort, SpecialBlockPort, GiftPort {
    Managers(std::vector<std::string>& calls, std::function<void()>& next) : calls(calls), next(next) {}
    void AddScore() override { calls.push_back("score"); }
    bool CheckLevelUp() override { return true; }
    void LevelUp(std::function<void()> action) override { Hold("level up", action); }
    bool IsUnlockAssimilationBlock() override { return true; }
    void OnProductsCollect(int id, std::function<void()> done) override { Hold("block " + std::to_string(id), done); }
    void TryAutoPopGiftInGame() override { calls.push_back("gift"); }
    // Keeping the callback instead of running it lets the test stop the chain between two steps.
    // The three doubles share `events` and `next`, so the order of calls across the ports is
    // visible.
    void Hold(const std::string& call, const std::function<void()>& action) {
      calls.push_back(call);
      next = action;
    }
    std::vector<std::string>& calls;
    std::function<void()>& next;
  };
  std::function<void()> next;
  engine::Provide<UserLevelPort>(std::make_unique<Managers>(events, next));
  engine::Provide<SpecialBlockPort>(std::make_unique<Managers>(events, next));
  engine::Provide<GiftPort>(std::make_unique<Managers>(events, next));
  const auto mergeAndGoOn = [&](int shelf) {
    events.clear();
    Shelf(shelf).CheckMergeProducts();
    // `next` is emptied before the call, because the level-up callback itself stores the block's
    // callback there. Clearing it afterwards would lose the second step.
    for (int i = 0; i < 2; ++i) std::exchange(next, {})();
  };

  Deal({"AAA", "BBB"});
  mergeAndGoOn(0);
  EXPECT_THAT(events, ElementsAre("score", "level up", "block 1", "gift"));
  mergeAndGoOn(1);
  EXPECT_THAT(events, ElementsAre("score", "level up", "block 2", "won"));

  Deal({"AAA"});
  Shelf(0).CheckMergeProducts();
  // The controller was given the shared game too, so both are released before the held callback
  // runs.
  controller.reset();
  game.reset();
  events.clear();
  next();
  EXPECT_THAT(events, IsEmpty()) << "the level is gone";
}

TEST_F(GameTest, NoDelayedStepRunsAfterTheLevelWasLeft) {
  ScheduleThreeMerges();
  game->Quit();
  // Two seconds outlast both the landing time of 0.5 and the collecting time of 0.4.
  Wait(2);
  EXPECT_THAT(events, IsEmpty());

  // Without this the second ScheduleThreeMerges would note each merge twice.
  subscriber.Dispose();
  ScheduleThreeMerges();
  const engine::Handle<Product> product = At(1, 0);
  Deal({"A.."});
  EXPECT_FALSE(product);
  Wait(2);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(GameTest, DelayedStepsOfALostLevelWaitForItsRevive) {
  ScheduleThreeMerges();
  // The clock goes from 100 to -900, so the revive needs more than 900 seconds to let play go on.
  game->Update(1000);
  Wait(2);
  EXPECT_THAT(events, ElementsAre("lost"));
  controller->Revive(2000);
  controller->Settle();
  EXPECT_THAT(events, ElementsAre("lost", "merge", "merge", "merge"));
}

}  // namespace
}  // namespace puzzle_test
