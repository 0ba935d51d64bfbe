/*
 * Follows a level from the request to the moment play begins: energy, loading behind the door, the
 * booster dialog, free props and the way back home if the build fails. The LevelStart fixture runs
 * a game with level 3 passed, so level 4 comes next, and notes the loaded and door-open events in
 * order. Tests replace ports with small fakes that keep the callbacks they get, then call these by
 * hand to decide when the start may go on. The last test checks when the level clock runs.
 */
#include <gmock/gmock.h>

#include "data/db.h"
#include "data/records/user.h"
#include "play/flow/play_events.h"
#include "play/ports/energy_port.h"
#include "play/ports/level_booster_port.h"
#include "play/views/product_view.h"
#include "puzzle/tables/level_data_const.h"
#include "shell/ports/home_screen_port.h"
#include "shell/ui/common_dialogs.h"
#include "support/config_fixture.h"
#include "support/level_player.h"
#include "support/log_capture.h"
#include "support/pointer_driver.h"
#include "support/ui_layers.h"

namespace play {
namespace {

using namespace testing_support;
using data::DB;
using shell::LayerEnum;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

bool Visible(int layer) { return shell::LayerManager::Instance().IsLayerVisible(layer); }

class LevelStart : public ::testing::Test {
 protected:
  LevelStart() {
    subscriber.Subscribe<GameLoadedEvent>([this] { events.push_back("loaded"); });
    subscriber.Subscribe<LevelDoorOpenEndEvent>(
        [this](const LevelDoorOpenEndEvent& e) { events.push_back(e.NewLevel() ? "open, new" : "open, again"); });
  }

  RunningGame game{{.passedLevel = 3}};
  // Members are built in the order written, so the manager is asked for after the game above it
  // has started.
  GameManager& manager = GameManager::Instance();
  foundation::EventSubscriber subscriber;
  std::vector<std::string> events;
};

TEST_F(LevelStart, TheLevelLoadsOnceBehindTheDoorAndIsNewOnlyTheFirstTime) {
  manager.RestoreOrNewLevel([] { ADD_FAILURE(); });
  game.Frames(3);
  // A second request during loading must change nothing: the list at the end has one "loaded" for
  // this start and one for the replay.
  manager.RestoreOrNewLevel();
  EXPECT_EQ(ContentOn(LayerEnum::Load), "GameLoading");
  EXPECT_FALSE(manager.Playing());
  game.Seconds(3);
  EXPECT_TRUE(manager.Playing() && Visible(LayerEnum::GamePlay));
  EXPECT_FALSE(Visible(LayerEnum::Main) || Visible(LayerEnum::Load));
  EXPECT_EQ(DB::User().MaxChallengedLevel(), 4);

  manager.ReplayGame(true);
  game.Seconds(3);
  // The first start raised the highest challenged level to 4, so the replay of the same level is
  // no longer new.
  EXPECT_THAT(events, ElementsAre("loaded", "open, new", "loaded", "open, again"));
}

TEST_F(LevelStart, WithoutEnergyTheLevelWaitsForSome) {
  struct NoEnergy : EnergyPort {
    bool HasEnergy() override { return false; }
    void OpenGetEnergyBox(std::function<void()> callBack, std::function<void()> goldInsufficientCall) override {
      granted = callBack;
      noGold = goldInsufficientCall;
    }
    std::function<void()> granted, noGold;
  };
  struct Store : shell::HomeScreenPort {
    void ClickBtnShop() override { shown = true; }
    bool shown = false;
  };
  const Store& store = engine::Provide<shell::HomeScreenPort>(std::make_unique<Store>());
  NoEnergy& energy = engine::Provide<EnergyPort>(std::make_unique<NoEnergy>());
  manager.NewLevel([&] { events.push_back("entered"); });
  game.Seconds(1);
  EXPECT_THAT(events, IsEmpty());
  // The fake keeps both callbacks, so the two outcomes can be tried in turn: lack of gold leads to
  // the shop, and granted energy enters the level. HasEnergy still answers false by then, so the
  // grant alone has to be enough.
  energy.noGold();
  EXPECT_TRUE(store.shown);
  energy.granted();
  game.Seconds(3);
  EXPECT_THAT(events, ElementsAre("entered", "loaded", "open, new"));
}

TEST_F(LevelStart, PlayWaitsForTheBoosterDialogOfItsOwnLevel) {
  struct Boosters : LevelBoosterPort {
    void CheckOpenBox(std::function<void()> closeCallBack) override { dialogs.push_back(closeCallBack); }
    std::vector<std::function<void()>> dialogs;
  };
  Boosters& boosters = engine::Provide<LevelBoosterPort>(std::make_unique<Boosters>());
  // The second level is created while the dialog of the first is still open, which leaves two
  // close callbacks.
  for (int attempt = 0; attempt < 2; ++attempt) {
    manager.CreateLevel();
    game.Seconds(3);
  }
  // This callback belongs to the replaced level and must not start play in the current one. Using
  // at makes a dialog that never opened fail with an exception.
  boosters.dialogs.at(0)();
  EXPECT_FALSE(manager.Playing());
  boosters.dialogs.at(1)();
  EXPECT_TRUE(manager.Playing());
}

TEST_F(LevelStart, EveryPropThatUnlocksHereGetsAFreeUse) {
  auto& unlocks = EditConfig<puzzle::LevelDataConst>();
  // The fixture starts level 4, so these two props unlock exactly here; Magic is left as it is and
  // gets no free use.
  unlocks.HintUnlockLevel = unlocks.FreezeUnlockLevel = 4;
  manager.CreateLevel();
  game.RunUntil([&] { return !events.empty(); });
  EXPECT_EQ(manager.Game()->GetFreePropCount(data::PropID::Hint), 1);
  EXPECT_EQ(manager.Game()->GetFreePropCount(data::PropID::Freeze), 1);
  EXPECT_EQ(manager.Game()->GetFreePropCount(data::PropID::Magic), 0);
}

TEST_F(LevelStart, AChangedSegmentReloadsTheConfigurationFirst) {
  // This edit acts as a marker. The reload throws it away, so 0 free hints prove that the
  // configuration was read again before the unlocks were worked out.
  EditConfig<puzzle::LevelDataConst>().HintUnlockLevel = 4;
  data::ConfigManager::Instance().SetNeedReloadConfig(true);
  manager.CreateLevel();
  game.RunUntil([&] { return !events.empty(); });
  EXPECT_FALSE(data::ConfigManager::Instance().NeedReloadConfig());
  EXPECT_EQ(manager.Game()->GetFreePropCount(data::PropID::Hint), 0);
}

TEST_F(LevelStart, ALevelThatCannotBeBuiltLeadsBackHome) {
  const LogCapture log;
  // Installed without any text, the level table gives the build no stage to work with. The failed
  // start must not count as a challenge, so the highest challenged level stays 0.
  InstallConfig<puzzle::LevelDataConfig>();
  manager.CreateLevel();
  game.Seconds(1);
  EXPECT_TRUE(log.Contains("not have stageInfos"));
  EXPECT_TRUE(Visible(LayerEnum::Main));
  EXPECT_FALSE(Visible(LayerEnum::Load));
  EXPECT_EQ(DB::User().MaxChallengedLevel(), 0);
}

TEST_F(LevelStart, LeavingAtAnyMomentOfTheStartLeavesNothingRunning) {
  const LogCapture log;
  // Leaves after 0, 3, 6 and so on up to 69 frames, to hit the steps of the start at many
  // different points.
  for (int frames = 0; frames < 70; frames += 3) {
    manager.CreateLevel();
    game.Frames(frames);
    manager.ReturnToHome();
    // Events from before the exit are legitimate and are dropped; the two seconds after it must
    // bring none.
    events.clear();
    game.Frames(8, 0.25);
    EXPECT_THAT(events, IsEmpty()) << frames;
    EXPECT_FALSE(manager.Playing() || manager.GameView() || Visible(LayerEnum::Load)) << frames;
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST(LevelClock, RunsOnlyInUnpausedUnfrozenPlayWhileTheViewsAlwaysMove) {
  LevelGame game(4);
  GameManager& manager = game.Manager();
  ProductView& view = *ProductView::GetProductView(game.BestMove()->product);
  // The three bits of flags give all eight combinations: 5, for instance, is stopped and frozen
  // but not paused. Each round sets all three states anew, so nothing carries over from the last.
  for (int flags = 0; flags < 8; ++flags) {
    const bool stopped = flags & 1, paused = flags & 2, frozen = flags & 4;
    stopped ? manager.StopGame() : manager.GameContinue();
    manager.ChangePauseState(paused);
    manager.ChangeFreezeStage(frozen);
    // The view ended the previous round in Front, so it is sent back to ReturnFront to have a
    // movement to finish.
    view.SetState(ProductView::State::ReturnFront);
    const float before = manager.Timer();
    game.Frames(4, 0.25);
    // Four frames of 0.25 make one second, which the clock loses at flags 0 alone, while the view
    // has to reach Front in every combination.
    EXPECT_NEAR(before - manager.Timer(), flags == 0 ? 1 : 0, 1e-3) << flags;
    EXPECT_EQ(view.CurrentState(), ProductView::State::Front) << flags;
  }
}

}  // namespace
}  // namespace play
