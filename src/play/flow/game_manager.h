#pragma once
// The play scene's controller: it owns the running level and its view tree, and runs the level from
// the closing door to the dialogs at its end. Its parts are in game_manager_*.cpp.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "data/prop_id.h"
#include "foundation/events/event_subscriber.h"
#include "foundation/singletons/node_singleton.h"
#include "puzzle/building/level_builder.h"

namespace engine {
struct RaycastHit;
}
namespace shell {
class LayerContent;
}

namespace play {

class GameLoading;
class GamePlayTutorial;
class ShelfFraming;
class GameView;
struct Revive;
enum class AddFreePropType;
enum class REWARD_PLACE;

enum class LoseReason { TimeOut, NotSpace };

class GameManager : public foundation::NodeSingleton<GameManager>, public foundation::IEventSender {
 public:
  // Null before the first level; the last level's model stays until the next one is built.
  puzzle::Game* Game() const { return game_.get(); }
  // Null while no level is shown.
  play::GameView* GameView() const { return gameView_.get(); }
  engine::SceneObject* RoomRoot() const { return roomRoot_.Get(); }
  // Of the running level; zero or null without one.
  int StageInfosCount() const { return game_ ? static_cast<int>(game_->StageInfos().size()) : 0; }
  int CurrentStage() const { return game_ ? game_->CurrentStage() : 0; }
  int CurrentLevel() const { return game_ ? game_->CurrentLevel() : 0; }
  puzzle::Collector* Collector() const { return game_ ? &game_->Collector() : nullptr; }
  float Timer() const { return game_ ? game_->Timer() : 0; }
  int StarCount() const { return game_ ? game_->StarCount() : 0; }
  int CurrentModelNumber() const { return currentModelNumber_; }
  bool IsDifficult() const { return builder_.IsDifficult(); }
  bool IsHard() const { return builder_.IsHard(); }
  // The clock may run and the player may act: not before the start, between stages, during a board reset or after the
  // end.
  bool Playing() const { return playing_ && !resettingBoard_; }
  bool Pausing() const { return pausing_; }
  // From a level's start, its door included, until it is left.
  bool InLevel() const { return levelLife_ != nullptr; }
  bool IsInFreeze() const { return isInFreeze_; }
  // The first level's tutorial while one exists.
  play::GamePlayTutorial* GamePlayTutorial() const { return gamePlayTutorial_.Get(); }
  void SetGamePlayTutorial(engine::Handle<play::GamePlayTutorial> tutorial) { gamePlayTutorial_ = std::move(tutorial); }

  // Entering a level.
  void InitData();
  // The home screen's entry; its callback is not passed on.
  void RestoreOrNewLevel(std::function<void()> enterCallback = {});
  // Enters the player's current level if they have energy.
  void NewLevel(std::function<void()> enterCallback);
  // The same without the energy check. Ignored while a level is being entered.
  void CreateLevel();

  // Running it.
  void ChangePauseState(bool pause) { pausing_ = pause; }
  puzzle::Product* OnShelfTouchDown(const engine::RaycastHit& hit);
  bool OnShelfTouchUp(const engine::RaycastHit& hit, puzzle::Product* product);
  void OnShelfClicked(const engine::RaycastHit& hit);
  void AddTime(float second, bool playAnimation);
  void GameContinue();
  void StopGame() { playing_ = false; }

  // Ending it.
  void NextGame();
  void ReplayGame(bool manual);
  void ExitGame(bool manual);
  void ReturnToHome();
  void EndingGame();
  void GMPassLevel() { WinGame(); }
  static bool CanPopRateUs();
  static bool IsInPayingEasyLevel();

  // Reviving; `isTimeOut` false means the board was full and is dealt again.
  void ReviveByGold(const Revive& revive, bool isTimeOut);
  void ReviveByAd(const Revive& revive, bool isTimeOut);

  // Props. A use is refused, at no cost, when it would do nothing; without a unit or a free use the prop is offered.
  bool UseProp(data::PropID propID, bool isFree);
  bool UseHintProp(bool free);
  bool UseFreezeProp(bool free);
  // Pays for one use and announces it.
  bool TryUseProp(data::PropID id, bool free);
  void BuyDialog(data::PropID propID);
  void CostProp(data::PropID id);
  void AddFreeProp(data::PropID id, int count, AddFreePropType addFreePropType);
  // The shopping car collects that many triples.
  void BoosterHint(int hintCount);
  static REWARD_PLACE GetAdRewardPlace(data::PropID id);
  static int GetPropNumberById(data::PropID id);
  bool IsPropItemUnlock(data::PropID id) const;
  bool IsPropUsable(data::PropID id) const;
  void UpdatePropUsable(data::PropID id, bool usable);
  void UpdatePropsCouldBeUse();
  void ChangeFreezeStage(bool bol);
  void ResetPropCD();
  void ResetPropUseCounter();

  void OnFrame() override;
  void OnDestroyed() override;

 private:
  // What the model sees of this controller.
  class ModelPort;
  struct TouchedTile {
    puzzle::ShelfBase* shelf = nullptr;  // null: the touch is refused
    int tile = -1;                       // -1: beside the shelf's tiles
  };

  bool CheckPropAvailable(data::PropID id, bool free);
  void SpendProp(data::PropID id, bool free);
  engine::Routine IEBoosterShoppingCar(std::shared_ptr<puzzle::Game> game, int hintCount);

  void Init() override;

  engine::Routine CreateLevelAsync();
  engine::Routine ReloadConfig();
  void PrepareLoadLevel();
  engine::Routine LoadLevelAsync();
  void StartPlay();
  void CheckPropUnlock();
  void ReportGeneratedGoods();

  TouchedTile FindTouchedTile(const engine::RaycastHit& hit) const;
  void OfferShelfUnlock(puzzle::ShelfBase& shelf);
  void OnLevelStagePass(const puzzle::Game::LevelStagePass& event);
  engine::Routine LoadNextStage(int beforeStageIndex, int nextStageIndex);
  engine::Routine ResetStageShelves();
  void ShowShelfModel(int stage, bool shown);
  // Frames the stage's shelves, as they will stand once the shelf root has moved by `slide`, between the HUD's rows.
  void FrameStage(int stage, bool ease, float slide = 0);

  void OnGameEnd(const puzzle::Game::GameEndResultEvent& event);
  void WinGame();
  void RecordFirstPass();
  void LoseGame(LoseReason reason);
  void BreakWinStreak();
  void ClearGame();
  engine::Routine DoClearGame();
  void UnloadView();
  void ShowFireworks();
  void HideFireworks();

  void CommonRevive(bool isTimeOut);
  engine::Routine ResetBoard();

  // A delayed callback on real time that is dropped when the level is left.
  void AfterInLevel(float seconds, std::function<void()> callback);

  static constexpr float kStageShelfSpace = 20;

  puzzle::LevelBuilder builder_;
  std::shared_ptr<puzzle::Game> game_;
  std::shared_ptr<play::GameView> gameView_;
  std::unique_ptr<engine::Lifetimed> levelLife_;  // from the level's start until it is left
  engine::RoutineHandle levelStart_;
  engine::Handle<engine::SceneObject> shelfRoot_, roomRoot_, collectorRoot_, winFireworkEffect_;
  engine::Handle<shell::LayerContent> gamePlayLayer_;
  engine::Handle<GameLoading> gameLoading_;
  engine::Handle<play::GamePlayTutorial> gamePlayTutorial_;
  engine::Handle<ShelfFraming> framing_;
  bool playing_ = false;
  bool pausing_ = false;
  bool resettingBoard_ = false;
  bool isNewLevel_ = false;
  bool isTrackFuuuTime_ = false;  // the next loss is the level's first
  int currentModelNumber_ = 0;

  bool isInFreeze_ = false;
  int timeLeftByFreezeProp_ = 0;  // the alert that ends the freeze
  std::map<data::PropID, float> propsAvailableTimestamps_;
  std::map<data::PropID, bool> propsUsable_;
  engine::RoutineHandle createIE_;  // the shopping car's

  foundation::EventSubscriber subscriber_;
};

}  // namespace play
