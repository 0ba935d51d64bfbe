// The end of a level: the win, the loss, and the ways to go on, restart or leave.
#include <algorithm>
#include <cmath>

#include "data/config/cf_const.h"
#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/bag.h"
#include "data/records/tmp.h"
#include "data/records/track.h"
#include "data/records/user.h"
#include "data/store/storage_mgr.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/tween/tweens.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/logging/logs.h"
#include "foundation/scene/particle_system_control.h"
#include "foundation/time/time_manager.h"
#include "play/flow/game_manager.h"
#include "play/flow/play_events.h"
#include "play/flow/win_dialog_queue.h"
#include "play/flow/win_fireworks.h"
#include "play/guides/game_play_tutorial.h"
#include "play/ports/activities_port.h"
#include "play/ports/gift_port.h"
#include "play/ports/level_analytics_port.h"
#include "play/ports/level_booster_port.h"
#include "play/ports/progress_port.h"
#include "play/views/game_loading.h"
#include "play/views/game_view.h"
#include "puzzle/difficulty/dynamic_difficulty_manager.h"
#include "puzzle/difficulty/level_outcome.h"
#include "puzzle/tables/level_data_const.h"
#include "shell/assets/asset_ref.h"
#include "shell/audio/audio_mgr.h"
#include "shell/ui/scene_mgr.h"

namespace play {

using data::DB;
using engine::Service;
using foundation::DispatcherMgr;
using foundation::EventDispatcher;
using puzzle::DynamicDifficultyManager;
using shell::LayerEnum;
using shell::LayerManager;

namespace {

// Whole stars for the seconds left, rounded down: at 10 seconds a star, 37.5 seconds give
// floor(3.75) = 3. A rate of zero or less gives 0 before the division is reached, and so does an
// empty clock.
int StarsForTimeLeft(float seconds) {
  const int secondsPerStar = data::cf_const::Instance().winLeftTimeExchangeOneStar;
  if (secondsPerStar <= 0 || seconds <= 0) return 0;
  return static_cast<int>(std::floor(seconds / static_cast<float>(secondsPerStar)));
}

}  // namespace

// The reason for a loss is read from the clock. A loss with the timer at 0 or below counts as
// TimeOut, even if the board had no space left either; any other loss is NotSpace.
void GameManager::OnGameEnd(const puzzle::Game::GameEndResultEvent& event) {
  if (event.Won())
    WinGame();
  else
    LoseGame(Timer() <= 0 ? LoseReason::TimeOut : LoseReason::NotSpace);
}

void GameManager::WinGame() {
  // EndingGame resets levelLife_, so a result that arrives once the level has been left pays
  // nothing.
  if (!levelLife_ || !gameView_) return;
  // The level passed and all that it pays: a kill keeps all or none.
  const auto together = data::StorageMgr::Together();
  playing_ = false;
  ShowFireworks();
  DB::User().SetLevelFailCount(0);
  Service<LevelBoosterPort>().WinGame();
  const int timeStars = StarsForTimeLeft(Timer());
  // The time bonus joins the count before RecordFirstPass reads it: 12 stars collected and 3 for
  // time put 15 in the bag. The event sent a second later also carries the sum, with the bonus
  // given beside it.
  game_->SetStarCount(StarCount() + timeStars);

  auto& activities = Service<ActivitiesPort>();
  activities.SetVictoriesData(true);
  // Stars are paid only for a level above the highest one passed, so winning level 20 again with
  // 20 already passed skips this. The winning streak, the pig bank and the activities move on
  // either way.
  if (CurrentLevel() > DB::User().MaxPassedLevel()) RecordFirstPass();
  activities.AddRoadToRichesProgress();
  DB::Track().SetConsecutiveVictory(DB::Track().ConsecutiveVictory() + 1);
  Service<LevelAnalyticsPort>().Level_Victory(true);
  if (game_->IsMoreStage()) Service<data::AnalyticsPort>().Level_Victory_Middle(true);
  Service<ProgressPort>().AddPigBankGold();

  // timeStars is captured by value because this runs after WinGame has returned, while the star
  // count and the timer are read only when it fires.
  AfterInLevel(1, [this, timeStars] {
    DispatcherMgr::Emit("GamePlay_GameWinLeftTimeExchangeToStar", StarCount(), timeStars, Timer());
  });
  // Opens 1.3 seconds after the star exchange is announced, since both delays count from the win.
  AfterInLevel(2.3f, OpenWinDialogQueue);
  Service<ProgressPort>().UpdateBackground();
  activities.AddBattlePassKey();
  foundation::Logs::Game().Info("Win");
}

// Runs inside WinGame's storage scope. One count, read once, goes to the user's total, the bag,
// the month's sum and the star league, so the four grow by the same amount.
void GameManager::RecordFirstPass() {
  puzzle::RecordFirstWin(CurrentLevel(), Timer(), IsHard(), [this] {
    EventDispatcher::DispatchEvent<MaxPassedLevelChangeEvent>(this);
    Service<GiftPort>().AddPassLevel(1);
  });

  data::User& user = DB::User();
  const int stars = StarCount();
  user.SetSumStar(user.SumStar() + stars);
  DB::Bag().Modify(data::PropID::Star, stars, "Game");
  user.AddMonthIssueSumStar(stars);
  // Comes after both sums are written, so the upload cannot meet the old ones.
  Service<ProgressPort>().UploadStarRank();
  Service<ActivitiesPort>().AddStarLeaguePoints(stars);
}

// A loss does not end the level: levelLife_, the game and the view all stay, so that a revive or
// added time can go on with the same board. The teardown waits for a restart or an exit.
void GameManager::LoseGame(LoseReason reason) {
  if (!levelLife_ || !gameView_) return;
  const bool isTimeOut = reason == LoseReason::TimeOut;
  playing_ = false;
  EventDispatcher::DispatchEvent<GameLoseEvent>(this);
  puzzle::RecordLoss(IsHard(), isTimeOut, game_->GetGameRemainingProgress());
  LayerManager::Instance().SetLayerVisible(LayerEnum::GamePlay, false);
  // The exchange reports the flag and clears it, so a second loss after a revive sends false.
  // CreateLevelAsync sets it again for the next level.
  Service<LevelAnalyticsPort>().Level_Fail(isTimeOut, std::exchange(isTrackFuuuTime_, false),
                                           game_->ReamingTimePercent());
  shell::SceneMgr::AddTopNode("Prefabs/UI/Fail/FailureDialog");
  foundation::Logs::Game().Info("Lose {0}", isTimeOut ? "TimeOut" : "NotSpace");
}

// EndingGame leaves levelLife_ empty, so CreateLevel does not tear the level down a second time.
void GameManager::NextGame() {
  EndingGame();
  CreateLevel();
}

// The restart is recorded and the streak broken while the old level still stands. The pause is
// lifted here because StartPlay, which lifts it too, runs only after the new level has loaded.
void GameManager::ReplayGame(bool manual) {
  puzzle::RecordRestart(IsHard(), manual);
  BreakWinStreak();
  NextGame();
  pausing_ = false;
  shell::AudioMgr::I().ResumeMusic();
}

// The streak breaks on every exit; the manual flag only decides whether the dynamic difficulty
// hears of it.
void GameManager::ExitGame(bool manual) {
  BreakWinStreak();
  if (manual) DynamicDifficultyManager::Instance().OnReplayGameOrBackHome();
  ReturnToHome();
}

// Undoes the streak that WinGame builds: after four wins and a restart the count is 0, and the
// next win makes it 1. LoseGame does not call this, so a lost level costs the streak only when the
// player restarts or leaves, and a revive keeps it.
void GameManager::BreakWinStreak() {
  Service<LevelBoosterPort>().GameLose();
  DB::Track().SetConsecutiveVictory(0);
  Service<ActivitiesPort>().ClearRoadToRichesProgress();
  Service<ActivitiesPort>().SetVictoriesData(false);
}

// A level that could not be built also comes here from CreateLevelAsync, and then the streak is
// left alone.
void GameManager::ReturnToHome() {
  EndingGame();
  LayerManager::Instance().SetLayerVisible(LayerEnum::GamePlay, false);
  LayerManager::Instance().SetLayerVisible(LayerEnum::Main, true);
}

// The one teardown behind restarting, leaving and starting over a live level. The order matters:
// first the level's life and the freeze alert go, then the routines stop, and only then is their
// unfinished work put right.
void GameManager::EndingGame() {
  playing_ = false;
  // Handles to the level turn empty here, so the start callback that LoadLevelAsync gave to the
  // booster box does nothing if it comes late.
  levelLife_.reset();
  DB::Tmp().SetPlayingLevel(false);
  // An alert left running could fire in the next level and cut short a freeze used there.
  foundation::TimeManager::Instance().CancelAlert(timeLeftByFreezeProp_);
  ChangeFreezeStage(false);

  // What the stopped routines would have finished: the door, a stage's slide, a board reset.
  StopAllRoutines();
  if (gameLoading_) gameLoading_->Close();
  engine::tween::Kill(shelfRoot_.Get());
  resettingBoard_ = false;
  HideFireworks();
  // Starts a routine of its own, so it has to follow StopAllRoutines, which would otherwise stop
  // it too.
  ClearGame();

  if (gamePlayTutorial_) gamePlayTutorial_->CloseTutorial();
  Service<ActivitiesPort>().RefreshRoadToRiches();
  DispatcherMgr::Emit("GamePlay_GameEnded");
  if (game_) game_->Quit();
}

void GameManager::ClearGame() { StartRoutine(DoClearGame()); }

engine::Routine GameManager::DoClearGame() {
  UnloadView();
  builder_.Scene().ClearShelfModels();
  co_await engine::Seconds{Owner().Time().fixedDeltaTime};
  shell::AudioMgr::I().StopMusic();
}

void GameManager::UnloadView() {
  // The member is emptied before the view is destroyed, so a second call finds nothing to do. Both
  // DoClearGame and LoadLevelAsync call this.
  if (const auto view = std::exchange(gameView_, nullptr)) view->Destroy();
}

// Adds time to a running or a timed-out level. With the animation only the event goes out and play
// is not resumed here; without it, a stopped level resumes at once if time is left. Sixty seconds
// added to a clock at 0 resume it, while adding 0 leaves it stopped.
void GameManager::AddTime(float second, bool playAnimation) {
  if (!levelLife_ || !game_) return;
  // Taking more time than is left leaves none: the level then ends as timed out.
  game_->SetTimer(std::max(Timer() + second, 0.f));
  if (playAnimation)
    EventDispatcher::DispatchEvent<GameAddTimeEvent>(this);
  else if (Timer() > 0 && !playing_)
    GameContinue();
  // CheckPropAvailable refuses a prop whose stamp lies below the clock. Raising the clock from 20
  // to 80 would leave a stamp of 50 below it and block that prop until 50, so the stamps move to
  // the new time.
  ResetPropCD();
}

// Reverses what LoseGame did to the screen and to playing_.
void GameManager::GameContinue() {
  LayerManager::Instance().SetLayerVisible(LayerEnum::GamePlay, true);
  playing_ = true;
}

// The test is for equality, so the chance lasts only while the highest passed level is exactly the
// configured one; passing the next level ends it.
bool GameManager::CanPopRateUs() {
  return !data::StorageMgr::GetBool("RateUs_IsRate") &&
         DB::User().MaxPassedLevel() == data::cf_const::Instance().unlockRateUsLv;
}

// Both ends of the range count. With a start of 31, an end of 35 and a minimum of 20, levels 31 to
// 35 qualify; a minimum of 33 narrows that to 33 to 35.
bool GameManager::IsInPayingEasyLevel() {
  const data::User& user = DB::User();
  const int level = user.GetCurrentLevel();
  return level >= data::ConfigManager::GetConfigOrEmpty<puzzle::LevelDataConst>().PayingUsersEasyLevelMinLevel &&
         level >= user.PayingUserEasyLevelStart() && level <= user.PayingUserEasyLevelEnd();
}

// The effect is made once, under this object, and shown again on later wins. If the template does
// not load, the win goes on without it and the next win tries again.
void GameManager::ShowFireworks() {
  if (!winFireworkEffect_) {
    const auto effect = shell::AssetRef::Parse(kWinFireworkEffectPath)->Load<engine::Template>();
    if (!effect) return;
    winFireworkEffect_ = effect->Instantiate(&Object());
  }
  winFireworkEffect_->SetActive(true);
  if (auto* control = winFireworkEffect_->GetComponent<foundation::ParticleSystemControl>()) control->Play();
}

void GameManager::HideFireworks() {
  if (winFireworkEffect_) winFireworkEffect_->SetActive(false);
}

}  // namespace play
