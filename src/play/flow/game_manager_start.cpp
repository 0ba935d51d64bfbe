// Entering a level: from the play button to the running clock.
#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/player_manager.h"
#include "data/records/user.h"
#include "engine/log.h"
#include "foundation/text/format.h"
#include "play/flow/game_manager.h"
#include "play/flow/play_events.h"
#include "play/hud/game_play_layer.h"
#include "play/ports/ads_port.h"
#include "play/ports/energy_port.h"
#include "play/ports/gift_port.h"
#include "play/ports/level_analytics_port.h"
#include "play/ports/level_booster_port.h"
#include "play/ports/progress_port.h"
#include "play/props/prop_unlock.h"
#include "play/views/game_loading.h"
#include "play/views/game_view.h"
#include "puzzle/difficulty/dynamic_difficulty_manager.h"
#include "shell/audio/audio_mgr.h"
#include "shell/boot/application_loader.h"
#include "shell/ports/home_screen_port.h"
#include "shell/ui/scene_mgr.h"

namespace play {

using data::ConfigManager;
using data::DB;
using data::PropID;
using engine::Service;
using foundation::EventDispatcher;
using shell::LayerEnum;
using shell::LayerManager;

void GameManager::RestoreOrNewLevel(std::function<void()>) { NewLevel({}); }

// The level is entered at once if there is energy; otherwise the same step is handed to the energy
// box, which is why the callback is held by value. The callback runs as soon as CreateLevel
// returns, while the level is still loading.
void GameManager::NewLevel(std::function<void()> enterCallback) {
  const auto enter = [enterCallback = std::move(enterCallback)] {
    Instance().CreateLevel();
    if (enterCallback) enterCallback();
  };
  if (Service<EnergyPort>().HasEnergy())
    enter();
  else
    Service<EnergyPort>().OpenGetEnergyBox(enter, [] { Service<shell::HomeScreenPort>().ClickBtnShop(); });
}

// A call during loading is ignored, so a double press starts one level. A live level is ended
// first, and the new levelLife_ must come after that because EndingGame resets it. It exists
// before the routine starts, since the steps of loading take handles to it.
void GameManager::CreateLevel() {
  if (levelStart_.Running()) return;
  if (levelLife_) EndingGame();
  levelLife_ = std::make_unique<engine::Lifetimed>();
  levelStart_ = StartRoutine(CreateLevelAsync());
}

// Loads a level behind the loading screen: tables if they are stale, then the model, then the
// view, and last the door. Each step waits for the one before it, and EndingGame can stop the
// routine at any of the waits.
engine::Routine GameManager::CreateLevelAsync() {
  engine::Log::Info(foundation::Format("Difficulty: Level:{0} Stage:{1}  DifficultyLevel:{2}",
                                       DB::User().GetCurrentLevel(), DB::User().DifficultyStage(),
                                       DB::User().DifficultyLevel()));
  // Set once for each level, so that only its first loss is reported with it.
  isTrackFuuuTime_ = true;
  HideFireworks();
  gameLoading_ = shell::SceneMgr::AddNode<GameLoading>(GameLoading::kResource, LayerEnum::Load);
  // Without a reload a fixed 0.3 seconds passes here; a reload takes as long as its own steps
  // need.
  if (ConfigManager::Instance().NeedReloadConfig())
    co_await ReloadConfig();
  else
    co_await engine::Seconds{0.3};

  ResetPropUseCounter();
  const int level = DB::User().GetCurrentLevel();
  // Must be read before UpdateMaxChallengedLevel below. With 11 as the highest tried, level 12 is
  // new because 11 < 12; after the update 12 < 12 would say it is not.
  isNewLevel_ = DB::User().MaxChallengedLevel() < level;
  co_await builder_.CreateGame(isNewLevel_, level);
  if (!builder_.BuiltGame()) {  // the builder has logged why
    // Ends the half-started level as well, which closes the loading screen and drops levelLife_,
    // so the next CreateLevel starts from nothing.
    ReturnToHome();
    co_return;
  }
  game_ = builder_.BuiltGame();

  DB::User().UpdateMaxChallengedLevel(level);
  auto& analytics = Service<LevelAnalyticsPort>();
  analytics.Level_Start(!isNewLevel_);
  analytics.AF_Level(level);
  analytics.FB_Adjust_Level(level);
  PrepareLoadLevel();
  co_await LoadLevelAsync();

  Service<ProgressPort>().GetNotice();
  // Free uses are added before GameLoadedEvent, so its listeners already see them.
  CheckPropUnlock();
  EventDispatcher::DispatchEvent<GameLoadedEvent>(this);
  ReportGeneratedGoods();

  if (gameLoading_) co_await engine::Seconds{0.1};
  // The screen is asked for again because it may have gone during the wait.
  if (gameLoading_) gameLoading_->OpenTheDoor();
  co_await engine::Seconds{1};
  EventDispatcher::DispatchEvent<LevelDoorOpenEndEvent>(this, isNewLevel_);
}

// The steps depend on their order: the user's label comes before the tables are loaded, and the
// post-processing runs once they are in.
engine::Routine GameManager::ReloadConfig() {
  co_await shell::RunStep(shell::ApplicationLoader::InitUserlabel());
  co_await ConfigManager::Instance().LoadConfigs();
  co_await shell::RunStep(shell::ApplicationLoader::PostProcessData());
  data::PlayerManager::Instance().UpdatePlayerDate();
}

// The play layer is loaded once and kept for later levels. Its content stays hidden, though the
// layer itself is shown, until LoadLevelAsync has the board ready.
void GameManager::PrepareLoadLevel() {
  playing_ = false;
  data::PlayerManager::Instance().CheckLoginDate();
  puzzle::DynamicDifficultyManager::Instance().CheckLoginTimestamp();
  Service<GiftPort>().RefreshData();

  LayerManager& layers = LayerManager::Instance();
  if (!gamePlayLayer_) gamePlayLayer_ = layers.LoadContent(LayerEnum::GamePlay, GamePlayLayer::kPath);
  if (gamePlayLayer_) gamePlayLayer_->Object().SetActive(false);
  layers.SetLayerVisible(LayerEnum::Main, false);
  layers.SetLayerVisible(LayerEnum::GamePlay, true);
}

// The model comes first: stage 0 is set and the shelves filled before a view is built on them. The
// old view is removed before that, so two never stand on the same shelves.
engine::Routine GameManager::LoadLevelAsync() {
  UnloadView();
  game_->SetCurrentStage(0);
  game_->Level().FillAllShelves();
  shelfRoot_->GetTransform().SetLocalPosition({0, 0, 0});
  ShowShelfModel(0, true);
  ViewBase::SetRunner(this);
  gameView_ = std::make_shared<play::GameView>(game_);
  co_await gameView_->Load(game_->StageInfos().front().Shelves, collectorRoot_.Get());
  co_await ResetStageShelves();
  FrameStage(0, false);

  // The stamps may still hold times from the last level, so they are set to this level's clock
  // before the props are offered.
  ResetPropCD();
  UpdatePropsCouldBeUse();
  Service<AdsPort>().ResetInGameInterstitialCDAndMergeCount();
  Service<AdsPort>().ResetInGameInterstitialCount();
  if (gamePlayLayer_) gamePlayLayer_->Object().SetActive(true);
  // The booster box may call this much later. The handle is to this level's life and not to the
  // manager, so if the level was left or restarted meanwhile, the old call cannot start the new
  // one.
  const auto start = [this, level = engine::Handle(levelLife_.get())] {
    if (level) StartPlay();
  };
  Service<LevelBoosterPort>().CheckOpenBox(start);
}

// Play begins only here: PrepareLoadLevel cleared playing_, and loading alone does not set it. The
// first look for merges waits another half second.
void GameManager::StartPlay() {
  pausing_ = false;
  playing_ = true;
  shell::AudioMgr::I().PlayMusic("game_bgm");
  AfterInLevel(0.5f, [this] { game_->Level().CheckShelfMerge(); });
}

// The test is for equality, so a prop that unlocks at level 8 gives its free use on level 8 and
// not on 9. The use belongs to the game just built, so a replay of level 8 gives it again.
void GameManager::CheckPropUnlock() {
  for (const PropID prop : kInLevelProps)
    if (CurrentLevel() == PropUnlockLevel(prop)) game_->ChangeFreePropCount(prop, 1);
}

void GameManager::ReportGeneratedGoods() {
  Service<LevelAnalyticsPort>().Level_generate(game_->TotalProductCount(), !isNewLevel_);
  // Keeps the count of all products, which is a separate figure from the total reported above.
  currentModelNumber_ = game_->AllProductCount();
}

}  // namespace play
